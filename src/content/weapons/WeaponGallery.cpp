/*
 * Builds a scene that shows each weapon in a grid cell with its title below. It loads the meshes
 * and the catalogue, sets up a camera, then gives each weapon a holder object that places and
 * scales it and a canvas label that is positioned through the camera. The camera therefore has to
 * be placed and configured before the loop.
 */
#include "content/weapons/WeaponGallery.hpp"

#include "content/weapons/WeaponCatalogue.hpp"
#include "content/weapons/WeaponPose.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

using eng::Vec2;
using eng::Vec3;

void BuildWeaponGallery() {
    constexpr int kColumns = 4;
    constexpr float kCellX = 1.05f, kCellY = 1.2f;
    const WeaponSet set = WeaponSet::Build();
    const WeaponCatalogue catalogue = WeaponCatalogue::Load();

    auto eye = eng::SceneObject::Create("Main Camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->transform()->SetPosition(Vec3(0.0f, 0.0f, -12.5f));
    auto camera = eye->AddComponent<eng::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = eng::Color(0.16f, 0.2f, 0.32f, 1.0f);
    eng::RenderSettings::Current().fog = false;

    auto canvas = eng::Canvas::Create("Gallery labels");
    // Rounds up so that a part-filled last row counts: 27 weapons in 4 columns give 30 / 4 = 7
    // rows.
    const int rows = (game::kSilahAdedi + kColumns - 1) / kColumns;
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto w = static_cast<game::TumSilahlar>(i);
        // Centres the grid on the origin, with the first weapon at the top left. The columns run
        // from x = -1.575 to 1.575, and seven rows run from y = 3.6 down to -3.6.
        const float x = (static_cast<float>(i % kColumns) - 0.5f * (kColumns - 1)) * kCellX;
        const float y = (0.5f * (rows - 1) - static_cast<float>(i / kColumns)) * kCellY;
        auto holder = eng::SceneObject::Create(std::string("Cell ") + game::SilahAdi(w));
        auto o = BuildWeaponObject(set, w, holder->transform());
        const PictureFrame f = FrameOf(*set.mesh(w), PicturePose());
        // Scales by the longer half-side of the posed weapon, so that side becomes 0.84 units in
        // full and long and short weapons fill their cells alike.
        const float fit = 0.42f / std::max(f.halfSize.x, f.halfSize.y);
        holder->transform()->SetPosition(Vec3(x, y + 0.08f, 0.0f));
        holder->transform()->SetLocalScale(Vec3(fit));
        o->transform()->SetLocalRotation(PicturePose());
        // Moves the picture's centre onto the holder's origin. The offset stays in unscaled units
        // because the holder's scale applies to it as well.
        o->transform()->SetLocalPosition(-Vec3(f.center, 0.0f));

        auto label = eng::RectTransform::Create(game::SilahAdi(w), canvas->transform());
        const Vec3 s = camera->WorldToScreenPoint(Vec3(x, y - 0.5f, 0.0f));
        label->SetAnchors(Vec2(0.0f), Vec2(0.0f));
        label->SetSizeDelta(Vec2(480.0f, 60.0f));
        // The anchors are at the canvas corner, so the position counts from there. Dividing by the
        // scale factor turns screen pixels into canvas units.
        label->SetAnchoredPosition(Vec2(s.x, s.y) / canvas->scaleFactor());
        auto text = label->gameObject()->AddComponent<eng::Text>();
        text->text = catalogue.Title(w);
        text->fontSize = 44.0f;
        text->alignment = eng::TextAnchor::MiddleCenter;
        text->color = eng::Color(1.0f, 1.0f, 1.0f, 0.85f);
    }
}

}  // namespace content
