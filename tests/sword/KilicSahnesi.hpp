#pragma once

#include <memory>

#include "camera/KameraHareket.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/UIKontrol.hpp"

// The hand-held sword alone: a camera with the stage camera's slow-motion switch (one enemy
// near, so a press slows time), its first child carrying the sword controller, the sword and
// its centre under it, the blade and the marker under the sword.
struct KilicSahnesi {
    eng::HeadlessHost host{1.0 / 60.0};
    eng::Ref<eng::SceneObject> kamera;
    eng::Ref<game::KameraHareket> kh;
    eng::Ref<game::KilicKontrol> kk;
    eng::Ref<eng::SceneObject> kilic;
    eng::Ref<eng::SceneObject> merkez;
    eng::Ref<eng::SceneObject> bicak;
    eng::Ref<eng::SceneObject> isaret;

    explicit KilicSahnesi(float cap = 1.0f, float hassasiyet = 1.0f) {
        game::UIKontrol::ekranOrani = 1.0f;
        host.LoadScene([&] {
            kamera = eng::SceneObject::Create("Main Camera");
            kamera->SetTag(eng::Camera::kMainCameraTag);
            kamera->AddComponent<eng::Camera>();
            kh = kamera->AddComponent<game::KameraHareket>();
            kh->yakindakiler->push_back(eng::SceneObject::Create("yakinDusman"));
            eng::Ref<eng::SceneObject> el = eng::SceneObject::Create("El", kamera->transform());
            merkez = eng::SceneObject::Create("merkez", el->transform());
            merkez->transform()->SetLocalPosition(eng::Vec3(0.0f, -0.5f, 1.0f));
            kilic = eng::SceneObject::Create("kilic", el->transform());
            kilic->transform()->SetLocalPosition(eng::Vec3(0.0f, -0.5f, 1.0f));
            bicak = eng::SceneObject::Create("Bicak", kilic->transform());
            isaret = eng::SceneObject::Create("KesimYonu", kilic->transform());
            isaret->transform()->SetLocalPosition(eng::Vec3(0.0f, 0.3f, 1.0f));
            kk = el->AddComponent<game::KilicKontrol>();
            kk->kilic = kilic;
            kk->merkez = merkez;
            kk->kesimYonu = isaret;
            kk->kameraHareket = kh;
            kk->cap = cap;
            kk->hassasiyet = hassasiyet;
            kk->hareketHiz = 12.0f;
            kk->yukariCarpan = 1.0f;
            kk->asagiCarpan = 1.0f;
        });
        host.RunFrames(2);
    }
    ~KilicSahnesi() { game::UIKontrol::ekranOrani = 1.0f; }

    eng::Vec3 Merkez() const { return merkez->transform()->localPosition(); }
    eng::Vec3 Isaret() const { return isaret->transform()->localPosition(); }

    // Press at a, drag through each point (one frame each), keep holding.
    void Bas(eng::Vec2 a) {
        host.input().PressAt(a);
        host.input().NextFrame();
        host.RunFrames(1);
    }
    void Cek(eng::Vec2 b) {
        host.input().MoveTo(b);
        host.input().NextFrame();
        host.RunFrames(1);
    }
    void Birak(eng::Vec2 b) {
        host.input().ReleaseAt(b);
        host.input().NextFrame();
        host.RunFrames(1);
    }
};
