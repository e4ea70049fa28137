#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/services/Services.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "platform/ads/AdConfig.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/ads/ScriptedAdNetwork.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/OdulluReklamScript.hpp"
#include "services/ReklamScript.hpp"

namespace services_test {

// Every event the game reported, and the order of reports and flushes ("level_start", "flush").
struct OlayKaydi {
    std::vector<eng::AnalyticsEvent> olaylar;
    std::vector<std::string> sira;

    std::vector<std::string> Adlar() const {
        std::vector<std::string> out;
        for (const auto& o : olaylar)
            out.push_back(o.name);
        return out;
    }
    // "name:ad_type/placement/result" of each advert event (of one ad type when given), the
    // short form tests compare.
    std::vector<std::string> Reklamlar(const std::string& sadece = {}) const {
        std::vector<std::string> out;
        for (const auto& o : olaylar) {
            const auto* tip = o.parameters.Find("ad_type");
            if (!tip || (!sadece.empty() && std::get<std::string>(*tip) != sadece)) continue;
            out.push_back(o.name + ":" + std::get<std::string>(*tip) + "/" +
                          std::get<std::string>(*o.parameters.Find("placement")) + "/" +
                          std::get<std::string>(*o.parameters.Find("result")));
        }
        return out;
    }
    void Temizle() {
        olaylar.clear();
        sira.clear();
    }
};

class KayitSink final : public eng::AnalyticsSink {
public:
    explicit KayitSink(std::shared_ptr<OlayKaydi> kayit) : kayit_(std::move(kayit)) {}
    void Report(const eng::AnalyticsEvent& e) override {
        kayit_->olaylar.push_back(e);
        kayit_->sira.push_back(e.name);
    }
    void Flush() override { kayit_->sira.push_back("flush"); }

private:
    std::shared_ptr<OlayKaydi> kayit_;
};

// A level scene as far as the advert controllers reach: the game controller with its player
// camera, and the controllers as the level builder adds them. The network is scripted; the
// analytics go to a recording sink; the device is online.
class ReklamSahnesi {
public:
    ReklamSahnesi() {
        eng::StoredSettings::ReopenInMemory();
        auto ag = std::make_unique<eng::ScriptedAdNetwork>();
        ag_ = ag.get();
        host.engine().System<eng::AdSdk>().UseNetwork(std::move(ag));
        host.engine().System<eng::Analytics>().UseSink(std::make_unique<KayitSink>(kayit));
        eng::Reachability::Force(eng::NetworkReachability::ViaLocalAreaNetwork);
        game::GameControl::reklamZamani = {};
        game::ReklamScript::finishMetot = nullptr;
    }
    ~ReklamSahnesi() { game::ReklamScript::finishMetot = nullptr; }

    eng::ScriptedAdNetwork& ag() { return *ag_; }

    // Loads the scene at this level and runs until the first adverts have loaded; the request
    // an earlier test may have left pending is replaced by an empty one, and the log starts
    // empty.
    void Yukle(int level) {
        eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, level);
        host.LoadScene([this] { Kur(); });
        host.RunFrames(1);  // Start has asked for the first adverts; none has answered yet
        servisler.odulluReklam->OdulluReklam({}, "none");
        if (temizlendi) temizlendi();
        host.RunFrames(2);
        kayit->Temizle();
    }

    void Kur() {
        ++kurulum;
        auto oyuncu = eng::SceneObject::Create("Player");
        oyuncu->AddComponent<eng::Camera>();
        gc = eng::SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
        gc->oyuncu = oyuncu;
        servisler = content::AddServices(gc);
        if (ek) ek();
    }

    // More of the level scene, built after the controllers on every load.
    std::function<void()> ek;
    // Runs once the leftover request is cleared, before the first adverts answer.
    std::function<void()> temizlendi;

    // A level end: the interstitial rule, then the scene reload, as the screens do it.
    void SeviyeSonu(int* calisma = nullptr) {
        game::ReklamScript::ReklamGoster([calisma] {
            if (calisma) ++*calisma;
            eng::LoadScene(eng::ActiveSceneIndex());
        });
    }

    int Para() { return eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Para); }

    std::shared_ptr<OlayKaydi> kayit = std::make_shared<OlayKaydi>();
    eng::HeadlessHost host;
    int kurulum = 0;
    eng::Ref<game::GameControl> gc;
    content::ServiceObjects servisler;

private:
    eng::ScriptedAdNetwork* ag_ = nullptr;  // owned by the SDK
};

}  // namespace services_test
