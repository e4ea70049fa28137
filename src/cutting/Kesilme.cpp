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

// Runs a step whose failure must not stop the cut (dressing, wobble, body tweaks).
template <class F>
void Yoksay(F&& adim) {
    try {
        adim();
    } catch (const std::exception&) {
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

void HataYaz(HataKaydi tur, const std::exception& e) {
    if (tur == HataKaydi::Govde) eng::Log::Info(std::string("1  ") + e.what());
    if (tur == HataKaydi::Uzuv) eng::Log::Info("BACAKK!!!");
}

// A mesh object without a mesh filter or renderer is a model fault: nothing is cut.
Ref<Transform> GuvenliKes(Ref<Transform> mesh, const eng::Plane& bicak, Ref<Transform> parent,
                          HataKaydi tur) {
    try {
        return KesmeAlgoritmalari::Kes(mesh->gameObject(), bicak, parent);
    } catch (const std::exception& e) {
        HataYaz(tur, e);
        return {};
    }
}

void JoleOynat(Ref<SceneObject> obje) {
    UzantiMetotlar::AnimasyonEkleveBaslat(obje, GameControl::gc->jellyDusmanKlip);
}

}  // namespace

bool Kesilme::KesmeVoid(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    SceneObject* obje = KesilenObje.get();
    if (!obje) return false;
    bool kesti = false;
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

bool Kesilme::BolmeBasarisiz(Ref<Transform> yeniParca) {
    return !yeniParca || glm::length(yeniParca->position()) < kGecersizParcaUzakligi;
}

void Kesilme::RendererGiydir(eng::MeshRenderer& renderer, const std::shared_ptr<eng::Material>& M) {
    std::shared_ptr<eng::Material> mevcut = renderer.material();
    std::shared_ptr<eng::Material> ilk = (mevcut && mevcut->name() == "degisim") ? M : mevcut;
    renderer.SetMaterials({ilk, GameControl::oluMaterial2});
}

void Kesilme::KendiMateryaliVeOlu(eng::MeshRenderer& renderer) {
    renderer.SetMaterials({renderer.material(), GameControl::oluMaterial2});
}

void Kesilme::TasiyiciyiSerbestBirak(Transform& tasiyici) {
    SceneObject& obje = tasiyici.object();
    obje.SetName("KesilmisParca");
    obje.SetTag("Untagged");
    tasiyici.SetParent(nullptr, true);
    eng::Destroy(Ref<SceneObject>(&obje), kParcaOmru);
    BilesenKaldir<eng::LimbJoint>(obje);
    BilesenKaldir<eng::SixAxisJoint>(obje);
}

void Kesilme::KonveksCarpistiriciEkle(SceneObject& parca) {
    parca.AddComponent<eng::MeshCollider>()->SetConvex(true);
}

bool Kesilme::KafaKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    Ref<RagdolKontrol> dusman;
    Ref<Transform> kafa;
    Ref<Transform> kafaMesh;
    eng::Vec3 R{0.0f};
    try {
        kafa = KesilenObje->transform();
        dusman = KesilenObje->GetComponentInParent<RagdolKontrol>();
        kafaMesh = kafa->GetChild(0);
        R = kafa->parent()->position();
        if (!dusman || !kafaMesh) return false;
    } catch (const std::exception&) {
        return false;
    }

    const eng::Plane bicak(a, b, c);
    Ref<Transform> yeni = GuvenliKes(kafaMesh, bicak, kafa, HataKaydi::Sessiz);
    if (BolmeBasarisiz(yeni)) return false;

    try {
        dusman->SetEnabled(false);

        Ref<Transform> tasiyici = kafa->GetChild(1);
        TasiyiciyiSerbestBirak(*tasiyici);
        Ref<eng::Body> tasiyiciGovde = GovdeEkleYoksa(tasiyici->object());

        const bool kaynakYakin = bicak.GetSide(R);
        Ref<Transform> yakin = kaynakYakin ? kafaMesh : yeni;
        Ref<Transform> uzak = kaynakYakin ? yeni : kafaMesh;

        Yoksay([&] {
            std::shared_ptr<eng::Material> M =
                kafaMesh->GetComponent<eng::MeshRenderer>()->material();
            RendererGiydir(*uzak->GetComponent<eng::MeshRenderer>(), M);
            for (const Ref<eng::MeshRenderer>& r :
                 uzak->GetComponentsInChildren<eng::MeshRenderer>()) {
                if (r->gameObject()->name() != "Bicak") RendererGiydir(*r, M);
            }
        });
        Yoksay([&] { KendiMateryaliVeOlu(*yakin->GetComponent<eng::MeshRenderer>()); });

        uzak->object().AddComponent<RenkSoluk>();
        KonveksCarpistiriciEkle(uzak->object());
        uzak->SetParent(tasiyici, true);
        uzak->object().SetTag("Untagged");

        dusman->YasiyorMu = false;
        Yoksay([&] { JoleOynat(tasiyici->gameObject()); });
        tasiyiciGovde->AddForce(kaynakYakin ? bicak.normal * kKafaItme : -bicak.normal * kKafaItme);

        dusman->DusmanOlum2();
        dusman->EklemBosalt();
        return true;
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("Kafa kesilemedi: ") + e.what());
        return false;
    }
}

bool Kesilme::GovdeKes(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    // A point far below: the near piece is the lower one; above the cut is R's other side.
    const eng::Vec3 R{0.0f, -1000.0f, 0.0f};

    Ref<RagdolKontrol> dusman;
    Ref<Transform> govde, govdeMesh, ustGovde, kol1, kol2, boyun, bacak1, bacak2;
    try {
        govde = KesilenObje->transform();
        dusman = KesilenObje->GetComponentInParent<RagdolKontrol>();
        if (!dusman) throw eng::MissingReference("RagdolKontrol");
        govdeMesh = govde->GetChild(0);
        ustGovde = govde->GetChild(1);
        kol1 = ustGovde->GetChild(0)->GetChild(0);
        kol2 = ustGovde->GetChild(2)->GetChild(0);
        boyun = ustGovde->GetChild(1);
        bacak1 = govde->parent()->GetChild(0);
        bacak2 = govde->parent()->GetChild(1);
        for (const Ref<Transform>& t : {govdeMesh, kol1, kol2, boyun, bacak1, bacak2}) {
            if (!t) throw eng::MissingReference("Transform");
        }
    } catch (const std::exception& e) {
        eng::Log::Info(std::string("1  ") + e.what());
        return false;
    }

    const eng::Plane bicak(a, b, c);
    Ref<Transform> yeni = GuvenliKes(govdeMesh, bicak, govde, HataKaydi::Govde);
    if (BolmeBasarisiz(yeni)) return false;

    const bool altTaraf = bicak.GetSide(R);
    auto UstteMi = [&](const Transform& t) { return bicak.GetSide(t.position()) != altTaraf; };

    try {
        std::shared_ptr<eng::Material> M = govdeMesh->GetComponent<eng::MeshRenderer>()->material();

        Ref<Transform> alt = altTaraf ? govdeMesh : yeni;
        Ref<eng::Body> altGovde = GovdeEkleYoksa(alt->object());
        Ref<eng::SixAxisJoint> kilit = alt->object().AddComponent<eng::SixAxisJoint>();
        kilit->SetConnectedBody(dusman->GetComponent<eng::Body>());
        AltiEksenKilitle(*kilit);

        for (const Ref<Transform>& kol : {kol1, kol2}) {
            if (UstteMi(*kol)) {
                kol->object().SetTag("Untagged");
                kol->GetChild(0)->object().SetTag("Untagged");
                kol->GetChild(kol->childCount() - 1)->object().SetTag("Untagged");
            } else {
                kol->SetParent(alt, true);
                kol->GetComponent<eng::LimbJoint>()->SetConnectedBody(altGovde);
            }
        }

        for (const Ref<Transform>& bacak : {bacak1, bacak2}) {
            for (const Ref<eng::Collider>& col : bacak->GetComponentsInChildren<eng::Collider>()) {
                col->object().SetTag("Untagged");
            }
        }

        bool bacakTasindi = false;
        for (const Ref<Transform>& bacak : {bacak1, bacak2}) {
            if (!UstteMi(*bacak)) continue;
            bacak->SetParent(govde, true);
            bacak->GetComponent<eng::SixAxisJoint>()->SetConnectedBody(
                govde->GetComponent<eng::Body>());
            bacakTasindi = true;
        }

        TasiyiciyiSerbestBirak(*govde);

        auto ZirhsizMi = [](const eng::MeshRenderer& r) {
            return !r.object().GetComponent<Zirh>();
        };
        if (Ref<eng::MeshRenderer> kendi = govde->GetComponent<eng::MeshRenderer>()) {
            if (ZirhsizMi(*kendi)) Yoksay([&] { RendererGiydir(*kendi, M); });
        }
        for (const Ref<eng::MeshRenderer>& r :
             govde->GetComponentsInChildren<eng::MeshRenderer>()) {
            if (ZirhsizMi(*r) && r->gameObject()->name() != "Bicak") {
                Yoksay([&] { RendererGiydir(*r, M); });
            }
        }

        govde->object().AddComponent<RenkSoluk>();

        alt->SetParent(dusman->transform(), true);
        alt->SetPosition(alt->position() + eng::Vec3(0.0f, 1.0f, 0.0f));

        dusman->YasiyorMu = false;
        Ref<eng::ConstantForce> govdeKuvvet = govde->GetComponent<eng::ConstantForce>();
        if (govdeKuvvet) govdeKuvvet->SetForce(eng::Vec3(0.0f));
        dusman->DusmanOlum2();
        if (govdeKuvvet) govdeKuvvet->SetForce(eng::Vec3(0.0f));
        dusman->EklemBosalt();

        try {
            if (!govde->Find("LeftUpLeg") && !govde->Find("RightUpLeg")) {
                JoleOynat(govde->gameObject());
            }
        } catch (const std::exception& e) {
            eng::Log::Info(std::string("1  ") + e.what());
        }

        if (!bacakTasindi) govde->object().AddComponent<YukariOtele>();

        // The upper torso piece flies with the neck welded on, so the head stays on top.
        bool ustParcaVar = false;
        for (Transform* cocuk : govde->children()) {
            if (cocuk->object().GetComponent<eng::MeshRenderer>()) ustParcaVar = true;
        }
        if (ustParcaVar) {
            boyun->SetParent(govde, true);
            SceneObject& boyunObje = boyun->object();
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
                boyun->SetLocalPosition(eng::Vec3(0.0f, 1.4f, 0.0f));
                if (glm::distance(boyun->position(), govde->position()) > 1.5f) {
                    boyun->SetLocalPosition(eng::Vec3(0.0f, 0.7f, 0.0f));
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        eng::Log::Info(std::string("1  ") + e.what());
        return false;
    }
}

bool Kesilme::ElKolBacak(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Ref<SceneObject> KesilenObje) {
    Ref<RagdolKontrol> dusman;
    Ref<Transform> mesh;
    Ref<Transform> uzuv;
    eng::Vec3 R{0.0f};
    std::string meshAdi;
    try {
        dusman = KesilenObje->GetComponentInParent<RagdolKontrol>();
        if (!dusman) throw eng::MissingReference("RagdolKontrol");
        if (KesilenObje->name() == "Kesildi") {
            mesh = KesilenObje->transform();
            uzuv = mesh->parent();
            if (!uzuv) throw eng::MissingReference("Transform");
            // An earlier cut took child 1 away; the next carrier is a fresh empty child.
            SceneObject::Create("uretilenBos", uzuv);
        } else {
            mesh = KesilenObje->transform()->GetChild(0);
            uzuv = KesilenObje->transform();
        }
        R = uzuv->parent()->position();
        meshAdi = mesh->object().name();
    } catch (const std::exception&) {
        eng::Log::Info("BACAKK!!!");
        return false;
    }

    const eng::Plane bicak(a, b, c);
    Ref<Transform> yeni = GuvenliKes(mesh, bicak, uzuv, HataKaydi::Uzuv);
    if (BolmeBasarisiz(yeni)) return false;

    try {
        BilesenKaldir<eng::CapsuleCollider>(uzuv->object());
        std::shared_ptr<eng::Material> M = mesh->GetComponent<eng::MeshRenderer>()->material();

        Ref<Transform> tasiyici = uzuv->GetChild(1);
        SceneObject& tasiyiciObje = tasiyici->object();
        tasiyiciObje.SetName("KesilmisParca");
        tasiyiciObje.SetTag("Untagged");
        Yoksay([&] {
            if (Ref<eng::Body> govde = tasiyiciObje.GetComponent<eng::Body>()) {
                const eng::Vec3 onceki = dusman->cf->force();
                dusman->cf->SetForce(eng::Vec3(0.0f, onceki.y - 9.0f * govde->mass(), 0.0f));
            } else {
                tasiyiciObje.AddComponent<eng::Body>();
            }
        });
        TasiyiciyiSerbestBirak(*tasiyici);

        const bool kaynakYakin = bicak.GetSide(R);
        Ref<Transform> yakin = kaynakYakin ? mesh : yeni;
        Ref<Transform> uzak = kaynakYakin ? yeni : mesh;

        SceneObject& yakinObje = yakin->object();
        KonveksCarpistiriciEkle(yakinObje);
        if (yakinObje.tag() == "Toon") {
            yakinObje.GetComponent<eng::MeshRenderer>()->material()->SetName("Toon");
        }
        yakinObje.SetTag("VucutRigid");
        yakinObje.SetName("Kesildi");

        uzak->SetParent(tasiyici, true);
        uzak->object().SetTag("Untagged");
        try {
            KonveksCarpistiriciEkle(uzak->object());
        } catch (const std::exception&) {
            eng::Destroy(tasiyici->gameObject());
            return false;
        }

        Yoksay([&] {
            if (meshAdi == "sol_bacak_ust" || meshAdi == "sag_bacak_ust") {
                Ref<eng::CapsuleCollider> kapsul = tasiyici->GetComponent<eng::CapsuleCollider>();
                kapsul->SetHeight(kapsul->height() * 0.5f);
                kapsul->SetRadius(kapsul->radius() * 0.5f);
                uzak->GetComponent<eng::MeshCollider>()->SetEnabled(false);
            } else if (meshAdi == "sol_bacak_eklem" || meshAdi == "sag_bacak_eklem") {
                uzak->GetComponent<eng::MeshCollider>()->SetEnabled(false);
            } else {
                for (const Ref<eng::MeshCollider>& mc :
                     tasiyici->GetComponentsInChildren<eng::MeshCollider>()) {
                    mc->object().SetTag("Untagged");
                }
            }
        });

        Yoksay([&] { KendiMateryaliVeOlu(*yakinObje.GetComponent<eng::MeshRenderer>()); });

        Yoksay([&] {
            if (Ref<eng::MeshRenderer> kendi = tasiyici->GetComponent<eng::MeshRenderer>()) {
                RendererGiydir(*kendi, M);
            }
            for (const Ref<eng::MeshRenderer>& r :
                 tasiyici->GetComponentsInChildren<eng::MeshRenderer>()) {
                if (r->gameObject()->name() != "Bicak") RendererGiydir(*r, M);
            }
        });

        tasiyiciObje.AddComponent<RenkSoluk>();
        Yoksay([&] { JoleOynat(tasiyici->gameObject()); });

        if (tekAtma) {
            // The enemy is dead: nothing may treat it as alive any more.
            dusman->YasiyorMu = false;
            dusman->DusmanOlum2();
            dusman->EklemBosalt();
            Yoksay([&] {
                uzuv->GetComponent<eng::Body>()->AddForce(-kTekAtmaItme *
                                                          dusman->transform()->forward());
            });
        }
        return true;
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("Uzuv kesilemedi: ") + e.what());
        return false;
    }
}

}  // namespace game
