#include "content/screens/Screens.hpp"

#include <algorithm>

#include "content/screens/ScreenParts.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/device/SafeArea.hpp"
#include "platform/device/Screen.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {

Screens BuildScreens() {
    return BuildScreens(ScreenSettings::Load());
}

Screens BuildScreens(const ScreenSettings& settings) {
    Screens out;
    // The controller scales its children itself, so the canvas keeps pixels as units.
    out.canvas = eng::Canvas::Create("UI");
    out.canvas->scaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    out.canvas->sortingOrder = 10;
    out.ui = out.canvas->gameObject()->AddComponent<game::UIKontrol>();
    out.ui->magazaAdresi = settings.storePage;
    out.ui->gizlilikAdresi = settings.privacyPolicy;

    // Device insets are pixels; the layout is in reference units of a 2160-unit-tall screen.
    const float perUnit = static_cast<float>(eng::Screen::height()) / out.ui->yuk;
    float top = settings.safeTop;
    float bottom = settings.safeBottom;
    if (auto insets = eng::SafeArea::insets()) {
        top = std::max(top, insets->top / perUnit);
        bottom = std::max(bottom, insets->bottom / perUnit);
    }

    ScreenBuild b{out.canvas->transform(), *out.ui, settings, top, bottom, out};
    BuildStartScreen(b);
    BuildWinScreen(b);
    BuildLoseScreen(b);
    BuildShopFrame(b);
    BuildRateUsWindow(b);
    BuildPrivacyNotice(b);

    if (game::LevelGosterge* lg = eng::FindObjectOfType<game::LevelGosterge>().get()) {
        lg->mevcutLevelText = out.levelText;
        lg->asamaBar = out.levelFill;
    }
    return out;
}

const std::vector<std::string>& PraiseWords() {
    static const std::vector<std::string> words{"Great!",   "Awesome!", "Perfect!", "Nice cut!",
                                                "Amazing!", "Brutal!",  "Slice!"};
    return words;
}

}  // namespace content
