#include "content/screens/Screens.hpp"

#include <algorithm>

#include "content/screens/ScreenParts.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/device/SafeArea.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"

namespace content {

namespace {

// The epic products beyond the first six (those the shop unlocks by adverts) are earned
// through the reward bar.
void AssignRewardBarProducts(game::UIKontrol& ui, const std::vector<int>& levels) {
    if (!ui.barUrunList.empty()) return;
    const std::size_t n = levels.size();
    if (ui.epicUrunList.size() < n) {
        eng::Log::Warning("screens: the shop has " + std::to_string(ui.epicUrunList.size()) +
                          " epic products, the reward bar needs " + std::to_string(n) +
                          ": no reward bar");
        return;
    }
    const std::size_t first = ui.epicUrunList.size() >= 2 * n ? n : ui.epicUrunList.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        eng::Ref<game::Urun> urun = ui.epicUrunList[first + i];
        if (game::Urun* u = urun.get()) {
            u->acilacakLevel = levels[i];
            if (!u->barResim) u->barResim = u->resim;
        }
        ui.barUrunList.push_back(urun);
    }
}

}  // namespace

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

    AssignRewardBarProducts(*out.ui, settings.rewardBarLevels);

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
