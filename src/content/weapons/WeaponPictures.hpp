#pragma once

#include <array>
#include <deque>
#include <memory>

#include "content/weapons/WeaponRack.hpp"
#include "platform/scene/Component.hpp"
#include "ui/TumSilahlar.hpp"

namespace eng {
class Camera;
class Sprite;
}  // namespace eng

namespace content {

// Each weapon's picture (shop buttons, preview, reward-bar icon) drawn from its own model, so a
// picture can never drift from its model. A studio far below the scene holds one posed copy of
// every model and a camera that draws only offscreen; the pictures are sprites that exist from
// the start (transparent) and are filled in over the frames after the first one (which stays as
// quick as a scene without pictures): one per frame, more while the frame's time budget lasts,
// the ones asked for first (the weapon in use) before the rest. Without a GPU (headless) they
// stay transparent.
class WeaponPictures : public eng::Component {
public:
    static constexpr int kSize = 256;         // picture pixels per side
    static constexpr int kSupersample = 2;    // drawn at twice the size, averaged down
    static constexpr double kBudgetMs = 4.0;  // drawing time per frame, after the first picture
    static constexpr float kOutlineWidth = 11.0f;

    static eng::Ref<WeaponPictures> Create(const WeaponSet& set);

    const std::shared_ptr<eng::Sprite>& picture(game::TumSilahlar weapon) const {
        return pictures_[static_cast<std::size_t>(weapon)];
    }
    // Moves the weapon to the front of the pictures still to draw.
    void DrawFirst(game::TumSilahlar weapon);
    bool done() const { return pending_.empty(); }
    int drawnCount() const { return drawn_; }
    // Draws every remaining picture now; false when there is nothing to draw with.
    bool DrawAll();

    void Update() override;

private:
    bool DrawOne(game::TumSilahlar weapon);

    std::array<std::shared_ptr<eng::Sprite>, game::kSilahAdedi> pictures_;
    std::array<eng::Ref<eng::SceneObject>, game::kSilahAdedi> models_;
    eng::Ref<eng::Camera> camera_;
    std::deque<game::TumSilahlar> pending_;
    std::vector<std::uint8_t> pixels_;
    int drawn_ = 0;
    bool noGpuLogged_ = false;
    bool firstFrameSeen_ = false;
};

}  // namespace content
