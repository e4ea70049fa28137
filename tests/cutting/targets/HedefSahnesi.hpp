/*
 * Builds the playable roof on a headless host and plays strokes on it through the input, as a
 * player would. The constructor clears the cutting statics, loads the scene and lets it run for a
 * second. A test then calls Kaydir to swipe and wait for the wedge, SecimBekle to wait until the
 * wedge goes off, and UcusBitir to wait for the katana's last stage. The order matters, since each
 * wait builds on the state the one before it left. The lists and flags of MeshKontrol and Kesilme
 * are static and outlive a scene, so every fixture starts by resetting them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "content/scenes/RoofScene.hpp"
#include "cutting/Kesilme.hpp"
#include "cutting/MeshKontrol.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/math/Types.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Text.hpp"
#include "sword/KatanaHareket.hpp"

namespace hedeftest {

// The playable roof with its gang standing still; strokes go through the real katana and wedge.
struct HedefSahnesi {
    eng::HeadlessHost host{1.0 / 60.0};
    content::RoofScene s;

    // kur runs inside the scene load but after s is filled, so it can add objects and already use
    // the accessors. What it adds goes through the settling second with the rest of the scene.
    explicit HedefSahnesi(std::vector<eng::Vec3> ayaklar,
                          std::function<void(HedefSahnesi&)> kur = {}) {
        // Has to come before the load: the statics may still hold objects of the previous test's
        // scene, and clearing them later would also wipe what the build itself sets.
        StatikleriSifirla();
        content::RoofSceneOptions o;
        o.enemyFeet = std::move(ayaklar);
        o.wakeDelay = -1.0f;
        host.LoadScene([&] {
            s = content::BuildRoofScene(o);
            if (kur) kur(*this);
        });
        host.RunSeconds(1.0);  // the camera settles, the ragdolls find their balance
    }
    // The constructor resets this too, but that helps only tests that use this fixture.
    ~HedefSahnesi() { game::Kesilme::tekAtma = false; }

    static void StatikleriSifirla() {
        using game::MeshKontrol;
        MeshKontrol::bunlarKesilecek.clear();
        MeshKontrol::bunlarParcalanacak.clear();
        MeshKontrol::etkilesimObjeler.clear();
        MeshKontrol::patlayacakVaril = nullptr;
        MeshKontrol::buZirhiParcala = nullptr;
        MeshKontrol::zirhVarMi = false;
        MeshKontrol::engelVarMi = false;
        game::Kesilme::tekAtma = false;
    }

    game::MeshKontrol& mk() { return *s.rig.meshKontrol; }
    game::KatanaHareket& kt() { return *s.rig.katanaHareket; }
    eng::Vec3 Kamera() const { return s.rig.kamera->transform()->position(); }
    eng::Vec2 Ekran(eng::Vec3 dunya) const {
        const eng::Vec3 p = s.rig.camera->WorldToScreenPoint(dunya);
        return {p.x, p.y};
    }

    // A bone of an enemy, by name, anywhere in its hierarchy.
    eng::Ref<eng::SceneObject> Parca(std::size_t dusman, const std::string& ad) const {
        // Depth first with an explicit stack, starting at the enemy's root, which can match too.
        // The last child is visited first, which matters only if two bones share a name. No match
        // gives an empty Ref.
        std::vector<eng::Transform*> yigin{s.enemies[dusman]->transform().get()};
        while (!yigin.empty()) {
            eng::Transform* t = yigin.back();
            yigin.pop_back();
            if (t->object().name() == ad) return t->gameObject();
            for (eng::Transform* c : t->children())
                yigin.push_back(c);
        }
        return {};
    }

    // Presses at a, drags to b, lets go (both seen on screen), then waits until the wedge
    // has been on for a few physics steps.
    void Kaydir(eng::Vec3 a, eng::Vec3 b) {
        host.input().PressAt(Ekran(a));
        host.input().NextFrame();
        // The input is advanced after each event, so press, drag and release fall into separate
        // input frames. b is projected anew for each event.
        host.input().MoveTo(Ekran(b));
        host.input().NextFrame();
        host.input().ReleaseAt(Ekran(b));
        host.input().NextFrame();
        ASSERT_TRUE(host.RunUntil([&] { return s.rig.kama->activeSelf(); }, 10));
        host.RunFrames(3);
    }
    // Until the wedge goes off: the selection has run, the flight has not started.
    void SecimBekle() {
        // Call it after Kaydir: the condition also holds when no stroke has been made.
        ASSERT_TRUE(host.RunUntil([&] { return !s.rig.kama->activeSelf(); }, 30));
    }
    void UcusBitir() {
        ASSERT_TRUE(host.RunUntil([&] { return kt().sonAsama(); }, 1200));
    }

    std::vector<std::string> Adlar(const std::vector<eng::Ref<eng::SceneObject>>& liste) const {
        std::vector<std::string> adlar;
        // An empty entry gets a placeholder, so the names keep the length and order of the list.
        for (const auto& o : liste)
            adlar.push_back(o ? o->name() : "<yok>");
        return adlar;
    }
    int AdlaSay(const std::string& onEk) const {
        int n = 0;
        for (const auto& o : eng::Engine::Current().scene().objects()) {
            // rfind from position 0 matches prefixes only: "panel_kesim" does not count the object
            // "panel" itself. Objects already marked for destruction are still listed by the
            // scene, so they are skipped.
            if (!o->IsMarkedForDestroy() && o->name().rfind(onEk, 0) == 0) ++n;
        }
        return n;
    }
    int KesikSayisi() const { return AdlaSay("KesilmisParca"); }
    std::string Kelime() const { return s.bonusText->GetComponent<eng::Text>()->text; }

    static eng::Ref<eng::SceneObject> Kutu(const std::string& ad, const std::string& etiket,
                                           eng::Vec3 konum, eng::Vec3 boyut, bool govdeli = false) {
        eng::Ref<eng::SceneObject> o = eng::SceneObject::Create(ad);
        o->SetTag(etiket);
        o->transform()->SetPosition(konum);
        // Collider and mesh share one size, so what the wedge touches is also what gets sliced.
        o->AddComponent<eng::BoxCollider>()->SetSize(boyut);
        o->AddComponent<eng::MeshFilter>()->SetSharedMesh(content::MeshShapes::Box(boyut));
        o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<eng::Material>(ad, eng::Color(0.6f, 0.5f, 0.3f, 1.0f)));
        // With gravity off the box stays where it was put although it has a body.
        if (govdeli) o->AddComponent<eng::Body>()->SetUseGravity(false);
        return o;
    }
};

}  // namespace hedeftest
