#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/RoofScene.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/Types.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "sword/KatanaHareket.hpp"

namespace e2e {

// The playable roof on a headless host, with the gang standing still unless asked.
struct RoofFixture {
    eng::HeadlessHost host{1.0 / 60.0};
    content::RoofScene s;

    explicit RoofFixture(std::vector<eng::Vec3> feet, float wakeDelay = -1.0f) {
        content::RoofSceneOptions o;
        o.enemyFeet = std::move(feet);
        o.wakeDelay = wakeDelay;
        host.LoadScene([&] { s = content::BuildRoofScene(o); });
        host.RunSeconds(1.0);  // the camera settles, the ragdolls find their balance
    }

    eng::Vec2 Ekran(eng::Vec3 dunya) const {
        const eng::Vec3 p = s.rig.camera->WorldToScreenPoint(dunya);
        return {p.x, p.y};
    }
    eng::Ref<eng::Transform> Kemik(std::size_t dusman, const std::string& yol) const {
        return s.enemies[dusman]->transform()->Find(yol);
    }
    // A world point on the head, just below its middle: a stroke there severs the head.
    eng::Vec3 Boyun(std::size_t dusman) const {
        return Kemik(dusman, "GovdeVeUzuv/UstGovde/Neck/Head")->TransformPoint({0.0f, 0.06f, 0.0f});
    }
    eng::Vec3 Govde(std::size_t dusman) const {
        return Kemik(dusman, "GovdeVeUzuv")->TransformPoint({0.0f, 0.3f, 0.0f});
    }
    bool Yasiyor(std::size_t dusman) const { return s.enemies[dusman]->CompareTag("Rakip"); }
    int KesilebilirParca(std::size_t dusman) const {
        int n = 0;
        std::vector<eng::Transform*> yigin{s.enemies[dusman]->transform().get()};
        while (!yigin.empty()) {
            eng::Transform* t = yigin.back();
            yigin.pop_back();
            if (t->object().CompareTag("VucutRigid")) ++n;
            for (eng::Transform* c : t->children())
                yigin.push_back(c);
        }
        return n;
    }

    // Waits for the target selection to give the katana its move, then calls `adim` after each
    // frame until the katana has crossed to its second point.
    bool AtisiBitir(const std::function<void()>& adim = [] {}) {
        game::KatanaHareket& kt = *s.rig.katanaHareket;
        if (!host.RunUntil([&] { return kt.hareket && !kt.yeniHareketIzin; }, 120)) return false;
        return host.RunUntil(
            [&] {
                adim();
                return kt.sonAsama();
            },
            1200);
    }

    // Press at a, three held frames on the way to b, release at b.
    void Kaydir(eng::Vec2 a, eng::Vec2 b) {
        host.input().PressAt(a);
        host.input().NextFrame();
        for (int i = 1; i <= 3; ++i) {
            host.input().MoveTo(a + (b - a) * (static_cast<float>(i) / 3.0f));
            host.input().NextFrame();
        }
        host.input().ReleaseAt(b);
        host.input().NextFrame();
    }
    // A level stroke of `pixels` centred on a world point.
    void Kaydir(eng::Vec3 dunya, float pixels) {
        const eng::Vec2 m = Ekran(dunya);
        Kaydir(m - eng::Vec2(pixels * 0.5f, 0.0f), m + eng::Vec2(pixels * 0.5f, 0.0f));
    }
};

}  // namespace e2e
