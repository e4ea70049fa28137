#include "content/screens/Screens.hpp"

#include <algorithm>

#include "content/screens/ScreenArt.hpp"
#include "content/screens/ScreenParts.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/device/SafeArea.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/TumSilahlar.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"

namespace content {

namespace {

// Until the shop lists its epic products, the bar earns six weapons of its own, kept in a
// hidden holder under the shop panel; their stored state is keyed by the weapon's name as the
// shop's own products are, so nothing earned is lost when the shop takes over.
void StandInBarProducts(game::UIKontrol& ui, eng::Ref<eng::Transform> shopPanel, std::size_t n) {
    eng::Ref<eng::SceneObject> holder = eng::SceneObject::Create("BarUrunleri", shopPanel);
    holder->SetActive(false);
    const eng::Color colours[] = {{0.95f, 0.55f, 0.15f, 1.0f}, {0.45f, 0.85f, 1.0f, 1.0f},
                                  {0.95f, 0.85f, 0.30f, 1.0f}, {0.65f, 0.95f, 0.45f, 1.0f},
                                  {0.95f, 0.45f, 0.85f, 1.0f}, {0.85f, 0.90f, 1.0f, 1.0f}};
    for (std::size_t i = 0; i < n; ++i) {
        const auto silah = static_cast<game::TumSilahlar>(game::kSilahAdedi - n + i);
        eng::Ref<eng::SceneObject> o =
            eng::SceneObject::Create(game::SilahAdi(silah), holder->transform());
        eng::Ref<game::Urun> urun = o->AddComponent<game::Urun>();
        urun->silah = silah;
        urun->resim = art::BladeIcon(colours[i % 6]);
        ui.barUrunList.push_back(urun);
    }
}

// The epic products beyond the first six (those the shop unlocks by adverts) are earned
// through the reward bar.
void AssignRewardBarProducts(game::UIKontrol& ui, eng::Ref<eng::Transform> shopPanel,
                             const std::vector<int>& levels) {
    if (!ui.barUrunList.empty()) return;
    const std::size_t n = levels.size();
    if (ui.epicUrunList.size() < n) {
        eng::Log::Info("screens: the shop lists " + std::to_string(ui.epicUrunList.size()) +
                       " epic products; the reward bar earns weapons of its own");
        StandInBarProducts(ui, shopPanel, n);
    } else {
        const std::size_t first = ui.epicUrunList.size() >= 2 * n ? n : ui.epicUrunList.size() - n;
        for (std::size_t i = 0; i < n; ++i)
            ui.barUrunList.push_back(ui.epicUrunList[first + i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (game::Urun* u = ui.barUrunList[i].get()) {
            u->acilacakLevel = levels[i];
            if (!u->barResim) u->barResim = u->resim;
        }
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

    game::LevelGosterge* lg = eng::FindObjectOfType<game::LevelGosterge>().get();
    ScreenBuild b{out.canvas->transform(), *out.ui, settings, top, bottom, out};
    b.levelBar = lg == nullptr || !lg->mevcutLevelText;
    BuildStartScreen(b);
    BuildWinScreen(b);
    BuildLoseScreen(b);
    BuildShopFrame(b);
    BuildRateUsWindow(b);
    BuildPrivacyNotice(b);

    AssignRewardBarProducts(*out.ui, out.shopPanel->transform(), settings.rewardBarLevels);

    if (lg != nullptr && b.levelBar) {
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
