/*
 * Cuts whatever stays inside the hand-held blade, using a plane taken from the blade's own axes.
 * Update decides once a frame whether cutting is allowed, and OnTriggerStay reads that flag before
 * passing the touched object on by its tag. Body parts go to Kes and from there to Kesilme, while
 * panels go to KupKes and the slicer. Both get their plane points from BicakNoktalari, and without
 * a blade neither cuts. Box slices are also spaced out by a timer that runs in real time.
 */
#include "cutting/KesimTrig.hpp"

#include "camera/KameraHareket.hpp"
#include "core/GameControl.hpp"
#include "core/UzantiMetotlar.hpp"
#include "cutting/Kesilme.hpp"
#include "enemies/VarilBomba.hpp"
#include "enemies/Zirh.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "sword/KilicKontrol.hpp"

namespace game {

std::array<std::shared_ptr<eng::Material>, 2> KesimTrig::kupMaterials;

namespace {

const char* const kKesmediMesaji = "Kesmedi  +  HATA KAYNAGI BULUNACAK";

}  // namespace

void KesimTrig::Start() {
    // The array is static, so the instance that starts last supplies the materials for box slices
    // made by all instances.
    kupMaterials = {kupDisMaterial, kupIcMaterial};
    zamanlayici = 0.0f;
}

void KesimTrig::Update() {
    zamanlayici += eng::Time::unscaledDeltaTime();
    const KameraHareket* kh = KameraHareket::kh.get();
    // Without a camera mover the camera counts as standing still, so cutting stays allowed.
    const bool yeniMekan = kh && kh->yeniMekan;
    kesilebilir = enabled() && eng::Input::PointerHeld() && !yeniMekan;
}

void KesimTrig::OnDisable() {
    // Trigger calls still arrive while disabled: nothing may be cut then.
    kesilebilir = false;
}

void KesimTrig::OnTriggerStay(eng::Ref<eng::Collider> other) {
    if (!kesilebilir || !other) return;
    eng::SceneObject& obje = other->object();
    // In this order, so that an armour piece broken here is cut in the same step.
    if (obje.CompareTag("Zirh")) {
        if (Zirh* zirh = obje.GetComponentInChildren<Zirh>().get()) zirh->ZirhiParcala();
        obje.SetTag("VucutRigid");
    }
    if (obje.CompareTag("VucutRigid")) Kes(obje.transform());
    if (obje.CompareTag("KesimPaneli")) KupKes(obje.transform());
    if (obje.CompareTag("Varil")) {
        if (VarilBomba* varil = obje.GetComponent<VarilBomba>().get()) varil->Patlat();
    }
}

eng::Ref<eng::Transform> KesimTrig::Bicak() const {
    const KilicKontrol* kk = kilicKontrol.get();
    const eng::SceneObject* isaret = kk ? kk->kesimYonu.get() : nullptr;
    if (!isaret) return {};
    const eng::Ref<eng::Transform> ust = isaret->transform()->parent();
    return ust ? ust->GetChild(0) : eng::Ref<eng::Transform>();
}

bool KesimTrig::BicakNoktalari(eng::Vec3& a, eng::Vec3& b, eng::Vec3& c) const {
    const eng::Transform* bicak = Bicak().get();
    if (!bicak) return false;
    const eng::Vec3 P = bicak->position();
    const eng::Vec3 F = bicak->forward();
    const eng::Vec3 U = bicak->up();
    // The three points span the blade's forward and up axes, so the plane's normal lies along its
    // right axis. With P = (0, 1, 0), F = (0, 0, 1) and U = (0, 1, 0) they are (0, 1, 1), (0, 1,
    // -1) and (0, 0, 0), which gives the plane x = 0.
    a = P + F;
    b = P - F;
    c = P - U;
    return true;
}

void KesimTrig::Kes(eng::Ref<eng::Transform> carpisan) {
    eng::Vec3 a, b, c;
    eng::Transform* parca = carpisan.get();
    if (!parca || !BicakNoktalari(a, b, c)) {
        eng::Log::Info(kKesmediMesaji);
        return;
    }
    // Read before the cut, so the effect appears where the part was struck, whatever the severing
    // does to the part.
    const eng::Vec3 yer = parca->position();
    bool kesti = false;
    try {
        kesti = Kesilme::KesmeVoid(a, b, c, parca->gameObject());
    } catch (const eng::MissingReference& e) {
        // A model part the severing cannot read: logged, and the blade goes on.
        eng::Log::Info(std::string(kKesmediMesaji) + " (" + e.what() + ")");
        return;
    }
    if (kesti && npcKesmeEfektSablon.valid()) UzantiMetotlar::ObjeUret(npcKesmeEfektSablon, yer);
}

void KesimTrig::KupKes(eng::Ref<eng::Transform> kesilecek) {
    if (zamanlayici < kKupAraligi) return;
    // The wait restarts before the checks below, so a touch that ends in no slice also uses up the
    // 0.1 seconds.
    zamanlayici = 0.0f;

    eng::Transform* kutu = kesilecek.get();
    eng::Vec3 a, b, c;
    if (!kutu || !BicakNoktalari(a, b, c)) return;
    eng::SceneObject& obje = kutu->object();
    // The slicer needs both to read and dress the box; without them there is nothing to slice.
    if (!obje.GetComponent<eng::MeshFilter>() || !obje.GetComponent<eng::MeshRenderer>()) return;

    const eng::Ref<eng::Transform> parca = KesmeAlgoritmalari::KupKes(
        eng::Ref<eng::SceneObject>(&obje), eng::Plane(a, b, c), kupMaterials);

    // The follow-up stops at the first thing missing.
    eng::Body* govde = obje.GetComponent<eng::Body>().get();
    const eng::Ref<eng::Camera> kamera = eng::Camera::main();
    if (!govde || !kamera) return;
    govde->AddForce(kKupItme * kamera->transform()->forward());

    eng::Transform* yeni = parca.get();
    if (!yeni) return;  // the plane missed: pushed only
    // The new piece carries the panel tag too, so a later touch can slice it again.
    yeni->object().SetTag("KesimPaneli");

    const GameControl* gc = GameControl::gc.get();
    if (!gc) return;
    UzantiMetotlar::AnimasyonEkleveBaslat(yeni->gameObject(), gc->jellyBlokKlip);

    eng::Body* yeniGovde = yeni->object().GetComponent<eng::Body>().get();
    if (!yeniGovde) return;
    govde->SetMass(kKupKutlesi);
    yeniGovde->SetMass(kKupKutlesi);

    // Both halves are given a lifetime only here, after a real slice in which each half turned out
    // to have a body.
    eng::Destroy(eng::Ref<eng::SceneObject>(&obje), kKupOmru);
    eng::Destroy(yeni->gameObject(), kKupOmru);
}

}  // namespace game
