#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/screens/ScreenSettings.hpp"
#include "content/screens/Screens.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/UIKontrol.hpp"

namespace ui_test {

// The level scene's interface without the level: the progress bar's counter and the screens,
// on a store prepared by the test. Every reload builds the same again.
class ScreenScene {
public:
    static constexpr int kDusman = 4;

    using Ek = std::function<void(content::Screens&)>;

    explicit ScreenScene(std::initializer_list<std::pair<const char*, int>> kayitlar = {},
                         int genislik = 540, int yukseklik = 1170, Ek ek = {})
        : ek_(std::move(ek)) {
        auto& k = depo_.kayit();
        // A returning player who has accepted the notice, unless the test says otherwise.
        k.SetInt(game::Anahtarlar::Level, 1);
        k.SetInt(game::Anahtarlar::GDPR, 1);
        k.SetInt(game::Anahtarlar::Count, 1);
        for (const auto& [anahtar, deger] : kayitlar)
            k.SetInt(anahtar, deger);
        eng::Screen::SetSize(genislik, yukseklik);
        host_.LoadScene([this] { Kur(); });
        host_.RunFrames(2);
    }
    ~ScreenScene() {
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    }

    eng::HeadlessHost& host() { return host_; }
    game::UIKontrol& ui() { return *game::UIKontrol::ui; }
    eng::StoredSettings& kayit() { return depo_.kayit(); }
    int kurulum() const { return kurulum_; }
    content::Screens& screens() { return screens_; }

    void Saniye(double s) { host_.RunSeconds(s); }
    static bool Acik(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }

private:
    void Kur() {
        ++kurulum_;
        auto bar = eng::SceneObject::Create("LevelGosterge");
        bar->AddComponent<game::LevelGosterge>()->mevcutDusmanAdet = kDusman;
        content::ScreenSettings ayar;
        ayar.storePage = "https://store.test/app";
        ayar.privacyPolicy = "https://privacy.test/policy";
        ayar.earningsSeconds = 1.0f;
        ayar.barFillSeconds = 2.0f;
        screens_ = content::BuildScreens(ayar);
        if (ek_) ek_(screens_);
    }

    Ek ek_;
    core_test::GeciciKayit depo_;
    eng::HeadlessHost host_;
    content::Screens screens_;
    int kurulum_ = 0;
};

}  // namespace ui_test
