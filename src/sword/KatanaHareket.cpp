/*
 * Turns a swipe into a wedge that gathers targets, then flies the katana through three phases.
 * Update reads the pointer and, on release, projects the stroke's ends into the world and builds
 * the wedge. The throw starts only when KilicinHareketineBasla is called, which moves those same
 * target points to the enemy's distance. From then on FixedUpdate moves katanaPos by the flags
 * ilk, orta and son, while AsamaKontrol, run from Update, switches the flags as katanaPos nears
 * each target. The target points are static and shared by all these steps, so each relies on the
 * one before it.
 */
#include "sword/KatanaHareket.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "camera/CamJump.hpp"
#include "camera/KameraTakip.hpp"
#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Plane.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

eng::Ref<KatanaHareket> KatanaHareket::kt;
eng::Vec3 KatanaHareket::ilkKonum{0.0f};
eng::Vec3 KatanaHareket::ikinciKonum{0.0f};
eng::Vec3 KatanaHareket::KatanaHedefKonum{0.0f};
eng::Vec3 KatanaHareket::KatanaHedefKonum2{0.0f};
float KatanaHareket::cizimMesafe = 100.0f;

// Publishes this instance through kt and leaves the phases at the first one with new strokes
// allowed, so the katana waits at rest until a throw is given.
void KatanaHareket::Awake() {
    kt = this;
    DinlenmeyeKoy();
    ilk = true;
    orta = son = false;
    yeniHareketIzin = true;
}

// A rig wired after this component was added has no katana at Awake: it is put at rest on the
// first frame instead, so it never starts from the origin.
void KatanaHareket::DinlenmeyeKoy() {
    eng::SceneObject* katanaObje = KatanaObje.get();
    eng::SceneObject* dinlenme = KatanaBaslangicKonum.get();
    if (!katanaObje || !dinlenme) return;
    eng::Transform& katana = *katanaObje->transform();
    katana.SetPosition(dinlenme->transform()->position());
    katana.SetRotation(eng::math::Euler(-90.0f, -225.0f, 95.0f));
    // Read back from the transform after the rotation is set; the return phase turns the katana
    // towards these angles.
    katanaBaslangicAci = katana.eulerAngles();
    katanaPos = katana.position();
    // Set only once both objects were found, so Start knows whether it has to try again.
    yerlesti = true;
}

void KatanaHareket::Start() {
    if (!yerlesti) DinlenmeyeKoy();
    cizimMesafe = 100.0f;
    if (eng::Ref<eng::Camera> ana = eng::Camera::main()) kamera = ana->gameObject();
    lr = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* cizgi = lr.get()) {
        cizgi->SetColors(lineColor, lineColor);
        cizgi->SetPositionCount(2);
    }
    // Keeps the set-up speeds, because a throw without an obstacle scales timeIlk and timeOrta
    // down and AsamaKontrol restores them from here.
    hizDegerleri = eng::Vec3(timeIlk, timeOrta, timeSon);
}

// Needs kamera to be set; callers check it first.
eng::Vec3 KatanaHareket::KameraKonum() const {
    return kamera->transform()->position();
}

eng::Vec3 KatanaHareket::IsinYonu(eng::Vec3 ekranNoktasi) const {
    return kamera->GetComponent<eng::Camera>()->ScreenPointToRay(ekranNoktasi).direction;
}

eng::Vec3 KatanaHareket::DinlenmeKonum() const {
    return KatanaBaslangicKonum->transform()->position();
}

// A missing GameControl or MeshKontrol counts as single-cut mode.
bool KatanaHareket::CokluKesimModu() const {
    GameControl* gc = GameControl::gc.get();
    if (!gc) return false;
    MeshKontrol* mk = gc->meshKontrol.get();
    return mk && mk->cokluKesim;
}

// Reads CamJump from the parent object; without a parent or that component the gate stays closed.
bool KatanaHareket::Ziplandi() const {
    eng::Transform* ust = transform()->parent().get();
    if (!ust) return false;
    CamJump* camJump = ust->GetComponent<CamJump>().get();
    // Arrived at the stage: the stage camera's glide towards the gang does not close the gate.
    return camJump && camJump->Durakta();
}

KameraTakip* KatanaHareket::Takip() const {
    eng::Transform* ust = transform()->parent().get();
    return ust ? ust->GetComponent<KameraTakip>().get() : nullptr;
}

void KatanaHareket::Update() {
    // Without a camera there is no stroke to draw or project.
    if (!kamera) {
        if (eng::Ref<eng::Camera> ana = eng::Camera::main()) kamera = ana->gameObject();
    }
    // hareket is still set during the return flight, so yeniHareketIzin is what reopens the gate
    // once the second target has been reached.
    const bool kapiAcik = UIKontrol::basladi && Ziplandi() && (!hareket || yeniHareketIzin);
    if (kapiAcik && kamera) CizgiIsle();
    // AsamaKontrol reads the rest point without a check of its own, so it must not run while that
    // reference is empty.
    if (KatanaBaslangicKonum) AsamaKontrol();
}

void KatanaHareket::CizgiIsle() {
    const eng::Vec2 parmak = eng::Input::PointerPosition();
    // A stroke begins only with a press seen here. The hold and release branches require
    // ilkTikYapildi, so a press made while the gate was closed cannot end as a throw.
    if (eng::Input::PointerDown() && !ilkTikYapildi) {
        ilkTikYapildi = true;
        if (eng::LineRenderer* cizgi = lr.get()) cizgi->SetEnabled(true);
        ilkKonum = eng::Vec3(parmak.x, parmak.y, 0.0f);
    } else if (eng::Input::PointerHeld() && ilkTikYapildi) {
        ikinciKonum = eng::Vec3(parmak.x, parmak.y, 0.0f);
        if (eng::LineRenderer* cizgi = lr.get()) {
            const eng::Vec3 c = KameraKonum();
            // Both line ends lie on the camera's rays through the finger positions, so the line
            // covers the stroke on screen.
            cizgi->SetPosition(0, c + IsinYonu(ilkKonum));
            cizgi->SetPosition(1, c + IsinYonu(eng::Vec3(parmak.x, parmak.y, 0.0f)));
        }
    } else if (eng::Input::PointerUp() && ilkTikYapildi) {
        if (eng::LineRenderer* cizgi = lr.get()) cizgi->SetEnabled(false);
        ilkTikYapildi = false;

        // Taken before either end moves, so both ends are shifted by the same original stroke.
        const eng::Vec3 d = ilkKonum - ikinciKonum;
        const float uzunluk = glm::length(d);
        if (uzunluk > kUzunCizgi) {
            if (CokluKesimModu()) {
                // Each end moves out by the whole stroke, tripling it: 120 pixels become 360. In
                // single-cut mode a long stroke stays as drawn.
                ilkKonum += d;
                ikinciKonum -= d;
            }
        } else if (uzunluk > kKisaCizgi) {
            // Medium strokes gain 50 pixels at each end, so 80 pixels become 180. The length is
            // above 50 here, so the division cannot be by zero.
            const eng::Vec3 birim = d / uzunluk;
            ilkKonum += kKisaCizgi * birim;
            ikinciKonum -= kKisaCizgi * birim;
        } else {
            return;
        }

        const eng::Vec3 c = KameraKonum();
        KatanaHedefKonum = c + cizimMesafe * IsinYonu(ilkKonum);
        KatanaHedefKonum2 = c + cizimMesafe * IsinYonu(ikinciKonum);
        katanaBakisNoktasi = c + 30.0f * IsinYonu(ikinciKonum);
        // The stroke's slope in world x and y, in degrees: a rise equal to the run gives 45.
        // FixedUpdate adds it to the katana's roll during the cut.
        katanaKesimAcisi = std::atan2(KatanaHedefKonum2.y - KatanaHedefKonum.y,
                                      KatanaHedefKonum2.x - KatanaHedefKonum.x) *
                           57.29578f;

        PlaneAyarla();
        // The wedge stays active for 0.1 s, then is switched off again.
        Invoke([this] { PanelKapamaVoid(); }, 0.1f, "PanelKapamaVoid");
    }
}

void KatanaHareket::PlaneAyarla() {
    eng::SceneObject* kama = plane.get();
    eng::MeshCollider* carpisma = kama ? kama->GetComponent<eng::MeshCollider>().get() : nullptr;
    eng::MeshFilter* filtre = kama ? kama->GetComponent<eng::MeshFilter>().get() : nullptr;
    if (!carpisma || !filtre) {
        // A wedge without its collider or filter would collect nothing: no throw this stroke.
        eng::Log::Warning(std::string("KatanaHareket: wedge set-up skipped on ") +
                          (kama ? "'" + kama->name() + "'" : std::string("a missing wedge")) +
                          ": no mesh collider or mesh filter");
        return;
    }
    kama->SetActive(true);
    const eng::Vec3 c = KameraKonum();
    // Pushes both targets 0.25 further from the camera, so 100 becomes 100.25. This must come
    // before the plane and mesh are built from them.
    KatanaHedefKonum += 0.25f * eng::math::Normalized(KatanaHedefKonum - c);
    KatanaHedefKonum2 += 0.25f * eng::math::Normalized(KatanaHedefKonum2 - c);
    const eng::Plane p(KatanaHedefKonum, KatanaHedefKonum2, c);
    const eng::Vec3 n = p.normal;

    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetName("kesimKamasi");
    // Two copies of the triangle formed by the targets and the camera, 0.01 to either side of the
    // plane along its normal.
    mesh->SetVertices({KatanaHedefKonum - 0.01f * n, KatanaHedefKonum2 - 0.01f * n, c - 0.01f * n,
                       KatanaHedefKonum + 0.01f * n, KatanaHedefKonum2 + 0.01f * n, c + 0.01f * n});
    // The second triangle is wound the other way round, so the two sheets face in opposite
    // directions.
    mesh->SetTriangles({0, 1, 2, 3, 5, 4});

    eng::Transform& t = *kama->transform();
    // The vertices are world coordinates, so the object must sit at the origin without rotation or
    // scale, or the wedge would be displaced from the stroke.
    t.SetPosition(eng::Vec3(0.0f));
    t.SetRotation(eng::kIdentity);
    t.SetLocalScale(eng::Vec3(1.0f));

    carpisma->SetSharedMesh(mesh);
    filtre->SetSharedMesh(mesh);
}

void KatanaHareket::PanelKapamaVoid() {
    if (eng::SceneObject* p = plane.get()) p->SetActive(false);
}

// Starts the throw for the stroke last projected. kesilecekDusmanKonum only supplies the distance:
// both targets slide along their own rays from the camera until they are that far away. With an
// enemy 12 units off, a target at 100.25 comes in to 12, still under the same point of the screen.
void KatanaHareket::KilicinHareketineBasla(eng::Vec3 kesilecekDusmanKonum, bool EngelVar,
                                           float yakinlasmaMesafe) {
    const eng::Vec3 c = kamera ? KameraKonum() : eng::Camera::main()->transform()->position();
    const float m = glm::length(kesilecekDusmanKonum - c);
    KatanaHedefKonum = c + m * eng::math::Normalized(KatanaHedefKonum - c);
    KatanaHedefKonum2 = c + m * eng::math::Normalized(KatanaHedefKonum2 - c);
    hareket = true;
    yeniHareketIzin = false;
    Ses::Cal(ses::kKatanaFirlatma);
    // Makes the next AsamaKontrol restart at the first phase, whatever phase the katana was in.
    yeniHareketVerildi = true;
    atisVerildi = true;
    if (EngelVar) {
        if (KameraTakip* takip = Takip()) {
            takip->HareketeBasla(kesilecekDusmanKonum, yakinlasmaMesafe);
        }
    } else {
        // Without an obstacle the flight out and the cut run at a quarter speed: 12 and 10 become
        // 3 and 2.5. The return speed is untouched.
        timeIlk *= 0.25f;
        timeOrta *= 0.25f;
    }
}

void KatanaHareket::TrailAc(bool ac) {
    for (const eng::Ref<eng::SceneObject>& iz : katanaTrail) {
        if (eng::SceneObject* o = iz.get()) o->SetActive(ac);
    }
}

void KatanaHareket::MultiDashAc(bool ac) {
    for (const eng::Ref<eng::SceneObject>& iz : multiDashTrail) {
        if (eng::SceneObject* o = iz.get()) o->SetActive(ac);
    }
}

// Picks one of the two trail sets by the cutting mode at the moment of the call.
void KatanaHareket::IzleriAc(bool ac) {
    if (CokluKesimModu()) {
        MultiDashAc(ac);
    } else {
        TrailAc(ac);
    }
}

void KatanaHareket::AsamaKontrol() {
    // Back at rest after a throw it stays there: restarting phase 1 while a move is still set
    // would fly the katana at the old target again, cutting and restoring time as it passes.
    if (yeniHareketVerildi || (!hareket && eng::math::Equal(katanaPos, DinlenmeKonum()))) {
        ilk = true;
        orta = son = false;
        yeniHareketVerildi = false;
    }
    // Before the first throw the target points are only their start values: nothing to reach.
    if (!atisVerildi) return;
    // The movement only closes a share of the remaining distance per step, so arrival is judged by
    // hareketTolerans rather than by equality.
    if (glm::length(katanaPos - KatanaHedefKonum) <= hareketTolerans) {
        ilk = false;
        orta = true;
        son = false;
        IzleriAc(true);
    }
    // Checked after the first target, so when both are within tolerance the return phase wins.
    if (glm::length(katanaPos - KatanaHedefKonum2) <= hareketTolerans) {
        ilk = orta = false;
        // son is still false on arrival, so whatever is left in the list is cut before the return
        // begins, and not again on later frames of the return spent near the target.
        if (!son) {
            if (MeshKontrol* mk = MeshKontrol::msk.get()) mk->ListedekileriKes();
        }
        son = true;
        yeniHareketIzin = true;
        if (KameraTakip* takip = Takip()) takip->HizliGeriBasla();
        timeIlk = hizDegerleri.x;
        timeOrta = hizDegerleri.y;
        timeSon = hizDegerleri.z;
        IzleriAc(false);
    }
}

void KatanaHareket::FixedUpdate() {
    eng::SceneObject* katana = KatanaObje.get();
    eng::SceneObject* dinlenme = KatanaBaslangicKonum.get();
    if (katana == nullptr || dinlenme == nullptr) return;
    eng::Transform& kt_ = *katana->transform();
    const float t = eng::Time::deltaTime();
    const eng::Vec3 dinlenmeKonum = dinlenme->transform()->position();

    if (!hareket && ilk && !eng::math::Equal(katanaPos, dinlenmeKonum)) {
        // Each step covers timeIlk * t of what remains: with 12 and a 0.02 s step, 24 percent, so
        // the motion slows as it closes in.
        katanaPos = eng::math::Lerp(katanaPos, dinlenmeKonum, timeIlk * t);
    }
    if (hareket) {
        if (ilk) {
            katanaPos = eng::math::Lerp(katanaPos, KatanaHedefKonum, timeIlk * t);
            kt_.SetRotation(eng::math::LookRotation(KatanaHedefKonum - katanaPos, eng::kRight));
        } else if (orta) {
            katanaPos = eng::math::Lerp(katanaPos, KatanaHedefKonum2, timeOrta * t);
            eng::Vec3 aci = eng::math::ToEuler(
                eng::math::LookRotation(katanaBakisNoktasi - katanaPos, eng::kUp));
            // The look rotation points the katana at the stroke's end; the added roll lays it
            // along the slope of the cut.
            aci.z += katanaKesimAcisi;
            kt_.SetRotation(eng::math::Euler(aci));
            if (MeshKontrol* mk = MeshKontrol::msk.get()) {
                // True on the last eleventh of a straight path between the targets: with 11 units
                // between them, once less than 1 is left. Everything listed is then cut; before
                // that, the current position is handed over for checking.
                if (glm::length(katanaPos - KatanaHedefKonum) >
                    10.0f * glm::length(katanaPos - KatanaHedefKonum2)) {
                    mk->ListedekileriKes();
                } else {
                    mk->KesilmeKonumKontrol(katanaPos);
                }
            }
        } else if (son) {
            katanaPos = eng::math::Lerp(katanaPos, dinlenmeKonum, timeSon * t);
            kt_.SetRotation(
                eng::math::Lerp(kt_.rotation(), eng::math::Euler(katanaBaslangicAci), t * 5.0f));
        }
    }
    // katanaPos is the authoritative position and is written out on each step, so a move made
    // directly on the transform would be overwritten.
    kt_.SetPosition(katanaPos);
}

}  // namespace game
