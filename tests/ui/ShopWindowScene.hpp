#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/shop/ShopWindow.hpp"
#include "core/Anahtarlar.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/app/HeadlessHost.hpp"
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

// The game's own shop window (content) under a screen controller, headless. Each scene load
// builds it again; the window is opened and set up at the first frame as the start screen does.
struct ShopWindowScene {
    eng::HeadlessHost host;
    eng::Ref<game::UIKontrol> ui;
    eng::Ref<eng::SceneObject> window;
    eng::Ref<game::Market> market;
    int builds = 0;
    std::shared_ptr<std::vector<eng::AnalyticsEvent>> events =
        std::make_shared<std::vector<eng::AnalyticsEvent>>();

    explicit ShopWindowScene(double frameSeconds = 1.0 / 60.0) : host(frameSeconds) {
        eng::Analytics::Instance().UseSink(std::make_unique<RecordingSink>(events));
    }

    static eng::StoredSettings& kayit() { return eng::StoredSettings::Instance(); }

    // A store as a set-up shop leaves it, on the given level with the given coins.
    static void KuruluKayit(int para, int level = 4) {
        using game::Anahtarlar;
        kayit().SetInts({{Anahtarlar::Level, level},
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
        auto canvas = eng::Canvas::Create("UI");
        ui = canvas->gameObject()->AddComponent<game::UIKontrol>();
        auto frame = eng::RectTransform::Create("Market", canvas->transform());
        frame->SetSizeDelta(eng::Vec2(1000.0f, 1714.0f));
        window = frame->gameObject();
        window->SetActive(false);
        content::BuildShopContents(frame->transform());
        market = frame->gameObject()->GetComponentInChildren<game::Market>(true);
    }

    // Loads the scene and runs the start screen's shop set-up on the first frame.
    void Start(bool ilkOturum = false) {
        host.LoadScene([this] { Build(); }, "shop");
        game::UIKontrol::ilkOturum = ilkOturum;
        window->SetActive(true);
        auto* m = market.get();
        const bool eski = !ilkOturum && !kayit().HasKey(m->varsayilanSilah->N());
        if (eski) {
            m->EskiOyuncuAyari();
        } else if (ilkOturum) {
            m->IlkOturumAyari();
        }
        if (!m->kullanilanSilah) m->KontrolluUrunKullan(m->varsayilanSilah);
        m->rareBolumu->SetActive(false);
        m->epicBolumu->SetActive(false);
        m->MarketButon(m->commonButon);
        m->FiyatTextlerYazdir();
        m->SatinAlmaButonuKapanmaAyari();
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
    std::vector<const eng::AnalyticsEvent*> Olaylar(const std::string& name) const {
        std::vector<const eng::AnalyticsEvent*> out;
        for (const auto& e : *events) {
            if (e.name == name) out.push_back(&e);
        }
        return out;
    }
};

}  // namespace shop_test
