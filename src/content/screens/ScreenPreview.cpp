/*
 * Builds a scene holding the screens and brings the controller into one requested state.
 * BuildScreenPreviewScene creates the roof, the level counter and the screens before the preview
 * component, whose Start finds the controller through the static UIKontrol::ui. For win and lose,
 * Start also speeds up the global clock, and Update sets it back to 1 once Settled sees the
 * closing button appear.
 */
#include "content/screens/ScreenPreview.hpp"

#include <algorithm>

#include "content/scenes/RoofScene.hpp"
#include "content/screens/Screens.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

constexpr float kFast = 6.0f;

// A null reference counts as inactive, so Settled keeps waiting if the object was never assigned.
bool Active(const eng::Ref<eng::SceneObject>& o) {
    return o && o->activeSelf();
}

void Hide(const eng::Ref<eng::SceneObject>& o) {
    if (o) o->SetActive(false);
}

}  // namespace

const std::vector<std::string>& ScreenPreview::Names() {
    static const std::vector<std::string> names{"start", "win",    "lose",
                                                "shop",  "rateus", "privacy"};
    return names;
}

bool ScreenPreview::IsName(const std::string& name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

void ScreenPreview::Start() {
    game::UIKontrol* ui = game::UIKontrol::ui.get();
    if (!ui) return;
    // Whatever window the stored state opened, the preview shows the one asked for.
    Hide(ui->gdprEkran);
    Hide(ui->rateUsObje);
    Hide(ui->butonBloklayici);
    ui->pencereAcik = false;
    // A name without a branch here, "start" among them, simply leaves the start screen with its
    // windows closed.
    if (ekran == "privacy") {
        ui->GDPR_Ac();
    } else if (ekran == "rateus") {
        // Opens the window by setting the same three things that were cleared above.
        ui->rateUsObje->SetActive(true);
        ui->butonBloklayici->SetActive(true);
        ui->pencereAcik = true;
        ui->YildizBas(4);
    } else if (ekran == "shop") {
        ui->MarketAc();
    } else if (ekran == "win" || ekran == "lose") {
        // These belong to the start screen and would otherwise stay visible behind the win or lose
        // layout.
        for (const auto& o : {ui->baslaButon, ui->marketAcButon, ui->paraObje, ui->privacyText}) {
            Hide(o);
        }
        if (ekran == "win") {
            ui->WinDuzeni();
        } else {
            ui->LoseDuzeni();
        }
        // Remembers that the clock was changed, so Update restores it just once and leaves it
        // alone in the other states.
        fast_ = true;
        eng::Time::SetTimeScale(kFast);
    }
}

bool ScreenPreview::Settled() const {
    const game::UIKontrol* ui = game::UIKontrol::ui.get();
    // Without a controller nothing can appear, so waiting would keep the clock fast for good.
    if (!ui) return true;
    // The win screen can end with either of two buttons, and whichever shows first counts.
    if (ekran == "win") return Active(ui->devamButon) || Active(ui->getItObje);
    return Active(ui->noThanksObje);
}

void ScreenPreview::Update() {
    if (fast_ && Settled()) {
        fast_ = false;
        eng::Time::SetTimeScale(1.0f);
    }
}

void BuildScreenPreviewScene(const std::string& screen) {
    RoofSceneOptions roof;
    roof.wakeDelay = -1.0f;
    RoofScene scene = BuildRoofScene(roof);
    game::UIKontrol::basladi = false;
    // The counter must exist before BuildScreens, which searches for it and connects it to the
    // level bar.
    eng::Ref<game::LevelGosterge> lg =
        eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
    lg->mevcutDusmanAdet = static_cast<int>(scene.enemies.size());
    // Both counts are the same number, so with 5 enemies the counter holds 5 and 5.
    lg->gecilmisAsamaAdet = lg->mevcutDusmanAdet;
    BuildScreens();
    eng::Ref<ScreenPreview> preview =
        eng::SceneObject::Create("ScreenPreview")->AddComponent<ScreenPreview>();
    // Start chooses its branch by this name, so it has to be set before the component starts.
    preview->ekran = screen;
}

}  // namespace content
