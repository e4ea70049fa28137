/*
 * Sets up a camera, a canvas with the screen controller and a framed window panel, then lets
 * BuildShopContents fill the panel. The store is seeded before the controller is created, and the
 * finished window and its market are handed to the controller afterwards. A driver component on
 * its own object opens the window in its Start and handles the test key.
 */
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

namespace content {

using eng::Ref;

namespace {

// After the screen controller's first-frame set-up (which shows and hides the window), opens
// the window on the chosen tab; after P (the controller adds the coins) refreshes the buttons.
class ShopSceneDriver : public eng::Component {
public:
    Ref<game::UIKontrol> ui;
    Ref<game::Market> market;
    std::string tab;

    void Start() override {
        ui->MarketAc();
        // Any other value, "common" included, stays on the tab that MarketAc leaves open.
        if (tab == "rare") market->MarketButon(market->rareButon);
        if (tab == "epic") market->MarketButon(market->epicButon);
    }

    void Update() override {
        game::UzantiMetotlar::MetotKontrol(eng::Key::P,
                                           [this] { market->SatinAlmaButonuKapanmaAyari(); });
    }
};

}  // namespace

void BuildShopScene(const std::string& tab) {
    auto eye = eng::SceneObject::Create("Main Camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->AddComponent<eng::Camera>()->backgroundColor = eng::Color(0.36f, 0.56f, 0.82f, 1.0f);

    auto& store = eng::StoredSettings::Instance();
    // Read before the seeding below, which writes this very key; afterwards the test would come
    // out false on a first run too.
    game::UIKontrol::ilkOturum = !store.HasKey(game::Anahtarlar::Level);
    if (game::UIKontrol::ilkOturum) {
        store.SetInts({{game::Anahtarlar::Level, game::Anahtarlar::ilkLevel},
                       {game::Anahtarlar::Para, game::Anahtarlar::ilkPara},
                       {game::Anahtarlar::GDPR, 1}});
    }

    // As the start screen does it: the controller scales its children itself.
    Ref<eng::Canvas> canvas = eng::Canvas::Create("UI");
    canvas->scaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    Ref<game::UIKontrol> ui = canvas->gameObject()->AddComponent<game::UIKontrol>();
    Ref<eng::RectTransform> window = eng::RectTransform::Create("Market", canvas->transform());
    window->SetAnchors(eng::Vec2(0.5f), eng::Vec2(0.5f));
    window->SetAnchoredPosition(eng::Vec2(0.0f, -90.0f));
    // Half the height is about 857, which the shop's layout relies on: the preview box reaches up
    // to 630 + 210 = 840 and the sections down to -160 - 620 = -780.
    window->SetSizeDelta(eng::Vec2(1000.0f, 1714.286f));
    Ref<eng::RectTransform> back =
        eng::RectTransform::Create("MarketArkaplan", window->transform());
    back->Stretch();
    auto image = back->gameObject()->AddComponent<eng::Image>();
    image->sprite = shop_art::Card();
    image->color = eng::Color(0.16f, 0.18f, 0.38f, 1.0f);
    image->type = eng::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 0.5f;
    image->raycastTarget = true;
    // The panel must already hang under the canvas here, as BuildShopContents looks for the
    // controller among its parents.
    BuildShopContents(back->transform());
    ui->marketObje = window->gameObject();
    // The true argument includes inactive objects: the shop's root is still switched off at this
    // point when the window is active.
    ui->market = back->gameObject()->GetComponentInChildren<game::Market>(true);

    auto driver = eng::SceneObject::Create("Surucu")->AddComponent<ShopSceneDriver>();
    driver->ui = ui;
    driver->market = ui->market;
    driver->tab = tab;
}

}  // namespace content
