#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/services/Services.hpp"
#include "content/shop/ShopWindow.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/ads/ScriptedAdNetwork.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"
#include "ui/UrunIslemleri.hpp"

namespace shop_test {

// Keeps the events the game reports, for the test to read.
class RecordingSink final : public eng::AnalyticsSink {
public:
    explicit RecordingSink(std::shared_ptr<std::vector<eng::AnalyticsEvent>> events)
        : events_(std::move(events)) {}
    void Report(const eng::AnalyticsEvent& event) override { events_->push_back(event); }
    void Flush() override {}

private:
    std::shared_ptr<std::vector<eng::AnalyticsEvent>> events_;
};

// The game's own shop window (content) under the screen controller, headless, with the level
// progress bar that decides a first run. Each scene load builds it again; the controller sets
// the shop up at the first frame, then the test opens the window.
struct ShopWindowScene {
    eng::HeadlessHost host;
    eng::Ref<game::UIKontrol> ui;
    eng::Ref<eng::SceneObject> window;
    eng::Ref<game::Market> market;
    int builds = 0;
    std::shared_ptr<std::vector<eng::AnalyticsEvent>> events =
        std::make_shared<std::vector<eng::AnalyticsEvent>>();

    // With `oyun`, the level's game controller too: its weapon display on a katana, and the
    // advert controllers on a scripted network that fills and completes every advert.
    explicit ShopWindowScene(double frameSeconds = 1.0 / 60.0, bool oyun = false)
        : host(frameSeconds), oyun_(oyun) {
        eng::Analytics::Instance().UseSink(std::make_unique<RecordingSink>(events));
        if (oyun_) {
            auto ag = std::make_unique<eng::ScriptedAdNetwork>();
            ag_ = ag.get();
            host.engine().System<eng::AdSdk>().UseNetwork(std::move(ag));
            eng::Reachability::Force(eng::NetworkReachability::ViaLocalAreaNetwork);
        }
    }
    eng::ScriptedAdNetwork& ag() { return *ag_; }
    eng::Ref<game::GameControl> gc;

    static eng::StoredSettings& kayit() { return eng::StoredSettings::Instance(); }

    // A store as a set-up shop leaves it, on the given level with the given coins.
    static void KuruluKayit(int para, int level = 4) {
        using game::Anahtarlar;
        kayit().SetInts({{Anahtarlar::Level, level},
                         {Anahtarlar::GDPR, 1},
                         {Anahtarlar::Para, para},
                         {"Katana", 2},
                         {Anahtarlar::commonFiyat, 500},
                         {Anahtarlar::rareFiyat, 1000},
                         {Anahtarlar::kalanCommon, 8},
                         {Anahtarlar::kalanRare, 6},
                         {Anahtarlar::kalanEpic, 12}});
    }

    void Build() {
        ++builds;
        if (oyun_) {
            auto oyuncu = eng::SceneObject::Create("Player");
            oyuncu->AddComponent<eng::Camera>();
            gc = eng::SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
            gc->oyuncu = oyuncu;
            auto katana = eng::SceneObject::Create("Katana");
            gc->silahSistem =
                content::BuildWeaponDisplay(content::WeaponSet::Build(), katana->transform());
            content::AddServices(gc);
        }
        eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        auto canvas = eng::Canvas::Create("UI");
        ui = canvas->gameObject()->AddComponent<game::UIKontrol>();
        auto frame = eng::RectTransform::Create("Market", canvas->transform());
        frame->SetSizeDelta(eng::Vec2(1000.0f, 1714.0f));
        window = frame->gameObject();
        window->SetActive(false);
        content::BuildShopContents(frame->transform());
        market = frame->gameObject()->GetComponentInChildren<game::Market>(true);
        ui->marketObje = window;
        ui->market = market;
    }

    // Loads the scene, runs its first frame (the controller's shop set-up; on a first run the
    // reload that follows it too) and opens the window.
    void Start() {
        host.LoadScene([this] { Build(); }, "shop");
        const int once = builds;
        host.Step();
        if (builds != once) host.Step();
        ui->MarketAc();
        EXPECT_TRUE(window->activeInHierarchy()) << "no other window may be open over the shop";
    }

    eng::Ref<game::Urun> Urun(const std::string& name) const {
        for (auto& u : market->TumUrunler()) {
            if (u->N() == name) return u;
        }
        return {};
    }
    std::vector<eng::Ref<game::Urun>> Bolum(eng::Ref<eng::SceneObject> bolum) const {
        return bolum->GetComponentsInChildren<game::Urun>(true);
    }
    eng::Ref<eng::Button> AlButonu(eng::Ref<eng::Text> fiyat) const {
        return fiyat->transform()->parent()->gameObject()->GetComponent<eng::Button>();
    }
    // Runs frames until no random pick is running.
    bool SecimBitsin(int maxFrames = 600) {
        return host.RunUntil([this] { return !market->ZiplamaSuruyor(); }, maxFrames);
    }
    bool oyun_ = false;
    eng::ScriptedAdNetwork* ag_ = nullptr;  // owned by the SDK

    std::vector<const eng::AnalyticsEvent*> Olaylar(const std::string& name) const {
        std::vector<const eng::AnalyticsEvent*> out;
        for (const auto& e : *events) {
            if (e.name == name) out.push_back(&e);
        }
        return out;
    }
};

}  // namespace shop_test
