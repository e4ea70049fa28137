/*
 * Builds the shop as a tree of UI objects and wires it to the Market and Urun components.
 * BuildShopContents drives the work: small helpers make boxes, labels, animations and buttons, and
 * Build combines them into products, grids and action buttons from shared sprites and clips. Click
 * handlers only forward to Market or Urun, so the rules of buying are not found here. The root is
 * inactive while its tree is made, because the components may start only when their fields are
 * set. The products are also listed for the controller, if the panel lies under one.
 */
#include "content/shop/ShopWindow.hpp"

#include <string>
#include <vector>

#include "content/screens/ScreenKit.hpp"
#include "content/shop/ShopArt.hpp"
#include "content/shop/ShopLevelTag.hpp"
#include "content/shop/ShopPreviewLabel.hpp"
#include "content/shop/ShopWake.hpp"
#include "content/weapons/WeaponCatalogue.hpp"
#include "content/weapons/WeaponPictures.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "core/Anahtarlar.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"

namespace content {

using eng::Color;
using eng::Ref;
using eng::Vec2;
using game::TumSilahlar;
using namespace shop_art;
using kit::Picture;

namespace {

const Vec2 kCentre{0.5f, 0.5f};

// Both anchors are one point, so the size delta is the box's real size and the position is an
// offset from that point. With the default anchor, positions count from the parent's centre with y
// upwards.
Ref<eng::RectTransform> Box(const std::string& name, Ref<eng::Transform> parent, Vec2 position,
                            Vec2 size, Vec2 anchor = kCentre) {
    Ref<eng::RectTransform> r = eng::RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

Ref<eng::Text> Label(Ref<eng::RectTransform> r, const std::string& text, float size, Color color,
                     bool outlined = true) {
    Ref<eng::Text> t = r->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->wrap = false;
    // Text takes no part in hit tests, so a tap on a caption reaches the button graphic behind it.
    t->raycastTarget = false;
    if (outlined) {
        auto o = r->gameObject()->AddComponent<eng::Outline>();
        o->effectColor = Color(0.0f, 0.0f, 0.0f, 0.6f);
        o->effectDistance = Vec2(3.0f, -4.0f);
    }
    return t;
}

// One curve drives x and y alike, which keeps the proportions. The empty path aims the clip at the
// object that carries the Animation, not at a child.
std::shared_ptr<eng::AnimationClip> ScaleClip(const char* name, eng::AnimationCurve curve,
                                              eng::WrapMode wrap = eng::WrapMode::Once) {
    auto clip = eng::AnimationClip::Create(name);
    clip->SetCurve("", "localScale.x", curve);
    clip->SetCurve("", "localScale.y", curve);
    clip->SetWrapMode(wrap);
    return clip;
}

// The clips are made once and shared by all the objects that play them. Those for products and
// tabs take their names from constants in game::Urun and game::Market, so both sides agree on the
// name. The spawn clip overshoots: from 0.55 up to 1.08 at 0.16 s, then back to 1.0 at 0.26 s.
struct Clips {
    std::shared_ptr<eng::AnimationClip> spawn = ScaleClip(
        game::Urun::kSpawnKlip, eng::AnimationCurve{{0.0f, 0.55f}, {0.16f, 1.08f}, {0.26f, 1.0f}});
    std::shared_ptr<eng::AnimationClip> tabIn =
        ScaleClip(game::Market::kTabBasilmaKlip,
                  eng::AnimationCurve{{0.0f, 1.0f}, {0.08f, 1.12f}, {0.18f, 1.06f}});
    // Starts at 1.06, the scale where tabIn ends, so a selected tab shrinks back without a jump.
    // Change the two values together.
    std::shared_ptr<eng::AnimationClip> tabOut =
        ScaleClip(game::Market::kTabGeriKlip, eng::AnimationCurve{{0.0f, 1.06f}, {0.14f, 1.0f}});
    std::shared_ptr<eng::AnimationClip> pulse =
        ScaleClip("Nabiz", eng::AnimationCurve{{0.0f, 1.0f}, {0.45f, 1.07f}, {0.9f, 1.0f}},
                  eng::WrapMode::Loop);
    std::shared_ptr<eng::AnimationClip> spin = [] {
        auto clip = eng::AnimationClip::Create("Donus");
        // A full turn in 24 s is 15 degrees a second, clockwise. Because -360 looks the same as 0,
        // the loop restarts without a visible step.
        clip->SetCurve("", "localEulerAngles.z",
                       eng::AnimationCurve::Linear(0.0f, 0.0f, 24.0f, -360.0f));
        clip->SetWrapMode(eng::WrapMode::Loop);
        return clip;
    }();
};

Ref<eng::Animation> Animated(Ref<eng::SceneObject> o,
                             const std::shared_ptr<eng::AnimationClip>& clip, bool autoPlay) {
    Ref<eng::Animation> a = o->AddComponent<eng::Animation>();
    a->AddClip(clip);
    a->SetClip(clip);
    a->playAutomatically = autoPlay;
    // Unscaled time keeps the clips moving even while the game's time scale is zero.
    a->useUnscaledTime = true;
    return a;
}

// Makes the graphic both the tap area and the button's target. Raycasts are switched on here, so a
// caller cannot end up with a button that never receives a tap.
Ref<eng::Button> Clickable(Ref<eng::RectTransform> r, Ref<eng::Image> graphic) {
    graphic->raycastTarget = true;
    Ref<eng::Button> b = r->gameObject()->AddComponent<eng::Button>();
    b->targetGraphic = graphic;
    // The shop shows a button's state by its own colours and sprites, never by fading it.
    b->disabledColor = Color(1.0f);
    return b;
}

// Holds references to the catalogue and the pictures, so both must outlive it; all three are local
// to BuildShopContents. Click handlers therefore capture the refs they need and never the Build
// itself, which is gone by the time anyone taps.
struct Build {
    Ref<game::Market> market;
    const WeaponCatalogue& catalogue;
    const WeaponPictures& pictures;
    Clips clips;
    std::shared_ptr<eng::Sprite> card = Card();
    std::shared_ptr<eng::Sprite> advertFace =
        ButtonFace(Color(0.62f, 0.32f, 0.95f, 1.0f), Color(0.38f, 0.16f, 0.62f, 1.0f));
    std::shared_ptr<eng::Sprite> play = PlayIcon();
    std::shared_ptr<eng::Sprite> coin = Coin();

    // Makes one grid cell with its card, picture and Urun, plus an advert button if asked. The
    // zero position is only a placeholder, since the grid's layout component places the cell.
    Ref<game::Urun> Product(TumSilahlar w, Ref<eng::Transform> grid, float cell, bool advert) {
        Ref<eng::RectTransform> r = Box(game::SilahAdi(w), grid, Vec2(0.0f), Vec2(cell));
        Ref<eng::Image> back = Picture(r, card, kLocked, true);
        back->pixelsPerUnitMultiplier = 0.5f;
        Ref<eng::Button> button = Clickable(r, back);
        auto highlight = r->gameObject()->AddComponent<eng::Outline>();
        highlight->effectColor = kHighlight;
        highlight->effectDistance = Vec2(13.0f, -13.0f);
        highlight->useGraphicAlpha = false;
        highlight->SetEnabled(false);
        Animated(r->gameObject(), clips.spawn, false);

        // With an advert button the picture moves up by 14 to make room. In a cell of 214 it is
        // about 180 high, so its top lies at 14 + 90 = 104, still inside the half cell of 107.
        Ref<eng::RectTransform> pic =
            Box("Resim", r->transform(), Vec2(0.0f, advert ? 14.0f : 0.0f), Vec2(cell * 0.84f));
        Picture(pic, pictures.picture(w), kSilhouette);

        Ref<game::Urun> urun = r->gameObject()->AddComponent<game::Urun>();
        urun->silah = w;
        urun->market = market;
        urun->resim = pictures.picture(w);
        urun->barResim = pictures.picture(w);
        if (advert) {
            Ref<eng::RectTransform> ad = Box("ReklamButon", r->transform(), Vec2(0.0f, 4.0f),
                                             Vec2(cell * 0.86f, 74.0f), Vec2(0.5f, 0.0f));
            // The pivot is at the bottom centre like the anchor, so the button stands 4 above the
            // card's lower edge and its height grows upwards.
            ad->SetPivot(Vec2(0.5f, 0.0f));
            Ref<eng::Image> face = Picture(ad, advertFace, Color(1.0f), true);
            face->pixelsPerUnitMultiplier = 1.4f;
            Ref<eng::Button> adButton = Clickable(ad, face);
            // The handler keeps a Ref and resolves it at each tap, so it does nothing if the
            // product no longer exists.
            adButton->onClick().AddListener([urun] {
                if (auto u = urun.get()) u->ReklamButon();
            });
            Picture(Box("Ikon", ad->transform(), Vec2(-cell * 0.25f, 4.0f), Vec2(52.0f)), play);
            Ref<eng::RectTransform> counter =
                Box("Sayac", ad->transform(), Vec2(cell * 0.1f, 5.0f), Vec2(cell * 0.5f, 60.0f));
            // Stays unset on products without an advert button. BuildShopContents dereferences it
            // for the reward-bar weapons, so those have to be built with advert set to true.
            urun->reklamAdetText = Label(counter, "0/1", 44.0f, Color(1.0f));
        }
        button->onClick().AddListener([m = market, urun] {
            if (auto shop = m.get()) shop->UrunEtkilesim(urun);
        });
        return urun;
    }

    // Sizes the grid to fit its cells exactly, with gaps between cells but none at the edges. Rows
    // are rounded up: 9 items in 3 columns give (9 + 2) / 3 = 3 rows, and 10 would give 4. With
    // cells of 250 and gaps of 28, three rows or columns measure 3 * 250 + 2 * 28 = 806. The
    // column count divides, so it must not be zero.
    Ref<eng::Transform> Grid(const char* rarity, Ref<eng::Transform> section, int columns,
                             float cell, float gap, float centreY, int count) {
        const int rows = (count + columns - 1) / columns;
        const Vec2 size(columns * cell + (columns - 1) * gap, rows * cell + (rows - 1) * gap);
        Ref<eng::RectTransform> g = Box(rarity, section, Vec2(0.0f, centreY), size);
        auto layout = g->gameObject()->AddComponent<eng::GridLayout>();
        layout->cellSize = Vec2(cell);
        layout->spacing = Vec2(gap);
        layout->constraintCount = columns;
        layout->childAlignment = eng::TextAnchor::UpperCenter;
        return g->transform();
    }

    // A raised button with an icon and a label; the label's parent is the button.
    Ref<eng::Text> ActionButton(const char* name, Ref<eng::Transform> parent, Vec2 position,
                                Vec2 size, std::shared_ptr<eng::Sprite> face,
                                std::shared_ptr<eng::Sprite> icon, const std::string& text,
                                Ref<eng::Button>& button) {
        Ref<eng::RectTransform> r = Box(name, parent, position, size);
        Ref<eng::Image> image = Picture(r, std::move(face), Color(1.0f), true);
        image->pixelsPerUnitMultiplier = 0.7f;
        button = Clickable(r, image);
        // Icon and caption are placed by fractions of the button's size, so buttons of different
        // widths share this code. At 440 by 170 the icon is 93.5 wide and centred 118.8 to the
        // left, and the caption is centred 52.8 to the right. Both sit 8 above the middle, because
        // the face has a lip along its bottom.
        Picture(Box("Ikon", r->transform(), Vec2(-size.x * 0.27f, 8.0f), Vec2(size.y * 0.55f)),
                std::move(icon));
        return Label(Box("Yazi", r->transform(), Vec2(size.x * 0.12f, 8.0f),
                         Vec2(size.x * 0.6f, size.y * 0.6f)),
                     text, 72.0f, Color(1.0f));
    }
};

Ref<eng::Transform> Tab(Build& b, const char* name, const char* text, Ref<eng::Transform> parent,
                        float x) {
    Ref<eng::RectTransform> r = Box(name, parent, Vec2(x, 0.0f), Vec2(296.0f, 128.0f));
    // The face is painted white and takes its hue from the image colour, so a single sprite serves
    // both the idle and the selected look.
    Ref<eng::Image> image =
        Picture(r, ButtonFace(Color(1.0f), Color(0.72f, 0.72f, 0.78f, 1.0f)), kTabIdle, true);
    image->pixelsPerUnitMultiplier = 0.9f;
    Ref<eng::Button> button = Clickable(r, image);
    Ref<eng::Animation> a = Animated(r->gameObject(), b.clips.tabIn, false);
    // The Animation holds both clips, with tabIn as its current one; tabOut has to be added as
    // well before it can be played by name.
    a->AddClip(b.clips.tabOut);
    Label(Box("Yazi", r->transform(), Vec2(0.0f, 8.0f), Vec2(270.0f, 100.0f)), text, 50.0f,
          Color(1.0f), false);
    // MarketButon learns which tab was tapped from its transform, the same one BuildShopContents
    // stores in the market's tab fields.
    button->onClick().AddListener([m = b.market, t = r->transform()] {
        if (auto shop = m.get()) shop->MarketButon(t);
    });
    return r->transform();
}

// Siblings are drawn in the order they are created, so the rays and the glow come before the
// weapon's picture and the name plate comes last. Reordering the calls would hide one behind
// another.
void Preview(Build& b, Ref<eng::Transform> root) {
    Ref<eng::RectTransform> area = Box("Onizleme", root, Vec2(0.0f, 630.0f), Vec2(900.0f, 420.0f));
    Ref<eng::RectTransform> rays =
        Box("Isinlar", area->transform(), Vec2(0.0f, 10.0f), Vec2(620.0f));
    Picture(rays, Rays(), Color(1.0f, 0.9f, 0.5f, 0.35f));
    Animated(rays->gameObject(), b.clips.spin, true);
    Picture(Box("Parlama", area->transform(), Vec2(0.0f, 10.0f), Vec2(440.0f)), Glow(),
            Color(0.55f, 0.7f, 1.0f, 0.5f));
    Ref<eng::RectTransform> pic = Box("Silah", area->transform(), Vec2(0.0f, 20.0f), Vec2(370.0f));
    b.market->silahOnilzeme = Picture(pic, nullptr);
    Animated(pic->gameObject(), b.clips.pulse, true);

    Ref<eng::RectTransform> plate =
        Box("Isim", area->transform(), Vec2(0.0f, -190.0f), Vec2(520.0f, 96.0f));
    Picture(plate, ButtonFace(Color(0.13f, 0.14f, 0.28f, 1.0f), Color(0.08f, 0.08f, 0.18f, 1.0f)),
            Color(1.0f), true)
        ->pixelsPerUnitMultiplier = 1.2f;
    Ref<ShopPreviewLabel> name = area->gameObject()->AddComponent<ShopPreviewLabel>();
    name->market = b.market;
    // The titles are copied into the component, because the catalogue is destroyed when
    // BuildShopContents returns while the label goes on reading them.
    name->titles = b.catalogue.titles;
    name->label = Label(Box("Yazi", plate->transform(), Vec2(0.0f, 6.0f), Vec2(500.0f, 80.0f)), "",
                        54.0f, kGold);
}

// The three sections take up the same rectangle, from y 460 down to -780, and would overlap if
// shown together. The market gets each section's object so that they can be switched separately.
Ref<eng::RectTransform> Section(const char* name, Ref<eng::Transform> root) {
    Ref<eng::RectTransform> s = Box(name, root, Vec2(0.0f, -160.0f), Vec2(1000.0f, 1240.0f));
    return s;
}

}  // namespace

void BuildShopContents(Ref<eng::Transform> shopPanel) {
    const WeaponCatalogue catalogue = WeaponCatalogue::Load();
    Ref<WeaponPictures> pictures = WeaponPictures::Create(WeaponSet::Build());

    // Built inactive, so no product reads the store before every field is wired.
    Ref<eng::RectTransform> root = eng::RectTransform::Create("Dukkan", shopPanel);
    root->gameObject()->SetActive(false);
    root->Stretch();
    Ref<game::Market> market = root->gameObject()->AddComponent<game::Market>();
    Build b{market, catalogue, *pictures};

    market->varsayilanRenk = kTabIdle;
    market->seciliRenk = kGold;
    market->butonTextSeciliRenk = Color(1.0f);  // given to a tab as it is deselected
    market->butonTextVarsayilanRenk = kInk;     // given to the selected tab
    market->randomButonAcikImage =
        ButtonFace(Color(0.32f, 0.8f, 0.3f, 1.0f), Color(0.18f, 0.52f, 0.18f, 1.0f));
    market->randomButonKapaliImage =
        ButtonFace(Color(0.5f, 0.52f, 0.58f, 1.0f), Color(0.34f, 0.35f, 0.4f, 1.0f));
    market->randomVideoButonAcikImage = b.advertFace;
    market->randomVideoButonKapaliImage = market->randomButonKapaliImage;

    Preview(b, root->transform());

    Ref<eng::RectTransform> tabs =
        Box("Sekmeler", root->transform(), Vec2(0.0f, 330.0f), Vec2(940.0f, 130.0f));
    // The tabs are 296 wide and 312 apart, which leaves gaps of 16 and a row of 920 inside the box
    // of 940.
    market->commonButon = Tab(b, "CommonTab", "COMMON", tabs->transform(), -312.0f);
    market->rareButon = Tab(b, "RareTab", "RARE", tabs->transform(), 0.0f);
    market->epicButon = Tab(b, "EpicTab", "EPIC", tabs->transform(), 312.0f);
    // Anchored to the tab's top right corner and pulled slightly inwards. As a child of the tab it
    // also follows the tab's scale clips, so the Epic tab must be made first.
    Ref<eng::RectTransform> badge =
        Box("EpicTask", market->epicButon, Vec2(-18.0f, -14.0f), Vec2(78.0f), Vec2(1.0f, 1.0f));
    Picture(badge, Exclamation());
    market->epicTask = Animated(badge->gameObject(), b.clips.pulse, true);

    // Common: the default weapon and the eight common ones, bought at random for coins or one
    // free by advert.
    Ref<eng::RectTransform> common = Section("CommonBolumu", root->transform());
    market->commonBolumu = common->gameObject();
    // The extra 1 counts the default weapon, which is built before the loop and so takes the first
    // cell.
    Ref<eng::Transform> commonGrid =
        b.Grid(WeaponCatalogue::kCommonSection, common->transform(), 3, 250.0f, 28.0f, -10.0f,
               1 + WeaponCatalogue::kCommonCount);
    market->varsayilanSilah = b.Product(catalogue.defaultWeapon, commonGrid, 250.0f, false);
    for (TumSilahlar w : catalogue.common)
        b.Product(w, commonGrid, 250.0f, false);
    // The rare section reuses these two refs. ActionButton overwrites the one it is given, so each
    // button's listener and market field must be set before the next call.
    Ref<eng::Button> buy, video;
    market->commonFiyatText =
        b.ActionButton("CommonAl", common->transform(), Vec2(-215.0f, -522.0f),
                       Vec2(440.0f, 170.0f), market->randomButonAcikImage, b.coin, "500", buy);
    buy->onClick().AddListener([market] {
        if (auto m = market.get()) m->RandomCommonAl();
    });
    b.ActionButton("CommonVideo", common->transform(), Vec2(245.0f, -522.0f), Vec2(380.0f, 170.0f),
                   b.advertFace, b.play, "FREE", video);
    video->onClick().AddListener([market] {
        if (auto m = market.get()) m->CommonVideo();
    });
    market->commonRandomVideo = video->transform();
    Animated(video->gameObject(), b.clips.pulse, true);

    // Rare: six weapons at random for coins; the advert pays coins.
    Ref<eng::RectTransform> rare = Section("RareBolumu", root->transform());
    market->rareBolumu = rare->gameObject();
    // The centre of 129 lines up the top edge with the common grid: two rows are 528 high, so 129
    // + 264 = 393, and the common grid has -10 + 403 = 393. A change in the number of rows needs a
    // new centre.
    Ref<eng::Transform> rareGrid = b.Grid(WeaponCatalogue::kRareSection, rare->transform(), 3,
                                          250.0f, 28.0f, 129.0f, WeaponCatalogue::kRareCount);
    for (TumSilahlar w : catalogue.rare)
        market->rareList.push_back(b.Product(w, rareGrid, 250.0f, false));
    Ref<eng::Text> rarePrice =
        b.ActionButton("RareAl", rare->transform(), Vec2(-215.0f, -522.0f), Vec2(440.0f, 170.0f),
                       market->randomButonAcikImage, b.coin, "1000", buy);
    market->rareFiyatText = rarePrice;
    buy->onClick().AddListener([market] {
        if (auto m = market.get()) m->RandomRareAl();
    });
    b.ActionButton("RareVideo", rare->transform(), Vec2(245.0f, -522.0f), Vec2(380.0f, 170.0f),
                   b.advertFace, b.play, "+200", video);
    video->onClick().AddListener([market] {
        if (auto m = market.get()) m->RareVideo();
    });
    market->rareRandomVideo = video->transform();
    Animated(video->gameObject(), b.clips.pulse, true);
    Label(Box("Ipucu", rare->transform(), Vec2(0.0f, -260.0f), Vec2(900.0f, 80.0f)),
          "Every purchase raises the price", 40.0f, Color(0.75f, 0.8f, 1.0f, 0.8f), false);

    // Epic: each weapon unlocked by its own adverts, or by the reward bar.
    Ref<eng::RectTransform> epic = Section("EpicBolumu", root->transform());
    market->epicBolumu = epic->gameObject();
    // Four columns of 214 with gaps of 18 take 910 of the section's width of 1000, hence the
    // smaller cells.
    Ref<eng::Transform> epicGrid = b.Grid(WeaponCatalogue::kEpicSection, epic->transform(), 4,
                                          214.0f, 18.0f, 30.0f, WeaponCatalogue::kEpicCount);
    std::vector<Ref<game::Urun>> epics;
    for (TumSilahlar w : catalogue.epic)
        epics.push_back(b.Product(w, epicGrid, 214.0f, true));
    auto tagFace = ButtonFace(Color(0.2f, 0.2f, 0.36f, 1.0f), Color(0.1f, 0.1f, 0.2f, 1.0f));
    // Matches bar entries to products by weapon. An entry whose weapon has no epic product gets no
    // tag and raises no error.
    for (const auto& bar : catalogue.rewardBar) {
        for (auto& u : epics) {
            if (u->silah != bar.weapon) continue;
            // Uses the same anchor, pivot and offset as the advert button, since the tag and that
            // button take turns in one place.
            Ref<eng::RectTransform> tag = Box("SeviyeEtiketi", u->transform(), Vec2(0.0f, 4.0f),
                                              Vec2(150.0f, 60.0f), Vec2(0.5f, 0.0f));
            tag->SetPivot(Vec2(0.5f, 0.0f));
            Picture(tag, tagFace, Color(1.0f), true)->pixelsPerUnitMultiplier = 1.6f;
            Label(Box("Yazi", tag->transform(), Vec2(0.0f, 4.0f), Vec2(140.0f, 50.0f)),
                  "LV " + std::to_string(bar.level), 38.0f, kGold, false);
            // The watcher sits on the product and not on the tag: an inactive object gets no
            // LateUpdate, so a tag that hid itself could never come back.
            auto watcher = u->gameObject()->AddComponent<ShopLevelTag>();
            watcher->urun = u;
            watcher->tag = tag->gameObject();
            // The label's object is "Sayac" and its direct parent is "ReklamButon". A further
            // level between them would make the watcher follow the wrong object.
            watcher->advertButton = u->reklamAdetText->transform()->parent()->gameObject();
        }
    }
    Label(Box("Ipucu", epic->transform(), Vec2(0.0f, -470.0f), Vec2(900.0f, 120.0f)),
          "Watch videos to unlock!\nMore weapons come with the reward bar", 42.0f,
          Color(0.75f, 0.8f, 1.0f, 0.85f), false)
        ->lineSpacing = 1.15f;

    // Made last so that it lies over everything else in the shop, and far larger than the panel so
    // that it also reaches past the edges. It is fully transparent, but a graphic with raycasts on
    // still catches taps.
    Ref<eng::RectTransform> blocker =
        Box("Bloklayici", root->transform(), Vec2(0.0f), Vec2(6000.0f));
    Picture(blocker, nullptr, Color(0.0f, 0.0f, 0.0f, 0.0f))->raycastTarget = true;
    blocker->gameObject()->SetActive(false);
    market->butonBloklayici = blocker->gameObject();

    // The weapon in use and the reward-bar icons are drawn before the rest.
    auto& store = eng::StoredSettings::Instance();
    std::vector<Ref<game::Urun>> all = market->TumUrunler();
    // The products are still asleep and have not loaded their state, so the store is asked
    // directly by each product's key.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (store.GetInt((*it)->N()) == 2) pictures->DrawFirst((*it)->silah);
    }

    // A hidden window wakes its products when it is first shown; one shown already wakes them at
    // the first frame, once the rest of the scene (the weapon display above all) is wired.
    if (shopPanel->gameObject()->activeInHierarchy()) {
        // The waker goes on the panel, which is active; on the inactive root its Start would not
        // run.
        shopPanel->gameObject()->AddComponent<ShopWake>()->contents = root->gameObject();
    } else {
        // Nothing wakes yet, as the panel or one of its parents is inactive. The levels and lists
        // set below are therefore in place before a product starts.
        root->gameObject()->SetActive(true);
    }

    // Inactive parents are searched too, since the window may be hidden now. With no controller
    // above the panel, the lists and unlock levels are simply left unset.
    if (auto ui = shopPanel->gameObject()->GetComponentInParent<game::UIKontrol>(true)) {
        ui->epicUrunList = epics;
        ui->barUrunList.clear();
        // The outer loop runs over the reward bar, so barUrunList follows the bar's order and not
        // that of the epic grid. The list is cleared first, so building again does not append
        // duplicates.
        for (const auto& bar : catalogue.rewardBar) {
            for (auto& u : epics) {
                if (u->silah != bar.weapon) continue;
                u->acilacakLevel = bar.level;
                ui->barUrunList.push_back(u);
            }
        }
    }
}

}  // namespace content
