#include "sword/KatanaHareket.hpp"

#include <cmath>
#include <memory>

#include "camera/CamJump.hpp"
#include "camera/KameraTakip.hpp"
#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/input/Input.hpp"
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

void KatanaHareket::Awake() {
    kt = this;
    try {
        eng::Transform& katana = *KatanaObje->transform();
        katana.SetPosition(KatanaBaslangicKonum->transform()->position());
        katana.SetRotation(eng::math::Euler(-90.0f, -225.0f, 95.0f));
        katanaBaslangicAci = katana.eulerAngles();
        katanaPos = katana.position();
    } catch (const eng::MissingReference&) {
    }
    ilk = true;
    orta = son = false;
    yeniHareketIzin = true;
}

void KatanaHareket::Start() {
    cizimMesafe = 100.0f;
    if (eng::Ref<eng::Camera> ana = eng::Camera::main()) kamera = ana->gameObject();
    lr = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* cizgi = lr.get()) {
        cizgi->SetColors(lineColor, lineColor);
        cizgi->SetPositionCount(2);
    }
    hizDegerleri = eng::Vec3(timeIlk, timeOrta, timeSon);
}

eng::Vec3 KatanaHareket::KameraKonum() const {
    return kamera->transform()->position();
}

eng::Vec3 KatanaHareket::IsinYonu(eng::Vec3 ekranNoktasi) const {
    return kamera->GetComponent<eng::Camera>()->ScreenPointToRay(ekranNoktasi).direction;
}

eng::Vec3 KatanaHareket::DinlenmeKonum() const {
    return KatanaBaslangicKonum->transform()->position();
}

bool KatanaHareket::CokluKesimModu() const {
    try {
        return GameControl::gc->meshKontrol->cokluKesim;
    } catch (const eng::MissingReference&) {
        return false;
    }
}

void KatanaHareket::Update() {
    bool kapiAcik = false;
    try {
        kapiAcik = UIKontrol::basladi && transform()->parent()->GetComponent<CamJump>()->ziplandi &&
                   (!hareket || yeniHareketIzin);
    } catch (const eng::MissingReference&) {
    }
    if (kapiAcik) {
        try {
            CizgiIsle();
        } catch (const eng::MissingReference&) {
        }
    }
    try {
        AsamaKontrol();
    } catch (const eng::MissingReference&) {
    }
}

void KatanaHareket::CizgiIsle() {
    const eng::Vec2 parmak = eng::Input::PointerPosition();
    if (eng::Input::PointerDown() && !ilkTikYapildi) {
        ilkTikYapildi = true;
        if (eng::LineRenderer* cizgi = lr.get()) cizgi->SetEnabled(true);
        ilkKonum = eng::Vec3(parmak.x, parmak.y, 0.0f);
    } else if (eng::Input::PointerHeld() && ilkTikYapildi) {
        ikinciKonum = eng::Vec3(parmak.x, parmak.y, 0.0f);
        if (eng::LineRenderer* cizgi = lr.get()) {
            const eng::Vec3 c = KameraKonum();
            cizgi->SetPosition(0, c + IsinYonu(ilkKonum));
            cizgi->SetPosition(1, c + IsinYonu(eng::Vec3(parmak.x, parmak.y, 0.0f)));
        }
    } else if (eng::Input::PointerUp() && ilkTikYapildi) {
        if (eng::LineRenderer* cizgi = lr.get()) cizgi->SetEnabled(false);
        ilkTikYapildi = false;

        const eng::Vec3 d = ilkKonum - ikinciKonum;
        const float uzunluk = glm::length(d);
        if (uzunluk > kUzunCizgi) {
            if (CokluKesimModu()) {
                ilkKonum += d;
                ikinciKonum -= d;
            }
        } else if (uzunluk > kKisaCizgi) {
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
        katanaKesimAcisi = std::atan2(KatanaHedefKonum2.y - KatanaHedefKonum.y,
                                      KatanaHedefKonum2.x - KatanaHedefKonum.x) *
                           57.29578f;

        PlaneAyarla();
        Invoke([this] { PanelKapamaVoid(); }, 0.1f, "PanelKapamaVoid");
    }
}

void KatanaHareket::PlaneAyarla() {
    try {
        plane->SetActive(true);
        const eng::Vec3 c = eng::Camera::main()->transform()->position();
        KatanaHedefKonum += 0.25f * eng::math::Normalized(KatanaHedefKonum - c);
        KatanaHedefKonum2 += 0.25f * eng::math::Normalized(KatanaHedefKonum2 - c);
        const eng::Plane p(KatanaHedefKonum, KatanaHedefKonum2, c);
        const eng::Vec3 n = p.normal;

        auto mesh = std::make_shared<eng::Mesh>();
        mesh->SetName("kesimKamasi");
        mesh->SetVertices({KatanaHedefKonum - 0.01f * n, KatanaHedefKonum2 - 0.01f * n,
                           c - 0.01f * n, KatanaHedefKonum + 0.01f * n,
                           KatanaHedefKonum2 + 0.01f * n, c + 0.01f * n});
        mesh->SetTriangles({0, 1, 2, 3, 5, 4});

        eng::Transform& t = *plane->transform();
        t.SetPosition(eng::Vec3(0.0f));
        t.SetRotation(eng::kIdentity);
        t.SetLocalScale(eng::Vec3(1.0f));

        plane->GetComponent<eng::MeshCollider>()->SetSharedMesh(mesh);
        plane->GetComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    } catch (const std::exception&) {
        // A wedge without its collider or filter keeps its old mesh.
    }
}

void KatanaHareket::PanelKapamaVoid() {
    if (eng::SceneObject* p = plane.get()) p->SetActive(false);
}

void KatanaHareket::KilicinHareketineBasla(eng::Vec3 kesilecekDusmanKonum, bool EngelVar,
                                           float yakinlasmaMesafe) {
    const eng::Vec3 c = eng::Camera::main()->transform()->position();
    const float m = glm::length(kesilecekDusmanKonum - c);
    KatanaHedefKonum = c + m * eng::math::Normalized(KatanaHedefKonum - c);
    KatanaHedefKonum2 = c + m * eng::math::Normalized(KatanaHedefKonum2 - c);
    hareket = true;
    yeniHareketIzin = false;
    Ses::Cal(ses::kKatanaFirlatma);
    yeniHareketVerildi = true;
    if (EngelVar) {
        try {
            transform()->parent()->GetComponent<KameraTakip>()->HareketeBasla(kesilecekDusmanKonum,
                                                                              yakinlasmaMesafe);
        } catch (const eng::MissingReference&) {
        }
    } else {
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
    if (glm::length(katanaPos - KatanaHedefKonum) <= hareketTolerans) {
        ilk = false;
        orta = true;
        son = false;
        IzleriAc(true);
    }
    if (glm::length(katanaPos - KatanaHedefKonum2) <= hareketTolerans) {
        ilk = orta = false;
        if (!son) {
            try {
                MeshKontrol::msk->ListedekileriKes();
            } catch (const eng::MissingReference&) {
            }
        }
        son = true;
        yeniHareketIzin = true;
        try {
            transform()->parent()->GetComponent<KameraTakip>()->HizliGeriBasla();
        } catch (const eng::MissingReference&) {
        }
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
            aci.z += katanaKesimAcisi;
            kt_.SetRotation(eng::math::Euler(aci));
            try {
                if (glm::length(katanaPos - KatanaHedefKonum) >
                    10.0f * glm::length(katanaPos - KatanaHedefKonum2)) {
                    MeshKontrol::msk->ListedekileriKes();
                } else {
                    MeshKontrol::msk->KesilmeKonumKontrol(katanaPos);
                }
            } catch (const eng::MissingReference&) {
            }
        } else if (son) {
            katanaPos = eng::math::Lerp(katanaPos, dinlenmeKonum, timeSon * t);
            kt_.SetRotation(
                eng::math::Lerp(kt_.rotation(), eng::math::Euler(katanaBaslangicAci), t * 5.0f));
        }
    }
    kt_.SetPosition(katanaPos);
}

}  // namespace game
