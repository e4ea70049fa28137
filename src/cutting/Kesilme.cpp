/*
 * Cuts an enemy's head, torso or limb with the plane through three points and turns the severed
 * part into a loose object with a limited life. KesmeVoid picks the operation by object name; each
 * one finds the parts it needs, splits the mesh, sorts the two pieces by a reference point, frees
 * a carrier, then dresses and fits the pieces. Child indexes and object names tie these steps to
 * the model's hierarchy, so both must stay as the finders expect. Head and torso cuts kill the
 * enemy; a limb cut does so only while the shared tekAtma flag is set.
 */
#include "cutting/Kesilme.hpp"

#include <exception>
#include <string>

#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "core/UzantiMetotlar.hpp"
#include "effects/RenkSoluk.hpp"
#include "effects/YukariOtele.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "enemies/Zirh.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/LimbJoint.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/SceneApi.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace game {

bool Kesilme::tekAtma = false;

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Transform;

// A step of a cut that must not stop it (dressing, wobble, body tweaks): when something it
// needs is missing, one line says which step of which object was skipped, and the cut goes on.
template <class F>
void Adim(const char* adim, const SceneObject& obje, F&& yap) {
    // Only MissingReference is caught, so any other exception leaves the cut. Work the step did
    // before the throw stays in place.
    try {
        yap();
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("Kesilme: ") + adim + " skipped on '" + obje.name() +
                          "': " + e.what());
    }
}

Ref<eng::Body> GovdeEkleYoksa(SceneObject& obje) {
    if (Ref<eng::Body> var = obje.GetComponent<eng::Body>()) return var;
    return obje.AddComponent<eng::Body>();
}

template <class T>
void BilesenKaldir(SceneObject& obje) {
    if (Ref<T> bilesen = obje.GetComponent<T>()) eng::Destroy(Ref<eng::Component>(bilesen));
}

void AltiEksenKilitle(eng::SixAxisJoint& eklem) {
    eklem.SetXMotion(eng::JointMotion::Locked);
    eklem.SetYMotion(eng::JointMotion::Locked);
    eklem.SetZMotion(eng::JointMotion::Locked);
    eklem.SetAngularXMotion(eng::JointMotion::Locked);
    eklem.SetAngularYMotion(eng::JointMotion::Locked);
    eklem.SetAngularZMotion(eng::JointMotion::Locked);
}

// How each operation reports a model it cannot work on.
enum class HataKaydi { Sessiz, Govde, Uzuv };

void HataYaz(HataKaydi tur, const std::string& neden) {
    // Sessiz matches neither test, so a head model without a filter or renderer is rejected
    // without a log line.
    if (tur == HataKaydi::Govde) eng::Log::Info("1  " + neden);
    if (tur == HataKaydi::Uzuv) eng::Log::Info("BACAKK!!!");
}

// A mesh object without a mesh filter or renderer is a model fault: nothing is cut.
Ref<Transform> GuvenliKes(const Ref<Transform>& mesh, const eng::Plane& bicak,
                          const Ref<Transform>& parent, HataKaydi tur) {
    SceneObject& obje = mesh->object();
    // Checked before the slicer runs, so a faulty model is turned away unsplit. The empty result
    // goes through BolmeBasarisiz and ends the cut there, as a failed split does.
    if (!obje.GetComponent<eng::MeshFilter>() || !obje.GetComponent<eng::MeshRenderer>()) {
        HataYaz(tur, "'" + obje.name() + "' has no mesh filter or renderer");
        return {};
    }
    return KesmeAlgoritmalari::Kes(mesh->gameObject(), bicak, parent);
}

void JoleOynat(Ref<SceneObject> obje) {
    // Needs a live GameControl for the clip. The head and limb cuts run this inside Adim, so a
    // missing controller costs them only the wobble; the torso cut tests gc first.
    UzantiMetotlar::AnimasyonEkleveBaslat(obje, GameControl::gc->jellyDusmanKlip);
}

bool BolmeBasarisiz(const Ref<Transform>& yeniParca) {
    // A piece closer to the world origin than the limit is taken as a failed split, just like an
    // empty result, so cuts have to happen farther out than that to count.
    return !yeniParca || glm::length(yeniParca->position()) < Kesilme::kGecersizParcaUzakligi;
}

// Cut-face material in slot 1; a piece the slicer marked "degisim" shows M in slot 0.
void RendererGiydir(eng::MeshRenderer& renderer, const std::shared_ptr<eng::Material>& M) {
    std::shared_ptr<eng::Material> mevcut = renderer.material();
    // For example, a piece whose material is named degisim ends up with M and oluMaterial2, while
    // one with another name keeps its own material in slot 0. A renderer with no material passes
    // the null on.
    std::shared_ptr<eng::Material> ilk = (mevcut && mevcut->name() == "degisim") ? M : mevcut;
    renderer.SetMaterials({ilk, GameControl::oluMaterial2});
}

void KendiMateryaliVeOlu(eng::MeshRenderer& renderer) {
    renderer.SetMaterials({renderer.material(), GameControl::oluMaterial2});
}

// The renderer of `kok` (if any) and every one below it, weapons ("Bicak") excepted.
template <class Kosul>
void HepsiniGiydir(Transform& kok, const std::shared_ptr<eng::Material>& M, Kosul&& giyer) {
    if (Ref<eng::MeshRenderer> kendi = kok.object().GetComponent<eng::MeshRenderer>()) {
        if (giyer(*kendi)) RendererGiydir(*kendi, M);
    }
    for (const Ref<eng::MeshRenderer>& r : kok.GetComponentsInChildren<eng::MeshRenderer>()) {
        if (r.get() == kok.object().GetComponent<eng::MeshRenderer>().get()) continue;
        if (r->gameObject()->name() != "Bicak" && giyer(*r)) RendererGiydir(*r, M);
    }
}

void TasiyiciyiSerbestBirak(Transform& tasiyici) {
    SceneObject& obje = tasiyici.object();
    obje.SetName("KesilmisParca");
    obje.SetTag("Untagged");
    // The world pose is kept while the link to the enemy goes, so the part starts from where it
    // was cut, and removing both joint kinds lets it move freely. The enemy can no longer be
    // reached through the parents afterwards, so the finders fetch it beforehand.
    tasiyici.SetParent(nullptr, true);
    eng::Destroy(Ref<SceneObject>(&obje), Kesilme::kParcaOmru);
    BilesenKaldir<eng::LimbJoint>(obje);
    BilesenKaldir<eng::SixAxisJoint>(obje);
}

Ref<eng::MeshCollider> KonveksCarpistiriciEkle(SceneObject& parca) {
    // The result can be empty; only the limb cut tests for that and gives up, the other callers go
    // on without the collider.
    Ref<eng::MeshCollider> mc = parca.AddComponent<eng::MeshCollider>();
    if (mc) mc->SetConvex(true);
    return mc;
}

// The two pieces of a split: the one on the reference point's side stays, the other goes.
struct Parcalar {
    Ref<Transform> yakin;
    Ref<Transform> uzak;
    bool kaynakYakin = false;  // the source mesh is the near piece
};

Parcalar YakinUzak(const eng::Plane& bicak, eng::Vec3 R, const Ref<Transform>& kaynak,
                   const Ref<Transform>& yeni) {
    Parcalar p;
    // This relies on the slicer leaving the positive side of the plane in the source mesh. If R
    // lies on that side, the source is near and the new piece is severed; if R lies on the
    // negative side, the roles swap.
    p.kaynakYakin = bicak.GetSide(R);
    p.yakin = p.kaynakYakin ? kaynak : yeni;
    p.uzak = p.kaynakYakin ? yeni : kaynak;
    return p;
}

// --- Head ---------------------------------------------------------------------------------

struct Kafa {
    Ref<RagdolKontrol> dusman;
    Ref<Transform> kafa;
    Ref<Transform> mesh;
    eng::Vec3 R{0.0f};
};

bool KafaBul(const Ref<SceneObject>& obje, Kafa& k) {
    k.kafa = obje->transform();
    k.dusman = obje->GetComponentInParent<RagdolKontrol>();
    k.mesh = k.kafa->GetChild(0);
    const Ref<Transform> ust = k.kafa->parent();
    if (!k.dusman || !k.mesh || !ust) return false;
    // The head's parent is the reference, so the piece on its side of the plane counts as the near
    // one.
    k.R = ust->position();
    return true;
}

void KafaGiydir(const Kafa& k, const Parcalar& p) {
    Adim("far piece dressing", p.uzak->object(), [&] {
        const std::shared_ptr<eng::Material> M =
            k.mesh->GetComponent<eng::MeshRenderer>()->material();
        RendererGiydir(*p.uzak->GetComponent<eng::MeshRenderer>(), M);
        for (const Ref<eng::MeshRenderer>& r :
             p.uzak->GetComponentsInChildren<eng::MeshRenderer>()) {
            if (r->gameObject()->name() != "Bicak") RendererGiydir(*r, M);
        }
    });
    Adim("near piece dressing", p.yakin->object(),
         [&] { KendiMateryaliVeOlu(*p.yakin->GetComponent<eng::MeshRenderer>()); });
}

void KafaUzakParcayiAs(const Parcalar& p, const Ref<Transform>& tasiyici) {
    p.uzak->object().AddComponent<RenkSoluk>();
    KonveksCarpistiriciEkle(p.uzak->object());
    p.uzak->SetParent(tasiyici, true);
    // An untagged piece draws no more blood, because KatanaTrigger reacts to VucutRigid alone.
    p.uzak->object().SetTag("Untagged");
}

void KafaOldur(const Kafa& k, const Parcalar& p, const Ref<Transform>& tasiyici,
               eng::Body& tasiyiciGovde, const eng::Plane& bicak) {
    k.dusman->YasiyorMu = false;
    Adim("wobble", tasiyici->object(), [&] { JoleOynat(tasiyici->gameObject()); });
    tasiyiciGovde.AddForce(p.kaynakYakin ? bicak.normal * Kesilme::kKafaItme
                                         : -bicak.normal * Kesilme::kKafaItme);
    k.dusman->DusmanOlum2();
    k.dusman->EklemBosalt();
}

// --- Torso --------------------------------------------------------------------------------

struct Govde {
    Ref<RagdolKontrol> dusman;
    Ref<Transform> govde, mesh, ustGovde, kol1, kol2, boyun, bacak1, bacak2;
};

// False with the missing part named.
bool GovdeBul(const Ref<SceneObject>& obje, Govde& g, std::string& eksik) {
    g.govde = obje->transform();
    g.dusman = obje->GetComponentInParent<RagdolKontrol>();
    if (!g.dusman) {
        eksik = "no RagdolKontrol above '" + obje->name() + "'";
        return false;
    }
    auto Cocuk = [](const Ref<Transform>& t, int i) {
        // An empty link gives an empty result, so a break high in the hierarchy travels down to
        // the parts that depend on it. A missing upper torso, for instance, is reported as no
        // first arm.
        return t ? t->GetChild(i) : Ref<Transform>();
    };
    g.mesh = Cocuk(g.govde, 0);
    g.ustGovde = Cocuk(g.govde, 1);
    g.kol1 = Cocuk(Cocuk(g.ustGovde, 0), 0);
    g.kol2 = Cocuk(Cocuk(g.ustGovde, 2), 0);
    g.boyun = Cocuk(g.ustGovde, 1);
    const Ref<Transform> kok = g.govde->parent();
    // The legs are not below the torso: they are the first two children of its parent, so they
    // must be found before the torso is detached.
    g.bacak1 = Cocuk(kok, 0);
    g.bacak2 = Cocuk(kok, 1);
    const std::pair<const char*, const Ref<Transform>*> parcalar[] = {
        {"torso mesh", &g.mesh}, {"first arm", &g.kol1},   {"second arm", &g.kol2},
        {"neck", &g.boyun},      {"first leg", &g.bacak1}, {"second leg", &g.bacak2}};
    for (const auto& [ad, t] : parcalar) {
        if (!*t) {
            eksik = std::string("no ") + ad + " under '" + obje->name() + "'";
            return false;
        }
    }
    return true;
}

// The lower piece stays on the enemy, locked to its root; arms below the cut go with it.
Ref<eng::Body> AltParcayiKilitle(const Govde& g, const Ref<Transform>& alt) {
    Ref<eng::Body> altGovde = GovdeEkleYoksa(alt->object());
    Ref<eng::SixAxisJoint> kilit = alt->object().AddComponent<eng::SixAxisJoint>();
    kilit->SetConnectedBody(g.dusman->GetComponent<eng::Body>());
    AltiEksenKilitle(*kilit);
    return altGovde;
}

template <class Ustte>
void KollariAyir(const Govde& g, const Ref<Transform>& alt, const Ref<eng::Body>& altGovde,
                 Ustte&& ustteMi) {
    for (const Ref<Transform>& kol : {g.kol1, g.kol2}) {
        if (ustteMi(*kol)) {
            kol->object().SetTag("Untagged");
            kol->GetChild(0)->object().SetTag("Untagged");
            kol->GetChild(kol->childCount() - 1)->object().SetTag("Untagged");
        } else {
            kol->SetParent(alt, true);
            // Reparenting alone would leave the joint tied to its old body, so it is connected to
            // the lower piece's body as well.
            kol->GetComponent<eng::LimbJoint>()->SetConnectedBody(altGovde);
        }
    }
}

// True when a leg went up with the upper body.
template <class Ustte>
bool BacaklariAyir(const Govde& g, Ustte&& ustteMi) {
    for (const Ref<Transform>& bacak : {g.bacak1, g.bacak2}) {
        for (const Ref<eng::Collider>& col : bacak->GetComponentsInChildren<eng::Collider>()) {
            col->object().SetTag("Untagged");
        }
    }
    bool tasindi = false;
    for (const Ref<Transform>& bacak : {g.bacak1, g.bacak2}) {
        if (!ustteMi(*bacak)) continue;
        bacak->SetParent(g.govde, true);
        // A leg above the cut is tied to the torso's body and leaves with it; the return value
        // later holds back the upward kick.
        bacak->GetComponent<eng::SixAxisJoint>()->SetConnectedBody(
            g.govde->GetComponent<eng::Body>());
        tasindi = true;
    }
    return tasindi;
}

void GovdeGiydir(const Govde& g, const std::shared_ptr<eng::Material>& M) {
    // Armour keeps its own look.
    Adim("upper body dressing", g.govde->object(), [&] {
        HepsiniGiydir(*g.govde, M,
                      [](const eng::MeshRenderer& r) { return !r.object().GetComponent<Zirh>(); });
    });
    g.govde->object().AddComponent<RenkSoluk>();
}

void GovdeOldur(const Govde& g) {
    g.dusman->YasiyorMu = false;
    Ref<eng::ConstantForce> kuvvet = g.govde->GetComponent<eng::ConstantForce>();
    if (kuvvet) kuvvet->SetForce(eng::Vec3(0.0f));
    g.dusman->DusmanOlum2();
    // Cleared again so that a force set during DusmanOlum2 does not stay on the loose torso.
    if (kuvvet) kuvvet->SetForce(eng::Vec3(0.0f));
    g.dusman->EklemBosalt();
}

// The upper body wobbles unless a leg went with it, and is kicked up when no leg moved.
void UstGovdeyiFirlat(const Govde& g, bool bacakTasindi) {
    // The two tests differ: this one looks for a leg by name, while the kick goes by what
    // BacaklariAyir moved. A moved leg under some other name thus stops the kick but not the
    // wobble.
    if (!g.govde->Find("LeftUpLeg") && !g.govde->Find("RightUpLeg")) {
        if (GameControl::gc) {
            JoleOynat(g.govde->gameObject());
        } else {
            eng::Log::Info("1  no game controller for the wobble of '" + g.govde->object().name() +
                           "'");
        }
    }
    if (!bacakTasindi) g.govde->object().AddComponent<YukariOtele>();
}

// The upper torso piece flies with the neck welded on, so the head stays on top.
void BoynuKaynakla(const Govde& g) {
    // Runs after the lower piece has left the torso, so a renderer among the direct children means
    // that an upper piece remains to carry the neck.
    bool ustParcaVar = false;
    for (Transform* cocuk : g.govde->children()) {
        if (cocuk->object().GetComponent<eng::MeshRenderer>()) ustParcaVar = true;
    }
    if (!ustParcaVar) return;
    g.boyun->SetParent(g.govde, true);
    SceneObject& boyunObje = g.boyun->object();
    if (Ref<eng::Body> boyunGovde = boyunObje.GetComponent<eng::Body>()) {
        boyunGovde->SetKinematic(true);
    }
    // Looked up before any removal, so a box that is also the first collider goes once.
    const Ref<eng::Component> kaldirilacaklar[] = {
        boyunObje.GetComponent<eng::LimbJoint>(), boyunObje.GetComponent<eng::Collider>(),
        boyunObje.GetComponent<eng::BoxCollider>(), boyunObje.GetComponent<eng::Body>()};
    for (const Ref<eng::Component>& bilesen : kaldirilacaklar)
        eng::Destroy(bilesen);
    if (boyunObje.name() == "Bolum") {
        g.boyun->SetLocalPosition(eng::Vec3(0.0f, 1.4f, 0.0f));
        // At a torso scale of 1 the neck sits 1.4 away and stays there. At a scale of 1.2 it would
        // be 1.68 away, over the 1.5 limit, so the local height drops to 0.7, which is 0.84 in the
        // world.
        if (glm::distance(g.boyun->position(), g.govde->position()) > 1.5f) {
            g.boyun->SetLocalPosition(eng::Vec3(0.0f, 0.7f, 0.0f));
        }
    }
}

// --- Limb ---------------------------------------------------------------------------------

struct Uzuv {
    Ref<RagdolKontrol> dusman;
    Ref<Transform> mesh;
    Ref<Transform> kemik;  // the limb bone
    eng::Vec3 R{0.0f};
    std::string meshAdi;
};

bool UzuvBul(const Ref<SceneObject>& obje, Uzuv& u) {
    u.dusman = obje->GetComponentInParent<RagdolKontrol>();
    if (!u.dusman) return false;
    // A stump left by an earlier limb cut was renamed Kesildi by UzuvYakinParca and is itself the
    // mesh, with its parent as the bone. An uncut limb is the bone and holds the mesh as child 0.
    if (obje->name() == "Kesildi") {
        u.mesh = obje->transform();
        u.kemik = u.mesh->parent();
        if (!u.kemik) return false;
        // An earlier cut took child 1 away; the next carrier is a fresh empty child.
        SceneObject::Create("uretilenBos", u.kemik);
    } else {
        u.mesh = obje->transform()->GetChild(0);
        u.kemik = obje->transform();
        if (!u.mesh) return false;
    }
    const Ref<Transform> ust = u.kemik->parent();
    if (!ust) return false;
    u.R = ust->position();
    // Saved now because UzuvYakinParca may rename this same mesh to Kesildi before the colliders
    // are sorted out by name.
    u.meshAdi = u.mesh->object().name();
    return true;
}

// The carrier takes the severed part away; its weight comes off the enemy's lift.
Ref<Transform> UzuvTasiyicisiniSal(const Uzuv& u) {
    Ref<Transform> tasiyici = u.kemik->GetChild(1);
    SceneObject& obje = tasiyici->object();
    obje.SetName("KesilmisParca");
    obje.SetTag("Untagged");
    Adim("carrier body", obje, [&] {
        if (Ref<eng::Body> govde = obje.GetComponent<eng::Body>()) {
            // The lift loses 9 per unit of mass: with an upward force of 100 and a part of mass 2
            // it becomes 82, and the x and z parts are set to zero. A carrier without a body gets
            // one instead, and the lift is left alone.
            const eng::Vec3 onceki = u.dusman->cf->force();
            u.dusman->cf->SetForce(eng::Vec3(0.0f, onceki.y - 9.0f * govde->mass(), 0.0f));
        } else {
            obje.AddComponent<eng::Body>();
        }
    });
    TasiyiciyiSerbestBirak(*tasiyici);
    return tasiyici;
}

// The near piece stays on the limb and can be cut again.
void UzuvYakinParca(const Transform& yakin) {
    SceneObject& obje = yakin.object();
    KonveksCarpistiriciEkle(obje);
    // The Toon tag is about to be overwritten, so the mark moves to the material's name first. The
    // new tag and name then let the stump draw blood and be recognised by UzuvBul on the next cut.
    if (obje.tag() == "Toon") obje.GetComponent<eng::MeshRenderer>()->material()->SetName("Toon");
    obje.SetTag("VucutRigid");
    obje.SetName("Kesildi");
}

void UzuvCarpistiricilari(const Uzuv& u, const Ref<Transform>& tasiyici, const Transform& uzak) {
    Adim("carrier colliders", tasiyici->object(), [&] {
        // An upper leg's capsule is halved for the shortened part, so height 0.8 and radius 0.2
        // become 0.4 and 0.1, and the far piece's own collider is turned off. If the capsule is
        // missing, the step stops there and that collider stays on. A stump that is cut again has
        // the saved name Kesildi and takes the last branch.
        if (u.meshAdi == "sol_bacak_ust" || u.meshAdi == "sag_bacak_ust") {
            Ref<eng::CapsuleCollider> kapsul = tasiyici->GetComponent<eng::CapsuleCollider>();
            kapsul->SetHeight(kapsul->height() * 0.5f);
            kapsul->SetRadius(kapsul->radius() * 0.5f);
            uzak.object().GetComponent<eng::MeshCollider>()->SetEnabled(false);
        } else if (u.meshAdi == "sol_bacak_eklem" || u.meshAdi == "sag_bacak_eklem") {
            uzak.object().GetComponent<eng::MeshCollider>()->SetEnabled(false);
        } else {
            for (const Ref<eng::MeshCollider>& mc :
                 tasiyici->GetComponentsInChildren<eng::MeshCollider>()) {
                mc->object().SetTag("Untagged");
            }
        }
    });
}

void UzuvGiydir(const Ref<Transform>& tasiyici, const Transform& yakin,
                const std::shared_ptr<eng::Material>& M) {
    Adim("near piece dressing", yakin.object(),
         [&] { KendiMateryaliVeOlu(*yakin.object().GetComponent<eng::MeshRenderer>()); });
    // The far piece is already under the carrier here, so this pass dresses it along with whatever
    // else the carrier holds.
    Adim("carrier dressing", tasiyici->object(),
         [&] { HepsiniGiydir(*tasiyici, M, [](const eng::MeshRenderer&) { return true; }); });
    tasiyici->object().AddComponent<RenkSoluk>();
    Adim("wobble", tasiyici->object(), [&] { JoleOynat(tasiyici->gameObject()); });
}

// Under the single-throw power-up a limb cut is fatal too.
void UzuvOldur(const Uzuv& u) {
    u.dusman->YasiyorMu = false;  // nothing may treat it as alive any more
    u.dusman->DusmanOlum2();
    u.dusman->EklemBosalt();
    Adim("single-throw push", u.kemik->object(), [&] {
        u.kemik->GetComponent<eng::Body>()->AddForce(-Kesilme::kTekAtmaItme *
                                                     u.dusman->transform()->forward());
    });
}

}  // namespace

bool Kesilme::KesmeVoid(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    SceneObject* obje = KesilenObje.get();
    if (!obje) return false;
    bool kesti = false;
    // Head and GovdeVeUzuv are exact names; anything else, a Kesildi stump included, is taken for
    // a limb, and ElKolBacak rejects what does not fit.
    if (obje->name() == "Head") {
        kesti = KafaKes(a, b, c, KesilenObje);
    } else if (obje->name() == "GovdeVeUzuv") {
        kesti = GovdeKes(a, b, c, KesilenObje);
    } else {
        kesti = ElKolBacak(a, b, c, KesilenObje);
    }
    if (kesti) {
        Ses::Cal(ses::kEtKesme);
        Ses::Cal(ses::kKan, 0.7f);
    }
    return kesti;
}

bool Kesilme::KafaKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    Kafa k;
    if (!KesilenObje || !KafaBul(KesilenObje, k)) return false;

    const eng::Plane bicak(a, b, c);
    const Ref<Transform> yeni = GuvenliKes(k.mesh, bicak, k.kafa, HataKaydi::Sessiz);
    if (BolmeBasarisiz(yeni)) return false;

    try {
        // The failures above leave the enemy's state alone. From here on changes are made, and a
        // MissingReference ends the cut with false without undoing them.
        k.dusman->SetEnabled(false);
        const Ref<Transform> tasiyici = k.kafa->GetChild(1);
        TasiyiciyiSerbestBirak(*tasiyici);
        const Ref<eng::Body> tasiyiciGovde = GovdeEkleYoksa(tasiyici->object());
        const Parcalar p = YakinUzak(bicak, k.R, k.mesh, yeni);
        KafaGiydir(k, p);
        KafaUzakParcayiAs(p, tasiyici);
        KafaOldur(k, p, tasiyici, *tasiyiciGovde, bicak);
        return true;
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("Kafa kesilemedi: ") + e.what());
        return false;
    }
}

bool Kesilme::GovdeKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    // A point far below: the near piece is the lower one; above the cut is R's other side.
    const eng::Vec3 R{0.0f, -1000.0f, 0.0f};

    Govde g;
    std::string eksik;
    if (!KesilenObje) return false;
    if (!GovdeBul(KesilenObje, g, eksik)) {
        eng::Log::Info("1  " + eksik);
        return false;
    }

    const eng::Plane bicak(a, b, c);
    const Ref<Transform> yeni = GuvenliKes(g.mesh, bicak, g.govde, HataKaydi::Govde);
    if (BolmeBasarisiz(yeni)) return false;

    const bool altTaraf = bicak.GetSide(R);
    // Comparing with R's side makes the answer independent of which way the normal points. With a
    // level plane at y = 1 and its normal up, R is on the negative side, so altTaraf is false: an
    // arm at y = 1.4 counts as above, one at 0.6 as below.
    auto UstteMi = [&](const Transform& t) { return bicak.GetSide(t.position()) != altTaraf; };

    try {
        const std::shared_ptr<eng::Material> M =
            g.mesh->GetComponent<eng::MeshRenderer>()->material();
        const Ref<Transform> alt = altTaraf ? g.mesh : yeni;
        const Ref<eng::Body> altGovde = AltParcayiKilitle(g, alt);
        KollariAyir(g, alt, altGovde, UstteMi);
        const bool bacakTasindi = BacaklariAyir(g, UstteMi);
        TasiyiciyiSerbestBirak(*g.govde);
        GovdeGiydir(g, M);
        // Only now does the lower piece leave the torso: GovdeGiydir walks what is under the torso
        // and would miss a piece already handed to the enemy. BoynuKaynakla in turn needs it gone.
        alt->SetParent(g.dusman->transform(), true);
        alt->SetPosition(alt->position() + eng::Vec3(0.0f, 1.0f, 0.0f));
        GovdeOldur(g);
        UstGovdeyiFirlat(g, bacakTasindi);
        BoynuKaynakla(g);
        return true;
    } catch (const eng::MissingReference& e) {
        eng::Log::Info(std::string("1  ") + e.what());
        return false;
    }
}

bool Kesilme::ElKolBacak(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    Uzuv u;
    if (!KesilenObje || !UzuvBul(KesilenObje, u)) {
        eng::Log::Info("BACAKK!!!");
        return false;
    }

    const eng::Plane bicak(a, b, c);
    const Ref<Transform> yeni = GuvenliKes(u.mesh, bicak, u.kemik, HataKaydi::Uzuv);
    if (BolmeBasarisiz(yeni)) return false;

    try {
        BilesenKaldir<eng::CapsuleCollider>(u.kemik->object());
        const std::shared_ptr<eng::Material> M =
            u.mesh->GetComponent<eng::MeshRenderer>()->material();
        const Ref<Transform> tasiyici = UzuvTasiyicisiniSal(u);
        const Parcalar p = YakinUzak(bicak, u.R, u.mesh, yeni);
        UzuvYakinParca(*p.yakin);

        p.uzak->SetParent(tasiyici, true);
        p.uzak->object().SetTag("Untagged");
        // Without a collider the severed part is dropped: the carrier is destroyed without its
        // usual delay, and the false result keeps the cut sounds from playing.
        if (!KonveksCarpistiriciEkle(p.uzak->object())) {
            eng::Destroy(tasiyici->gameObject());
            return false;
        }
        UzuvCarpistiricilari(u, tasiyici, *p.uzak);
        UzuvGiydir(tasiyici, *p.yakin, M);
        if (tekAtma) UzuvOldur(u);
        return true;
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("Uzuv kesilemedi: ") + e.what());
        return false;
    }
}

}  // namespace game
