#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/screens/ScreenSettings.hpp"
#include "content/screens/Screens.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/UIKontrol.hpp"

namespace ui_test {

// Keeps every analytics event the scene reports.
class EventCapture final : public eng::AnalyticsSink {
public:
    explicit EventCapture(std::vector<eng::AnalyticsEvent>& into) : into_(into) {}
    void Report(const eng::AnalyticsEvent& event) override { into_.push_back(event); }
    void Flush() override {}

private:
    std::vector<eng::AnalyticsEvent>& into_;
};

inline int IntParam(const eng::AnalyticsEvent& e, const std::string& key) {
    const eng::AnalyticsValue* v = e.parameters.Find(key);
    return v && std::holds_alternative<std::int32_t>(*v) ? std::get<std::int32_t>(*v) : -999;
}
inline std::string StringParam(const eng::AnalyticsEvent& e, const std::string& key) {
    const eng::AnalyticsValue* v = e.parameters.Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "?";
}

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
        // ... whose shop is set up (the default weapon in use), so no set-up reload happens.
        k.SetInt("Katana", 2);
        k.SetInt(game::Anahtarlar::commonFiyat, game::Anahtarlar::ilkCommonFiyat);
        k.SetInt(game::Anahtarlar::rareFiyat, game::Anahtarlar::ilkRareFiyat);
        k.SetInt(game::Anahtarlar::kalanCommon, game::Anahtarlar::ilkKalanCommon);
        k.SetInt(game::Anahtarlar::kalanRare, game::Anahtarlar::ilkKalanRare);
        k.SetInt(game::Anahtarlar::kalanEpic, game::Anahtarlar::ilkKalanEpic);
        for (const auto& [anahtar, deger] : kayitlar)
            k.SetInt(anahtar, deger);
        eng::Screen::SetSize(genislik, yukseklik);
        eng::Analytics::Instance().UseSink(std::make_unique<EventCapture>(events_));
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
    // The events named `name`, in the order they were reported.
    std::vector<eng::AnalyticsEvent> Events(const std::string& name) const {
        std::vector<eng::AnalyticsEvent> found;
        for (const auto& e : events_) {
            if (e.name == name) found.push_back(e);
        }
        return found;
    }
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
        // The bar keeps the products the shop (or the screens' stand-ins) gave it; a test's own
        // set-up may change them.
        if (ek_) ek_(screens_);
    }

    Ek ek_;
    std::vector<eng::AnalyticsEvent> events_;
    core_test::GeciciKayit depo_;
    eng::HeadlessHost host_;
    content::Screens screens_;
    int kurulum_ = 0;
};

}  // namespace ui_test
