/*
 * Builds three windows over the game: the shop's frame, the rating request and the privacy notice.
 * Blocker and WindowPanel supply the shared dim and titled panel, and Body the wrapped text. Each
 * builder stores its objects in UIKontrol's fields, and the buttons call back into UIKontrol,
 * which therefore decides what a tap does. The rating and privacy windows are left inactive once
 * built, as is the shop's close button, while the shop frame itself is not switched off here.
 */
#include "content/screens/ScreenArt.hpp"
#include "content/screens/ScreenClips.hpp"
#include "content/screens/ScreenKit.hpp"
#include "content/screens/ScreenParts.hpp"
#include "content/shop/ShopWindow.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/device/Screen.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"

namespace content {

using eng::Ref;
using eng::Vec2;
using kit::Box;
using kit::Label;
using kit::Picture;

namespace {

// The shop's centre below the screen's: its top stays clear of the level bar.
constexpr float kShopY = -140.0f;

// A full-screen dim that swallows taps meant for what lies behind a window.
Ref<eng::RectTransform> Blocker(const char* name, Ref<eng::Transform> parent) {
    // The shop code below takes the layout as 2160 units high, so a 6000 square centred on it
    // covers screens up to about 2.77 times as wide as they are high.
    Ref<eng::RectTransform> r = Box(name, parent, kCentre, kCentre, Vec2(0.0f), Vec2(6000.0f));
    Picture(r, nullptr, palette::kDim)->raycastTarget = true;
    return r;
}

// Makes a titled panel and returns it so that the caller can add its content as children. The
// panel is a raycast target too, so a tap between its buttons stops here.
Ref<eng::RectTransform> WindowPanel(const char* name, Ref<eng::Transform> parent, Vec2 size,
                                    const std::string& title) {
    Ref<eng::RectTransform> panel = Box(name, parent, kCentre, kCentre, Vec2(0.0f), size);
    Picture(panel, art::Panel(palette::kCream, palette::kInk), eng::Color(1.0f), true)
        ->raycastTarget = true;
    Ref<eng::Animation> a = panel->gameObject()->AddComponent<eng::Animation>();
    // The clip must be added before it can be found by name. Automatic play is left at the
    // component's default, not switched off as in the win screen's helper.
    a->AddClip(clips::BannerGiris());
    a->SetClip(a->GetClip("BannerGiris"));
    // Anchored to the panel's top edge by its own centre, so the 200-high ribbon stands 100 above
    // the edge and 100 below. Content placed near the top has to leave room for it.
    Ref<eng::RectTransform> head = Box("Baslik", panel->transform(), Vec2(0.5f, 1.0f), kCentre,
                                       Vec2(0.0f, 0.0f), Vec2(720.0f, 200.0f));
    Picture(head, art::Ribbon(palette::kBlue, eng::Color(0.0f, 0.0f, 0.0f, 0.35f)))
        ->preserveAspect = false;
    Ref<eng::RectTransform> headText =
        Box("Yazi", head->transform(), kCentre, kCentre, Vec2(0.0f, 16.0f), Vec2(480.0f, 110.0f));
    Label(headText, title, 62.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 4.0f);
    return panel;
}

// Adds dark text centred on a position measured from the parent's centre. Lines wrap at the width
// of size, so a longer text needs a taller box or a smaller font.
Ref<eng::Text> Body(Ref<eng::Transform> parent, const std::string& text, Vec2 position, Vec2 size,
                    float fontSize) {
    Ref<eng::RectTransform> r = Box("Metin", parent, kCentre, kCentre, position, size);
    Ref<eng::Text> t = Label(r, text, fontSize, eng::Color(0.20f, 0.18f, 0.32f, 1.0f),
                             eng::TextAnchor::MiddleCenter, 0.0f);
    t->wrap = true;
    t->lineSpacing = 1.1f;
    return t;
}

}  // namespace

// Builds the shop's background, has BuildShopContents fill it, then places the close button. Both
// the outer object and the background are kept in UIKontrol, and the background is also passed out
// through b.out for the caller.
void BuildShopFrame(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    Ref<eng::RectTransform> shop =
        Box("Market", b.root, kCentre, kCentre, Vec2(0.0f, kShopY), Vec2(1000.0f, 1714.286f));
    ui.marketObje = shop->gameObject();
    Ref<eng::RectTransform> back = Box("MarketArkaplan", shop->transform(), kCentre, kCentre,
                                       Vec2(0.0f), Vec2(1000.0f, 1714.286f));
    Picture(back, art::Panel(eng::Color(0.16f, 0.18f, 0.38f, 1.0f), palette::kInk),
            eng::Color(1.0f), true)
        ->raycastTarget = true;
    ui.marketArkaplan = back->gameObject();
    b.out.shopPanel = back->gameObject();
    BuildShopContents(back->transform());
    // Has to follow BuildShopContents, since the lookup finds only a Market that already exists.
    // When there is none under the background, the search widens to the whole scene.
    ui.market = back->gameObject()->GetComponentInChildren<game::Market>(true);
    if (!ui.market) ui.market = eng::FindObjectOfType<game::Market>(true);

    // On the background's top-right corner; the background spans the screen's width.
    const float width = 2160.0f * static_cast<float>(eng::Screen::width()) /
                        static_cast<float>(eng::Screen::height());
    // The button hangs from the root and not from the shop, so its position has to repeat kShopY,
    // and hiding the shop does not hide it. On a 1080 by 1920 screen width is 1215, giving x =
    // 507.5 and y = -140 + 857 - 20 = 697. The screen size is read only while building.
    Ref<eng::RectTransform> close =
        Box("MarketKapaButon", b.root, kCentre, kCentre,
            Vec2(width * 0.5f - 100.0f, kShopY + 857.0f - 20.0f), Vec2(140.0f));
    Ref<eng::RectTransform> face = kit::Fill("Yuz", close->transform());
    Ref<eng::Image> x = Picture(face, art::Close());
    x->raycastTarget = true;
    Ref<eng::Button> button = close->gameObject()->AddComponent<eng::Button>();
    // The picture on the child catches the tap, while the Button sits on the parent and uses that
    // picture as its graphic.
    button->targetGraphic = x;
    button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->MarketKapat();
    });
    ui.marketKapaButon = close->gameObject();
    ui.marketKapaButon->SetActive(false);
}

void BuildRateUsWindow(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    // Created before the window so that it lies behind it. It is a separate object from the
    // window, with its own field, so each has to be shown and hidden on its own.
    Ref<eng::RectTransform> blocker = Blocker("ButonBloklayici", b.root);
    ui.butonBloklayici = blocker->gameObject();
    blocker->gameObject()->SetActive(false);

    Ref<eng::RectTransform> root =
        Box("RateUs", b.root, kCentre, kCentre, Vec2(0.0f, 40.0f), Vec2(860.0f, 860.0f));
    ui.rateUsObje = root->gameObject();
    Ref<eng::RectTransform> panel =
        WindowPanel("Pencere", root->transform(), Vec2(860.0f, 860.0f), "RATE US");
    Body(panel->transform(), "Enjoying the game?\nTap a star to rate it!", Vec2(0.0f, 190.0f),
         Vec2(720.0f, 170.0f), 50.0f);

    // Both sprites are set before the loop, which gives each star the unlit one.
    ui.kapaliYildiz = art::StarOff();
    ui.acikYildiz = art::StarOn();
    Ref<eng::RectTransform> stars = Box("Yildizlar", panel->transform(), kCentre, kCentre,
                                        Vec2(0.0f, 10.0f), Vec2(740.0f, 150.0f));
    ui.yildizKonteyner = stars->transform();
    // The stars are 148 apart and centred: i = 0 sits at -296, i = 2 at 0 and i = 4 at 296. Each
    // is 140 wide, so the row spans 732 of the 740 units.
    for (int i = 0; i < 5; ++i) {
        Ref<eng::RectTransform> s =
            Box("Yildiz" + std::to_string(i + 1), stars->transform(), kCentre, kCentre,
                Vec2(-296.0f + 148.0f * i, 0.0f), Vec2(140.0f));
        Ref<eng::Image> image = Picture(s, ui.kapaliYildiz);
        image->raycastTarget = true;
        Ref<eng::Button> button = s->gameObject()->AddComponent<eng::Button>();
        button->targetGraphic = image;
        // Passes the star's number from 1 to 5, not its index. It is copied into the listener
        // because i goes on changing and is gone by the time of a tap.
        button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui), n = i + 1] {
            if (u) u->YildizBas(n);
        });
    }

    kit::ButtonParts rate =
        kit::MakeButton("RateButon", panel->transform(), kCentre, kCentre, Vec2(0.0f, -230.0f),
                        Vec2(520.0f, 180.0f), "RATE", 76.0f, palette::kGreen, palette::kGreenLip);
    rate.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->RateUs();
    });

    // Centred 40 units in from the panel's top-right corner; being 120 wide, the cross reaches 20
    // past both edges.
    Ref<eng::RectTransform> close = Box("Kapat", panel->transform(), Vec2(1.0f, 1.0f), kCentre,
                                        Vec2(-40.0f, -40.0f), Vec2(120.0f));
    Ref<eng::Image> x = Picture(close, art::Close());
    x->raycastTarget = true;
    Ref<eng::Button> closeButton = close->gameObject()->AddComponent<eng::Button>();
    closeButton->targetGraphic = x;
    closeButton->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->RateUsKapa(false);
    });
    root->gameObject()->SetActive(false);
}

// Builds the consent window. It has no cross: the policy link and Accept are its only buttons.
void BuildPrivacyNotice(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    Ref<eng::RectTransform> root =
        Box("GdprEkran", b.root, kCentre, kCentre, Vec2(0.0f, 0.0f), Vec2(860.0f, 1080.0f));
    ui.gdprEkran = root->gameObject();
    // A child of the window's root, so unlike the rating window's blocker it appears and
    // disappears with the window. It comes before the panel to stay behind it.
    Ref<eng::RectTransform> dim = Blocker("Karartma", root->transform());
    (void)dim;
    Ref<eng::RectTransform> panel =
        WindowPanel("Pencere", root->transform(), Vec2(860.0f, 1080.0f), "PRIVACY");
    Ref<eng::RectTransform> emblem =
        Box("Amblem", panel->transform(), kCentre, kCentre, Vec2(0.0f, 250.0f), Vec2(190.0f));
    Picture(emblem, art::Shield());
    Body(panel->transform(),
         "We use your data to show ads and to measure and improve the game. "
         "Tap Accept to agree to this use.",
         Vec2(0.0f, -10.0f), Vec2(720.0f, 300.0f), 44.0f);

    Ref<eng::RectTransform> link =
        Box("Link", panel->transform(), kCentre, kCentre, Vec2(0.0f, -205.0f), Vec2(680.0f, 80.0f));
    Ref<eng::Text> linkText = Label(link, "Read our Privacy Policy", 44.0f, palette::kBlueLip,
                                    eng::TextAnchor::MiddleCenter, 0.0f);
    // The link has no image of its own, so the text must be the tap target.
    linkText->raycastTarget = true;
    // The width is a fixed 540 and is not measured from the text; change it along with the link's
    // wording or font size.
    Ref<eng::RectTransform> underline =
        Box("Cizgi", link->transform(), kBottom, kBottom, Vec2(0.0f, 8.0f), Vec2(540.0f, 5.0f));
    Picture(underline, nullptr, palette::kBlueLip);
    Ref<eng::Button> linkButton = link->gameObject()->AddComponent<eng::Button>();
    linkButton->targetGraphic = linkText;
    linkButton->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->GDPR_UrlGit();
    });

    kit::ButtonParts accept =
        kit::MakeButton("Accept", panel->transform(), kCentre, kCentre, Vec2(0.0f, -370.0f),
                        Vec2(560.0f, 190.0f), "ACCEPT", 76.0f, palette::kGreen, palette::kGreenLip);
    accept.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->GDPR_Accept();
    });
    root->gameObject()->SetActive(false);
}

}  // namespace content
