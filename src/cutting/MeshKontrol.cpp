/*
 * Turns one swipe into a katana throw and then into cuts. While its object is active, trigger
 * contacts gather body parts, boxes and a barrel; disabling the object ends the swipe and runs
 * Kes, which picks the targets and sends the katana. During the flight KesilmeKonumKontrol cuts
 * each target once the blade starts moving away from it, and ListedekileriKes cuts what is left,
 * deals with armour, boxes and barrel, and resets the stroke. Most of this state is static, so it
 * is shared by all instances and outlives the swipe that filled it.
 */
#include "cutting/MeshKontrol.hpp"

#include <algorithm>
#include <exception>

#include "camera/CamJump.hpp"
#include "core/GameControl.hpp"
#include "core/UzantiMetotlar.hpp"
#include "cutting/KatanaTrigger.hpp"
#include "cutting/Kesilme.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "enemies/VarilBomba.hpp"
#include "enemies/Zirh.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Plane.hpp"
#include "platform/math/Ray.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "sword/KatanaHareket.hpp"

namespace game {

namespace {

using ObjeListesi = std::vector<eng::Ref<eng::SceneObject>>;

constexpr float kYakinlasma = 5.0f;
constexpr float kCokluYakinlasma = 11.0f;
constexpr float kKutuItme = 15000.0f;

const char* const kBacaklar[] = {"RightUpLeg", "RightLeg", "LeftUpLeg", "LeftLeg"};

eng::Vec3 Konum(const eng::Ref<eng::SceneObject>& o) {
    return o->transform()->position();
}

// Keeps the list free of duplicates, since one object can enter the trigger several times, and
// keeps the order of contact, so front() is the first object touched.
void EkleYoksa(ObjeListesi& liste, const eng::Ref<eng::SceneObject>& o) {
    if (std::find(liste.begin(), liste.end(), o) == liste.end()) liste.push_back(o);
}

// Null when the part hangs under no enemy.
eng::Ref<eng::SceneObject> KokBul(const eng::Ref<eng::SceneObject>& parca) {
    eng::Ref<RagdolKontrol> rk = parca->GetComponentInParent<RagdolKontrol>();
    return rk ? rk->gameObject() : eng::Ref<eng::SceneObject>();
}

// The enemy root of a part; a part without one fails the selection.
eng::Ref<eng::SceneObject> Kok(const eng::Ref<eng::SceneObject>& parca) {
    return parca->GetComponentInParent<RagdolKontrol>()->gameObject();
}

// The list must not be empty, because the sum is divided by its size; both callers test for that
// first. Positions 1, 2 and 6 on one axis average to 3.
eng::Vec3 Ortalama(const ObjeListesi& liste) {
    eng::Vec3 toplam(0.0f);
    for (const eng::Ref<eng::SceneObject>& o : liste)
        toplam += Konum(o);
    return toplam / static_cast<float>(liste.size());
}

// The armour of an armoured part sits two levels below it. False when it is not there.
bool ZirhiKir(const eng::Ref<eng::SceneObject>& zirhli) {
    const eng::SceneObject* parca = zirhli.get();
    if (!parca) return false;
    const eng::Transform* tutucu = parca->transform()->GetChild(0).get();
    const eng::Transform* yer = tutucu ? tutucu->GetChild(0).get() : nullptr;
    Zirh* zirh = yer ? yer->object().GetComponent<Zirh>().get() : nullptr;
    if (!zirh) {
        eng::Log::Warning("MeshKontrol: armour break skipped on '" + parca->name() +
                          "': no armour two levels below it");
        return false;
    }
    zirh->ZirhiParcala();
    return true;
}

// A body part cut by the katana's stroke; a part the severing cannot read is logged.
bool Kes3(const eng::Ref<eng::SceneObject>& parca, eng::Vec3 C) {
    try {
        // Both callers pass the camera position as C, so the cutting plane contains the lines of
        // sight to the two stroke points.
        return Kesilme::KesmeVoid(KatanaHareket::KatanaHedefKonum, KatanaHareket::KatanaHedefKonum2,
                                  C, parca);
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning("MeshKontrol: cut skipped on '" + (parca ? parca->name() : "?") +
                          "': " + e.what());
        return false;
    }
}

}  // namespace

eng::Ref<eng::Camera> MeshKontrol::kamera;
eng::Ref<MeshKontrol> MeshKontrol::msk;
std::vector<eng::Ref<eng::SceneObject>> MeshKontrol::bunlarKesilecek;
std::vector<eng::Ref<Zirh>> MeshKontrol::bunlarParcalanacak;
std::vector<eng::Ref<eng::SceneObject>> MeshKontrol::etkilesimObjeler;
eng::Ref<eng::SceneObject> MeshKontrol::patlayacakVaril;
eng::Ref<eng::SceneObject> MeshKontrol::buZirhiParcala;
bool MeshKontrol::zirhVarMi = false;
bool MeshKontrol::engelVarMi = false;
std::array<std::shared_ptr<eng::Material>, 2> MeshKontrol::kupMaterials;

void MeshKontrol::Awake() {
    msk = this;
    kamera = eng::Camera::main();
    kupMaterials = {kupDisMaterial, kupIcMaterial};
}

eng::Vec3 MeshKontrol::KameraKonum() const {
    // Looks the main camera up again when the stored reference has gone null. ZirhSirasi and
    // KupleriKes use kamera directly and rely on having called this method first.
    if (!kamera) kamera = eng::Camera::main();
    return kamera->transform()->position();
}

void MeshKontrol::OnTriggerEnter(eng::Ref<eng::Collider> other) {
    // A contact reported after the object went inactive would come too late for this stroke and be
    // counted in the next one.
    if (!other || !gameObject()->activeInHierarchy()) return;
    eng::Ref<eng::SceneObject> o = other->gameObject();
    if (o->CompareTag("VucutRigid") || o->CompareTag("Zirh")) {
        EkleYoksa(kesilecekObjeler, o);
    } else if (o->CompareTag("KesimPaneli")) {
        EkleYoksa(etkilesimObjeler, o);
    } else if (o->CompareTag("Varil")) {
        // One barrel is remembered per stroke, the last one touched.
        patlayacakVaril = o;
    }
}

void MeshKontrol::OnDisable() {
    // Tearing the scene down is not a stroke.
    if (IsMarkedForDestroy() || gameObject()->IsMarkedForDestroy()) return;
    try {
        Kes();
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning("MeshKontrol: target selection skipped on '" + gameObject()->name() +
                          "': " + e.what());
    }
    // Done after a failed selection as well, so the next swipe starts without these parts. The
    // flying blade works from the copy in bunlarKesilecek and is not affected.
    kesilecekObjeler = {};
}

void MeshKontrol::Kes() {
    if (kesilecekObjeler.empty()) {
        SadeceEngelAtisi();
        return;
    }
    // In this order: the nearest enemy, what stands in the way, armour first, the leg rule.
    eng::Vec3 A = ElemeYap();
    EngelleriAra(A);
    bunlarKesilecek = kesilecekObjeler;
    ZirhSirasi(A);
    // Averaged after the armour step but before the leg rule, so parts hidden behind armour no
    // longer pull the aim point, while legs dropped by BacakKurali still do.
    const eng::Vec3 M = bunlarKesilecek.empty() ? A : Ortalama(bunlarKesilecek);
    BacakKurali();
    KatanayiGonder(A, M);
}

void MeshKontrol::SadeceEngelAtisi() {
    if (etkilesimObjeler.empty() && !patlayacakVaril) return;
    // No body part was touched, so the throw goes to the first box, or to the barrel when there is
    // no box.
    const eng::Ref<eng::SceneObject> hedef =
        !etkilesimObjeler.empty() ? etkilesimObjeler.front() : patlayacakVaril;
    KatanaHareket::kt->KilicinHareketineBasla(Konum(hedef), false, kYakinlasma);
}

void MeshKontrol::EngelleriAra(eng::Vec3& A) {
    engelVarMi = false;
    // With cokluKesim set nothing counts as an obstacle: the flag stays false and A keeps the
    // average of the chosen parts.
    if (cokluKesim) return;
    const eng::Vec3 C = KameraKonum();
    auto engelAra = [&](eng::Vec3 hedef) {
        const eng::Ray isin(C, hedef - C);
        // Every ray starts at the camera and is as long as the current distance to A. A hit moves
        // A onto that box or barrel, so the reach changes for the rays that follow: with A 10
        // units away and a box found at 4, later rays reach 4 units. When one ray hits several,
        // the last one returned decides A.
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(isin, glm::length(A - C))) {
            eng::Ref<eng::SceneObject> o = hit.collider->gameObject();
            if (o->CompareTag("KesimPaneli") || o->CompareTag("Varil")) {
                A = Konum(o);
                engelVarMi = true;
            }
        }
    };
    engelAra(A);
    for (const eng::Ref<eng::SceneObject>& o : kesilecekObjeler)
        engelAra(Konum(o));
}

void MeshKontrol::ZirhSirasi(eng::Vec3 A) {
    const eng::Vec3 C = KameraKonum();
    const eng::Vec3 isinYonu = kamera->ScreenPointToRay(KatanaHareket::ilkKonum).direction;
    // K stands for the stroke's starting screen point in the world: it lies on the view ray
    // through that point, about as far from the camera as A, so that it can be compared with the
    // positions of the parts.
    const eng::Vec3 K = C + glm::length(A - C) * isinYonu;

    zirhVarMi = false;
    // An obstacle receives the blade before any armour does, so the armour steps are left out in
    // that case.
    if (!engelVarMi) {
        zirhVarMi =
            std::any_of(bunlarKesilecek.begin(), bunlarKesilecek.end(),
                        [](const eng::Ref<eng::SceneObject>& o) { return o->CompareTag("Zirh"); });
    }
    if (!zirhVarMi) return;

    // Farthest from the stroke's start first: the armour nearest to it ends the list.
    std::vector<std::pair<float, eng::Ref<eng::SceneObject>>> sirali;
    for (const eng::Ref<eng::SceneObject>& o : bunlarKesilecek) {
        sirali.emplace_back(glm::length(Konum(o) - K), o);
    }
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    bunlarKesilecek.clear();
    for (const auto& s : sirali)
        bunlarKesilecek.push_back(s.second);

    // The list now runs from far to near, so buZirhiParcala ends up as the armour nearest to K.
    // The other list collects every armour, for the power-up case in which ListedekileriKes breaks
    // them all.
    for (const eng::Ref<eng::SceneObject>& o : bunlarKesilecek) {
        if (!o->CompareTag("Zirh")) continue;
        buZirhiParcala = o;
        bunlarParcalanacak.push_back(o->GetComponentInChildren<Zirh>());
    }

    // Without the single-throw power-up the blade stops at that armour.
    if (!Kesilme::tekAtma) {
        // Walks from the near end and keeps the parts in front of the armour, nearest first. With
        // a torso at distance 5, armour at 3 and a head at 1, only the head remains. If the armour
        // is nearest, the list becomes empty and KatanayiGonder takes its armour branch.
        ObjeListesi oncekiler;
        for (auto it = bunlarKesilecek.rbegin(); it != bunlarKesilecek.rend(); ++it) {
            if (*it == buZirhiParcala) break;
            oncekiler.push_back(*it);
        }
        bunlarKesilecek = std::move(oncekiler);
    }
}

void MeshKontrol::BacakKurali() {
    const bool tekParca =
        std::any_of(bunlarKesilecek.begin(), bunlarKesilecek.end(),
                    [](const eng::Ref<eng::SceneObject>& o) { return o->name() == "GovdeVeUzuv"; });
    if (!tekParca) return;
    // The four leg parts are dropped whenever a part named GovdeVeUzuv is among the targets. That
    // part itself stays, so the rule cannot empty the list.
    std::erase_if(bunlarKesilecek, [](const eng::Ref<eng::SceneObject>& o) {
        return std::find(std::begin(kBacaklar), std::end(kBacaklar), o->name()) !=
               std::end(kBacaklar);
    });
}

void MeshKontrol::KatanayiGonder(eng::Vec3 A, eng::Vec3 M) {
    if (engelVarMi) {
        // The rays can find an obstacle that the trigger never touched. Then there is no box or
        // barrel to act on, so the stroke is dropped without a throw.
        if (etkilesimObjeler.empty() && !patlayacakVaril) {
            Sifirla();
            return;
        }
        KatanaHareket::kt->KilicinHareketineBasla(A, false, kYakinlasma);
    } else if (!bunlarKesilecek.empty()) {
        float yakinlasma = kYakinlasma;
        if (cokluAdam && cokluKesim) {
            yakinlasma = kCokluYakinlasma;
        } else {
            KesileceklereListeOlustur();
            ZirhKontrol();
        }
        KatanaHareket::kt->KilicinHareketineBasla(M, true, yakinlasma);
        // Set only on this branch, the one where body parts are waiting to be cut.
        katanaObje->GetComponent<KatanaTrigger>()->kesilecek = true;
    } else if (zirhVarMi) {
        // Only the armour lay before the blade.
        KatanaHareket::kt->KilicinHareketineBasla(Konum(buZirhiParcala), false, kYakinlasma);
        ZirhKontrol();
    }
}

eng::Vec3 MeshKontrol::ElemeYap() {
    Babalar.clear();
    for (const eng::Ref<eng::SceneObject>& o : kesilecekObjeler) {
        eng::Ref<eng::SceneObject> kok = KokBul(o);
        if (kok) EkleYoksa(Babalar, kok);
    }

    const eng::Vec3 C = KameraKonum();
    // The first part's enemy is the starting choice and stays chosen if no root is closer than
    // 1000 units. With roots at 12, 7 and 9, R ends as the one at 7; on a tie the earlier root
    // wins.
    eng::Ref<eng::SceneObject> R = Kok(kesilecekObjeler.front());
    float enYakin = 1000.0f;
    for (const eng::Ref<eng::SceneObject>& kok : Babalar) {
        const float d = glm::length(Konum(kok) - C);
        if (d < enYakin) {
            R = kok;
            enYakin = d;
        }
    }

    // Counted before the filtering below, so it tells how many enemies were touched, not how many
    // are kept.
    cokluAdam = Babalar.size() > 1;
    Babalar.clear();

    if (cokluKesim) {
        const eng::Ref<eng::Transform> kap = camJump->ikincilPos;
        // Keeps only the parts whose enemy root hangs directly under ikincilPos. Going backwards
        // means an erase shifts only entries that have already been checked.
        for (std::size_t i = kesilecekObjeler.size(); i-- > 0;) {
            if (Kok(kesilecekObjeler[i])->transform()->parent() != kap) {
                kesilecekObjeler.erase(kesilecekObjeler.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    } else {
        std::erase_if(kesilecekObjeler,
                      [&](const eng::Ref<eng::SceneObject>& o) { return Kok(o) != R; });
    }

    // With no part left there is nothing to average, so the camera position is returned.
    return kesilecekObjeler.empty() ? C : Ortalama(kesilecekObjeler);
}

void MeshKontrol::KesileceklereListeOlustur() {
    urunler.clear();
    for (const eng::Ref<eng::SceneObject>& o : bunlarKesilecek) {
        KesilecekUrun u;
        u.urun = o;
        // The mesh is looked for on the first child, then on the part itself, then anywhere below
        // it. The first step expects the part to have at least one child.
        eng::Ref<eng::SceneObject> ilkCocuk = o->transform()->GetChild(0)->gameObject();
        if (ilkCocuk->GetComponent<eng::MeshRenderer>()) {
            u.meshRender = ilkCocuk->GetComponent<eng::MeshFilter>();
        } else if (o->GetComponent<eng::MeshRenderer>()) {
            u.meshRender = o->GetComponent<eng::MeshFilter>();
        } else {
            u.meshRender = o->GetComponentInChildren<eng::MeshFilter>();
        }
        urunler.push_back(u);
    }
    kesildi = false;
}

// Has to follow KesileceklereListeOlustur when both run, because that method clears urunler and
// would wipe this entry.
void MeshKontrol::ZirhKontrol() {
    if (!zirhVarMi) return;
    KesilecekUrun u;
    u.urun = buZirhiParcala;
    u.zirhMi = true;
    urunler.push_back(u);
}

// Each target keeps the smallest distance to the blade seen so far. While the distance shrinks or
// stays equal the target waits; the first larger reading means the blade has passed its nearest
// point, and the target is handled then. For readings 4, 3 and 3.5 the cut comes at 3.5.
void MeshKontrol::KesilmeKonumKontrol(eng::Vec3 kilicKonum) {
    std::vector<bool> silinecek(urunler.size(), false);
    for (std::size_t i = 0; i < urunler.size(); ++i) {
        KesilecekUrun& u = urunler[i];
        if (!u.urun) {
            silinecek[i] = true;  // cut or destroyed by something else meanwhile
            continue;
        }
        const float d = glm::length(Konum(u.urun) - kilicKonum);
        if (d <= u.uzaklik) {
            u.uzaklik = d;
            continue;
        }
        silinecek[i] = true;
        if (u.zirhMi) {
            // If the armour cannot be broken, its tag and zirhVarMi stay as they were, so
            // ListedekileriKes tries again at the end of the stroke.
            if (ZirhiKir(u.urun)) {
                u.urun->SetTag("VucutRigid");
                zirhVarMi = false;
            }
        } else {
            kesildi = true;
            Kes3(u.urun, KameraKonum());
        }
    }
    // Entries are only marked during the loop above, so its indices stay valid; here the remaining
    // ones move down in order. Of three entries with the middle one marked, the third moves to
    // slot 1 and the size becomes 2.
    std::size_t j = 0;
    for (std::size_t i = 0; i < urunler.size(); ++i) {
        if (!silinecek[i]) urunler[j++] = std::move(urunler[i]);
    }
    urunler.resize(j);
}

void MeshKontrol::ListedekileriKes() {
    // Saved now because zirhVarMi is cleared below, while the box decision still needs to know
    // whether armour stood in the way on entry.
    const bool z0 = zirhVarMi;
    if (!engelVarMi) {
        const eng::Vec3 C = KameraKonum();
        for (const KesilecekUrun& u : urunler) {
            if (!u.urun) continue;
            if (Kes3(u.urun, C)) kesildi = true;
        }
        // The praise or miss word needs the controller; a scene without one shows none.
        GameControl* gc = GameControl::gc.get();
        if (!bunlarKesilecek.empty() && gc) {
            if (kesildi) {
                gc->RewardWordCagir();
            } else if (!zirhVarMi) {
                // A blade stopped by armour is not counted as a miss, so no word is shown for it.
                gc->FailWordCagir();
            }
        }
        if (zirhVarMi) {
            if (Kesilme::tekAtma) {
                for (const eng::Ref<Zirh>& z : bunlarParcalanacak) {
                    if (Zirh* zirh = z.get()) zirh->ZirhiParcala();  // one already broken is gone
                }
            } else if (ZirhiKir(buZirhiParcala)) {
                buZirhiParcala->SetTag("VucutRigid");
            }
            zirhVarMi = false;
        }
        // Keeps a repeated call from cutting and showing a word again before the next stroke
        // resets the flag.
        engelVarMi = true;
    }

    // Outside the cokluKesim case, boxes and the barrel are hit only when no body part was cut,
    // and boxes also need a stroke that met no armour. So a stroke that cut a limb leaves both
    // alone, and one stopped by armour can still set off the barrel.
    const bool hicKesilmedi = bunlarKesilecek.empty() || !kesildi;
    bool kupKes = false;
    bool patlat = false;
    if (cokluKesim) {
        kupKes = true;
        patlat = static_cast<bool>(patlayacakVaril);
    } else {
        kupKes = !z0 && hicKesilmedi;
        patlat = patlayacakVaril && hicKesilmedi;
    }
    if (kupKes) KupleriKes();
    if (patlat) {
        // A barrel that has already blown up and gone explodes no more.
        if (const eng::SceneObject* varil = patlayacakVaril.get()) {
            if (VarilBomba* bomba = varil->GetComponent<VarilBomba>().get()) bomba->Patlat();
        }
    }
    Sifirla();
}

void MeshKontrol::KupleriKes() {
    const eng::Vec3 C = KameraKonum();
    // The same three points as in Kes3, so boxes and body parts are cut along one plane.
    const eng::Plane P(KatanaHareket::KatanaHedefKonum, KatanaHareket::KatanaHedefKonum2, C);
    for (const eng::Ref<eng::SceneObject>& o : etkilesimObjeler) {
        // A box already sliced away, or one the slicer cannot read, is passed over.
        eng::SceneObject* kutu = o.get();
        if (!kutu || !kutu->GetComponent<eng::MeshFilter>() ||
            !kutu->GetComponent<eng::MeshRenderer>()) {
            continue;
        }
        const eng::Ref<eng::Transform> parca = KesmeAlgoritmalari::KupKes(o, P, kupMaterials);
        // The follow-up stops at the first thing missing, as a missed slice has no piece.
        eng::Body* govde = kutu->GetComponent<eng::Body>().get();
        if (!govde) continue;
        // Given before the piece is checked, so a box the plane missed is still pushed away from
        // the camera.
        govde->AddForce(kKutuItme * kamera->transform()->forward());
        eng::Transform* yeni = parca.get();
        if (!yeni) continue;
        yeni->object().SetTag("KesimPaneli");
        if (const GameControl* gc = GameControl::gc.get()) {
            UzantiMetotlar::AnimasyonEkleveBaslat(yeni->gameObject(), gc->jellyBlokKlip);
        }
    }
}

// Runs last in ListedekileriKes because it wipes the barrel, the boxes and kesildi, which the
// decisions there still read. Boxes and a barrel that were touched but left alone are forgotten
// too, so they do not carry over into the next stroke.
void MeshKontrol::Sifirla() {
    kesildi = false;
    patlayacakVaril = {};
    etkilesimObjeler.clear();
    bunlarParcalanacak.clear();
    bunlarKesilecek.clear();
}

}  // namespace game
