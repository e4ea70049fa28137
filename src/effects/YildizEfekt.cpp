/*
 * Enabling starts a sequence that makes miktar stars, beklemeSure seconds apart. Each star then
 * runs its own flight sequence, which moves, turns and fades it and at the end replaces it with a
 * new one, so the effect goes on until it is disabled. The list holds the stars in flight, so that
 * OnDisable can clear them away.
 */
#include "effects/YildizEfekt.hpp"

#include <algorithm>

#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"

namespace game {

void YildizEfekt::OnEnable() {
    uretim_ = StartSequence(Uretim());
}

void YildizEfekt::OnDisable() {
    // Disabling the component alone would leave its sequences running.
    StopAllSequences();
    uretim_ = {};
    // The stopped flights can no longer remove their own stars, so they are destroyed here.
    for (eng::Ref<eng::SceneObject>& yildiz : liste) {
        if (yildiz) eng::Destroy(yildiz);
    }
    liste.clear();
}

eng::Sequence YildizEfekt::Uretim() {
    for (int k = 0; k < miktar; ++k) {
        EfektUret();
        co_await eng::WaitSeconds{beklemeSure};
    }
}

void YildizEfekt::EfektUret() {
    if (!urunSablon.valid()) return;
    eng::Random& rnd = eng::Random::Shared();
    eng::Ref<eng::SceneObject> yildiz = eng::Instantiate(urunSablon, transform());
    const float r1 = rnd.Range(-1.0f, 1.0f);
    const float r2 = rnd.Range(-1.0f, 1.0f);
    eng::Ref<eng::Transform> t = yildiz->transform();
    // The offsets follow the object's own right and up axes, so the spawn area turns with it and
    // reaches uretimGenislik to either side.
    t->SetPosition(transform()->position() + r1 * uretimGenislik.x * transform()->right() +
                   r2 * uretimGenislik.y * transform()->up());
    const float s = rnd.Range(-scaleFark, scaleFark);
    t->SetLocalScale(t->localScale() + eng::Vec3(s));
    liste.push_back(yildiz);
    StartSequence(Ucus(yildiz));
}

eng::Sequence YildizEfekt::Ucus(eng::Ref<eng::SceneObject> yildiz) {
    eng::Random& rnd = eng::Random::Shared();
    const eng::Vec3 fark = yildiz->transform()->position() - transform()->position();
    // The direction is fixed at the start: the star flies straight away from the centre even if
    // the effect moves later.
    const eng::Vec3 yon = eng::math::Normalized(fark);
    const float baslangic = eng::Time::time();
    const float hiz = rnd.Range(minHiz, maxHiz);
    const float donus = static_cast<float>(rnd.Range(-50, 50));
    while (eng::Time::time() - baslangic < hayatSuresi) {
        eng::SceneObject* y = yildiz.get();
        if (!y) co_return;  // destroyed with the effect's stars
        const float dt = eng::Time::deltaTime();
        eng::Ref<eng::Transform> t = y->transform();
        t->SetPosition(t->position() + yon * dt * hiz);
        eng::Vec3 aci = t->localEulerAngles();
        aci.z += donus * dt;
        t->SetLocalEulerAngles(aci);
        // Growth and shrinkage take half the life each. With hayatSuresi 2 and buyumeHizi 0.5 the
        // scale gains about 0.5 in the first second and loses it in the next, while the alpha
        // falls by 1 per second.
        if (eng::Time::time() - baslangic < hayatSuresi * 0.5f) {
            t->SetLocalScale(t->localScale() + eng::Vec3(buyumeHizi * dt));
        } else {
            t->SetLocalScale(t->localScale() - eng::Vec3(buyumeHizi * dt));
            if (eng::Ref<eng::Image> resim = y->GetComponent<eng::Image>()) {
                resim->color.w -= dt;
            }
        }
        co_await eng::EndOfFrame{};
    }
    liste.erase(std::remove(liste.begin(), liste.end(), yildiz), liste.end());
    if (yildiz) eng::Destroy(yildiz);
    // Each finished flight brings in one successor, which keeps the number of stars steady after
    // Uretim has ended.
    EfektUret();
}

}  // namespace game
