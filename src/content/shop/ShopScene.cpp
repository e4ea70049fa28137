#include "content/shop/ShopScene.hpp"

#include "content/shop/ShopArt.hpp"
#include "content/shop/ShopWindow.hpp"
#include "core/Anahtarlar.hpp"
#include "core/UzantiMetotlar.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"
#include "ui/UrunIslemleri.hpp"

namespace content {

using eng::Ref;

namespace {

// Opens the window at the first frame and runs the shop's set-up the way the start screen does.
class ShopSceneDriver : public eng::Component {
public:
    Ref<eng::SceneObject> window;
    Ref<game::Market> market;

    void Start() override {
        window->SetActive(true);
        auto& store = eng::StoredSettings::Instance();
        if (!store.HasKey(game::Anahtarlar::Level)) {
            store.SetInt(game::Anahtarlar::Level, game::Anahtarlar::ilkLevel);
            store.SetInt(game::Anahtarlar::Para, game::Anahtarlar::ilkPara);
        }
        if (!store.HasKey(market->varsayilanSilah->N())) {
            market->IlkOturumAyari();
            return;
        }
        if (!market->kullanilanSilah) market->KontrolluUrunKullan(market->varsayilanSilah);
        market->rareBolumu->SetActive(false);
        market->epicBolumu->SetActive(false);
        market->MarketButon(market->commonButon);
        market->FiyatTextlerYazdir();
        market->SatinAlmaButonuKapanmaAyari();
    }

    void Update() override {
        game::UzantiMetotlar::MetotKontrol(eng::Key::P, [this] {
            auto& store = eng::StoredSettings::Instance();
            store.SetInt(game::Anahtarlar::Para, store.GetInt(game::Anahtarlar::Para) + 100000);
            market->SatinAlmaButonuKapanmaAyari();
        });
    }
};

}  // namespace

void BuildShopScene() {
    auto eye = eng::SceneObject::Create("Main Camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.36f, 0.56f, 0.82f, 1.0f);

    Ref<eng::Canvas> canvas = eng::Canvas::Create("UI");
    Ref<eng::RectTransform> window = eng::RectTransform::Create("Market", canvas->transform());
    window->SetAnchors(eng::Vec2(0.5f), eng::Vec2(0.5f));
    window->SetAnchoredPosition(eng::Vec2(0.0f, -90.0f));
    window->SetSizeDelta(eng::Vec2(1000.0f, 1714.286f));
    window->gameObject()->SetActive(false);
    Ref<eng::RectTransform> back =
        eng::RectTransform::Create("MarketArkaplan", window->transform());
    back->Stretch();
    auto image = back->gameObject()->AddComponent<eng::Image>();
    image->sprite = shop_art::Card();
    image->color = eng::Color(0.16f, 0.18f, 0.38f, 1.0f);
    image->type = eng::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 0.5f;
    BuildShopContents(back->transform());

    auto driver = eng::SceneObject::Create("Surucu")->AddComponent<ShopSceneDriver>();
    driver->window = window->gameObject();
    driver->market = back->gameObject()->GetComponentInChildren<game::Market>(true);
}

}  // namespace content
