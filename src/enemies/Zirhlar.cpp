/*
 * Draws at start which armour an enemy wears, and switches single pieces on and off. Start makes
 * one draw per body area; a successful draw goes through Tak, which activates the piece, tags the
 * body part it covers and records the piece in acikZirhlar. ZirhlariParcala later destroys what
 * that list holds.
 */
#include "enemies/Zirhlar.hpp"

#include "enemies/Zirh.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/SceneApi.hpp"

namespace game {

namespace {

// A chance in percent against a draw of 1 to 100: 0 never, 100 always.
bool Cikti(int oran) {
    // With oran 30, draws 1 to 30 pass and 31 to 100 fail.
    return oran >= eng::Random::Shared().Range(1, 101);
}

}  // namespace

void Zirhlar::Start() {
    ZirhlariAyarla();
}

void Zirhlar::Tak(const eng::Ref<eng::SceneObject>& zirh) {
    if (!zirh) {
        eng::Log::Warning("Zirhlar on '" + object().name() + "': an armour piece is missing");
        return;
    }
    ZirhAc(zirh);
    acikZirhlar.push_back(zirh);
}

void Zirhlar::ZirhlariAyarla() {
    if (Cikti(kafaZirhOrani)) Tak(kafaZirh);
    if (Cikti(gogusZirhOrani)) Tak(gogusZirh);
    // One draw decides for both shoulders, so the pair shares its result.
    if (Cikti(omuzZirhOrani)) {
        Tak(sagOmuzZirh);
        Tak(solOmuzZirh);
    }
    if (Cikti(bacakZirhOrani)) {
        Tak(sagBacakZirh);
        Tak(solBacakZirh);
    }
}

void Zirhlar::ZirhAc(const eng::Ref<eng::SceneObject>& zirh) {
    eng::SceneObject* z = zirh.get();
    if (z == nullptr) return;
    z->SetActive(true);
    eng::Ref<Zirh> parca = z->GetComponent<Zirh>();
    if (eng::SceneObject* ust = parca ? parca->zirhParent.get() : nullptr) {
        ust->SetTag(zirhParentTag);
    } else {
        eng::Log::Warning("Zirhlar: '" + z->name() + "' covers no body part");
    }
}

void Zirhlar::ZirhKapa(const eng::Ref<eng::SceneObject>& zirh) {
    eng::SceneObject* z = zirh.get();
    if (z == nullptr) return;
    z->SetActive(false);
    if (eng::Ref<Zirh> parca = z->GetComponent<Zirh>()) {
        if (eng::SceneObject* ust = parca->zirhParent.get()) ust->SetTag("VucutRigid");
    }
}

// Goes through the six piece fields, not acikZirhlar, so pieces that were not drawn are switched
// off as well.
void Zirhlar::ZirhlariKapa() {
    for (const eng::Ref<eng::SceneObject>* z :
         {&kafaZirh, &gogusZirh, &sagOmuzZirh, &solOmuzZirh, &sagBacakZirh, &solBacakZirh}) {
        ZirhKapa(*z);
    }
}

void Zirhlar::ZirhlariParcala() {
    for (const eng::Ref<eng::SceneObject>& z : acikZirhlar) {
        if (z) eng::Destroy(z);
    }
}

}  // namespace game
