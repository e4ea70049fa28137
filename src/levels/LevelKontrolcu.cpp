/*
 * Generates a random level under this object when it awakes. Awake checks the two markers and the
 * templates, then brackets BolumUret with the start and end stops, so camPosList runs from start
 * through the buildings to the end. BolumUret places the buildings and calls DusmanYerlestir for
 * their enemies, which counts each one in dusmanAdet; that count then drives the top-up to
 * dusmanAltSinir.
 */
#include "levels/LevelKontrolcu.hpp"

#include <string>

#include "core/GameControl.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

namespace {

// Gives an empty reference when the child does not exist, so callers can test the result instead
// of the transform.
eng::Ref<eng::SceneObject> Cocuk(const eng::Transform& t, int i) {
    eng::Ref<eng::Transform> c = t.GetChild(i);
    return c ? c->gameObject() : eng::Ref<eng::SceneObject>();
}

}  // namespace

void LevelKontrolcu::Awake() {
    if (dusmanAdet != 0) return;
    eng::Transform& t = object().transformRef();
    eng::Ref<eng::SceneObject> baslangic = Cocuk(t, 0);
    eng::Ref<eng::SceneObject> bitis = Cocuk(t, 1);
    if (!baslangic || !bitis || binaSablonList.empty()) {
        eng::Log::Warning("LevelKontrolcu: generation skipped: markers or templates missing");
        return;
    }
    // Must come before BolumUret, which appends the building stops. A marker without a child adds
    // an empty entry here.
    camPosList.push_back(Cocuk(baslangic->transformRef(), 0));
    BolumUret();
    camPosList.push_back(Cocuk(bitis->transformRef(), 0));
}

bool LevelKontrolcu::DusmanYerlestir(eng::Ref<eng::SceneObject> bina) {
    eng::Random& r = eng::Random::Shared();
    eng::Ref<eng::SceneObject> durak = Cocuk(bina->transformRef(), 0);
    eng::Ref<eng::SceneObject> yer = Cocuk(bina->transformRef(), 1);
    if (!durak || !yer) {
        eng::Log::Warning("LevelKontrolcu: enemy skipped: building '" + bina->name() +
                          "' lacks its stop or its enemy place");
        return false;
    }
    // The upper bound is exclusive: dx is -4 to 4 and dz is -4 to -1, so an enemy is always
    // shifted towards lower z from the enemy place.
    const int dx = r.Range(-4, 5);
    const int dz = r.Range(-4, 0);
    eng::Ref<eng::SceneObject> dusman =
        eng::Instantiate(dusmanSablon,
                         yer->transform()->position() +
                             eng::Vec3(static_cast<float>(dx), 0.0f, static_cast<float>(dz)),
                         eng::math::Euler(0.0f, 180.0f, 0.0f));
    dusman->transform()->SetParent(bina->transform());
    // Done after parenting, so the enemy ends up facing the building's camera stop whatever
    // rotation it was spawned with.
    dusman->transform()->LookAt(durak->transformRef());
    dusmanAdet += 1;
    return true;
}

void LevelKontrolcu::BolumUret() {
    eng::Random& r = eng::Random::Shared();
    const int a = r.Range(2, 5);
    eng::Transform& t = object().transformRef();
    // Both markers are used here without a test; Awake has checked them, and another caller must
    // make sure they exist.
    const eng::Vec3 s = t.GetChild(0)->position();
    const eng::Vec3 e = t.GetChild(1)->position();
    // The game controller's minimum replaces the one set on this component; without a controller
    // the component's own value stands.
    if (GameControl* gc = GameControl::gc.get()) dusmanAltSinir = gc->dusmanAltSinir;
    const eng::Vec2 m((s.x + e.x) / 2.0f, (s.y + e.y) / 2.0f);
    const float adim = (s.z + e.z) / 2.0f / static_cast<float>(a + 1);

    for (int n = 0; n < a; ++n) {
        const int b = r.Range(0, static_cast<int>(binaSablonList.size()));
        const float z0 = t.GetChild(0)->localPosition().z;
        const int dy = r.Range(-20, 100);
        // A coin toss picks the side, then the distance: -60 to -31 or 30 to 59. No building lands
        // within 30 units of the middle line in x.
        const int dx = r.Range(0, 2) != 0 ? r.Range(-60, -30) : r.Range(30, 60);
        const eng::Prefab& sablon = binaSablonList[static_cast<std::size_t>(b)];
        eng::Ref<eng::SceneObject> bina =
            eng::Instantiate(sablon,
                             eng::Vec3(m.x + static_cast<float>(dx), m.y + static_cast<float>(dy),
                                       z0 + adim * static_cast<float>(n + 1) * 12.0f),
                             eng::math::Euler(-90.0f, 90.0f, 0.0f), transform());
        bina->SetName(sablon.name() + std::to_string(n));
        camPosList.push_back(Cocuk(bina->transformRef(), 0));
        const int k = r.Range(1, 4);
        for (int i = 0; i < k; ++i) {
            // A failure means the building lacks a stop or an enemy place, so further tries on it
            // would fail too.
            if (!DusmanYerlestir(bina)) break;
        }
        // Only the second template in the list can get a wall, and then in half of the cases. It
        // stands midway between stop and enemy place in x and z, at the enemy place's height: stop
        // (0, 5, 0) and place (10, 2, 20) give (5, 2, 10).
        if (b == 1 && r.Range(0, 2) == 0) {
            eng::Ref<eng::SceneObject> ilk = Cocuk(bina->transformRef(), 0);
            eng::Ref<eng::SceneObject> ikinci = Cocuk(bina->transformRef(), 1);
            if (ilk && ikinci) {
                const eng::Vec3 p1 = ilk->transform()->position();
                const eng::Vec3 p2 = ikinci->transform()->position();
                eng::Ref<eng::SceneObject> duvar = eng::Instantiate(
                    duvarSablon, eng::Vec3((p1.x + p2.x) / 2.0f, p2.y, (p1.z + p2.z) / 2.0f),
                    eng::kIdentity);
                duvar->transform()->SetParent(bina->transform());
            }
        }
        binalar.push_back(bina);
    }
    // At least two buildings exist by now, so the draw has a valid range. Extra enemies go to
    // random buildings, which may therefore hold more than the three drawn at first.
    while (dusmanAdet < dusmanAltSinir) {
        const int i = r.Range(0, static_cast<int>(binalar.size()));
        // A building without places would never reach the minimum.
        if (!DusmanYerlestir(binalar[static_cast<std::size_t>(i)])) break;
    }
}

}  // namespace game
