#pragma once

#include "content/screens/ScreenSettings.hpp"
#include "content/screens/Screens.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Transform.hpp"

namespace game {
class UIKontrol;
}

namespace content {

// What each screen's builder needs: the canvas root, the controller to wire and the settings.
struct ScreenBuild {
    eng::Ref<eng::Transform> root;
    game::UIKontrol& ui;
    const ScreenSettings& settings;
    float safeTop;     // reference units kept free at the top
    float safeBottom;  // and at the bottom
    Screens& out;
    bool levelBar = true;  // false when the scene's progress bar brings its own widgets
};

// Anchors in the canvas.
inline constexpr eng::Vec2 kTop{0.5f, 1.0f};
inline constexpr eng::Vec2 kBottom{0.5f, 0.0f};
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr eng::Vec2 kBottomLeft{0.0f, 0.0f};

// Colours shared by the screens.
namespace palette {
inline constexpr eng::Color kGreen{0.30f, 0.82f, 0.22f, 1.0f};
inline constexpr eng::Color kGreenLip{0.12f, 0.50f, 0.10f, 1.0f};
inline constexpr eng::Color kOrange{1.0f, 0.60f, 0.10f, 1.0f};
inline constexpr eng::Color kOrangeLip{0.72f, 0.32f, 0.04f, 1.0f};
inline constexpr eng::Color kBlue{0.22f, 0.58f, 1.0f, 1.0f};
inline constexpr eng::Color kBlueLip{0.08f, 0.28f, 0.66f, 1.0f};
inline constexpr eng::Color kYellow{1.0f, 0.82f, 0.18f, 1.0f};
inline constexpr eng::Color kRed{0.93f, 0.24f, 0.28f, 1.0f};
inline constexpr eng::Color kNavy{0.10f, 0.11f, 0.24f, 1.0f};
inline constexpr eng::Color kInk{0.08f, 0.06f, 0.16f, 1.0f};
inline constexpr eng::Color kCream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr eng::Color kDim{0.03f, 0.02f, 0.10f, 0.62f};
}  // namespace palette

void BuildStartScreen(ScreenBuild& b);
void BuildWinScreen(ScreenBuild& b);
void BuildLoseScreen(ScreenBuild& b);
void BuildShopFrame(ScreenBuild& b);
void BuildRateUsWindow(ScreenBuild& b);
void BuildPrivacyNotice(ScreenBuild& b);

}  // namespace content
