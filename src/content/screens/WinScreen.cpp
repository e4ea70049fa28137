/*
 * Builds the end-of-level win screen in code and wires it to UIKontrol. BuildWinScreen lays a dim
 * on the screen root, then adds the banner, two counters, the reward bar, the weapon picture and
 * the buttons, storing the objects, texts and images UIKontrol works with in its fields. The
 * helpers create the rects and attach animation clips, and taps travel back through listeners that
 * call UIKontrol. The fields must be filled before the closing loop, which switches off the pieces
 * it lists.
 */
#include "content/screens/FitText.hpp"
#include "content/screens/ScreenArt.hpp"
#include "content/screens/ScreenClips.hpp"
#include "content/screens/ScreenKit.hpp"
#include "content/screens/ScreenParts.hpp"
#include "content/services/RewardedIndicator.hpp"
#include "effects/YildizEfekt.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/device/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {

using eng::Ref;
using eng::Vec2;
using kit::Box;
using kit::Label;
using kit::Picture;

namespace {

// Adds an Animation holding the listed clips and leaves it idle, so a caller that wants a clip to
// start by itself must turn playAutomatically back on afterwards.
Ref<eng::Animation> Clips(Ref<eng::SceneObject> o, std::initializer_list<clips::ClipRef> list) {
    Ref<eng::Animation> a = o->AddComponent<eng::Animation>();
    a->playAutomatically = false;
    for (const clips::ClipRef& c : list)
        a->AddClip(c);
    return a;
}

// Stars that fly out of an element; spread and speeds are in screen pixels.
void Sparkles(Ref<eng::SceneObject> o, Vec2 spread, int count) {
    // Converts lengths given for a 2160-high layout to real pixels: on a 1080-high screen px is
    // 0.5, so a spread of 380 by 110 becomes 190 by 55 and the speeds run from 80 to 180. The
    // height is read once, so a later change of resolution does not rescale the stars.
    const float px = static_cast<float>(eng::Screen::height()) / 2160.0f;
    Ref<game::YildizEfekt> stars = o->AddComponent<game::YildizEfekt>();
    // The template is a function run on an object's root. Its size of 70 is not multiplied by px,
    // unlike the spread and speeds below.
    stars->urunSablon = eng::Prefab("Yildiz", [](Ref<eng::SceneObject> root) {
        Ref<eng::RectTransform> s = eng::RectTransform::Of(*root);
        s->SetSizeDelta(Vec2(70.0f));
        Picture(s, art::Sparkle());
    });
    stars->uretimGenislik = spread * px;
    stars->minHiz = 160.0f * px;
    stars->maxHiz = 360.0f * px;
    stars->scaleFark = 0.35f;
    stars->buyumeHizi = 0.6f;
    stars->hayatSuresi = 1.6f;
    stars->miktar = count;
    stars->beklemeSure = 0.12f;
}

// A ribbon banner whose text child has the banner clips.
Ref<eng::SceneObject> Banner(ScreenBuild& b, const char* name, eng::Color face,
                             Ref<eng::Text>& text) {
    // The offset runs down from the top edge and past the safe area: with a safeTop of 100 it is
    // -370.
    Ref<eng::RectTransform> r = Box(name, b.root, kTop, Vec2(0.5f, 1.0f),
                                    Vec2(0.0f, -b.safeTop - 270.0f), Vec2(900.0f, 290.0f));
    // A warm glow and sparkles behind the ribbon.
    Ref<eng::RectTransform> glow = kit::Fill("Isik", r->transform());
    // The rect is stretched over its parent, so the delta adds to the parent's size: 900 by 290
    // grows to a glow of 1400 by 710 that spills past the ribbon.
    glow->SetSizeDelta(Vec2(500.0f, 420.0f));
    Picture(glow, art::Glow(), eng::Color(1.0f, 0.85f, 0.4f, 0.55f))->preserveAspect = false;
    Ref<eng::RectTransform> sparkles = kit::Fill("Isiltilar", r->transform());
    Sparkles(sparkles->gameObject(), Vec2(380.0f, 110.0f), 10);
    // Added after the glow and sparkles so that the ribbon covers them; the order of these
    // children matters.
    Ref<eng::RectTransform> yuz = kit::Fill("Yuz", r->transform());
    Picture(yuz, art::Ribbon(face, eng::Color(0.0f, 0.0f, 0.0f, 0.35f)), eng::Color(1.0f), false)
        ->preserveAspect = false;
    Ref<eng::RectTransform> t =
        Box("Yazi", yuz->transform(), kCentre, kCentre, Vec2(0.0f, 24.0f), Vec2(640.0f, 200.0f));
    // Handed out through the reference parameter because the caller gives the text clips of its
    // own.
    text = Label(t, "", 76.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 5.0f);
    text->lineSpacing = 0.95f;
    Ref<eng::Animation> a = Clips(r->gameObject(), {clips::BannerGiris()});
    // The clip is looked up by name, so it has to be added first. Clips has also switched
    // automatic play off, which is why the next line switches it on.
    a->SetClip(a->GetClip("BannerGiris"));
    a->playAutomatically = true;
    return r->gameObject();
}

// A dark pill with an icon on the left and a number.
Ref<eng::Text> Counter(ScreenBuild& b, const char* name, Vec2 position, art::SpriteRef icon,
                       Ref<eng::SceneObject>& obje) {
    Ref<eng::RectTransform> r = Box(name, b.root, kCentre, kCentre, position, Vec2(360.0f, 130.0f));
    Ref<eng::RectTransform> yuz = kit::Fill("Yuz", r->transform());
    Picture(yuz, art::Pill(), eng::Color(0.05f, 0.04f, 0.14f, 0.75f), true);
    Ref<eng::RectTransform> i = Box("Ikon", yuz->transform(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
                                    Vec2(10.0f, 0.0f), Vec2(116.0f));
    Picture(i, std::move(icon));
    Ref<eng::RectTransform> t = Box("Yazi", yuz->transform(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f),
                                    Vec2(-30.0f, 2.0f), Vec2(200.0f, 100.0f));
    Clips(r->gameObject(), {clips::KuculerekYokOlma()});
    obje = r->gameObject();
    // Repeats the font size given to the label below; change the two together.
    t->gameObject()->AddComponent<FitText>()->baseSize = 70.0f;
    return Label(t, "", 70.0f, palette::kYellow, eng::TextAnchor::MiddleRight, 4.0f);
}

// Builds the 840-wide progress panel. From the left, the icon disc covers 26 to 196 and the track
// 220 to 800; the caption, centred 90 right of the middle, covers 230 to 790 and so clears the
// icon.
void RewardBar(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    Ref<eng::RectTransform> r =
        Box("Bar", b.root, kCentre, kCentre, Vec2(0.0f, -40.0f), Vec2(840.0f, 230.0f));
    Ref<eng::RectTransform> yuz = kit::Fill("Yuz", r->transform());
    Picture(yuz, art::Panel(eng::Color(0.20f, 0.22f, 0.44f, 1.0f), palette::kInk), eng::Color(1.0f),
            true);
    Clips(r->gameObject(), {clips::KuculerekYokOlma()});
    ui.barObje = r->gameObject();

    Ref<eng::RectTransform> caption =
        Box("Baslik", yuz->transform(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(90.0f, -22.0f),
            Vec2(560.0f, 60.0f));
    Label(caption, "NEW WEAPON", 46.0f, palette::kCream, eng::TextAnchor::MiddleCenter, 3.0f);

    Ref<eng::RectTransform> iconBack = Box("IkonZemin", yuz->transform(), Vec2(0.0f, 0.5f),
                                           Vec2(0.0f, 0.5f), Vec2(26.0f, 0.0f), Vec2(170.0f));
    Picture(iconBack, art::Disc(), palette::kInk);
    Ref<eng::RectTransform> icon = kit::Fill("Ikon", iconBack->transform());
    // A negative delta insets the icon by 15 on each side, so 170 becomes 140.
    icon->SetSizeDelta(Vec2(-30.0f));
    ui.barItemImage = Picture(icon, art::BladeIcon(eng::Color(0.75f, 0.85f, 1.0f, 1.0f)));

    Ref<eng::RectTransform> track = Box("Iz", yuz->transform(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
                                        Vec2(220.0f, -26.0f), Vec2(580.0f, 76.0f));
    Picture(track, art::Pill(), palette::kInk, true);
    // Leaves 8 units of track showing all round: 8 + 564 + 8 makes the 580 across, and 8 + 60 + 8
    // the 76 in height.
    Ref<eng::RectTransform> fill = Box("BarItemFill", track->transform(), Vec2(0.0f, 0.5f),
                                       Vec2(0.0f, 0.5f), Vec2(8.0f, 0.0f), Vec2(564.0f, 60.0f));
    Picture(fill, art::Pill(), palette::kOrange, true);
    Ref<eng::Animation> fillAnim = fill->gameObject()->AddComponent<eng::Animation>();
    fillAnim->playAutomatically = false;
    fillAnim->AddClip(clips::BarItemFill());
    // The bar starts empty through its x scale. Its pivot is on the left edge, so a growing scale
    // extends it to the right: 0.5 would show 282 of the 564 units.
    fill->SetLocalScale(eng::Vec3(0.0f, 1.0f, 0.0f));
    ui.barItemFill = fill;
    // A child of the track and not of the fill, so the fill's x scale does not squash the text.
    Ref<eng::RectTransform> percent = kit::Fill("Yuzde", track->transform());
    ui.barItemYuzdeText =
        Label(percent, "0%", 50.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 3.0f);
}

// The new weapon's large picture, with a glow and stars flying out of it.
void Preview(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    Ref<eng::RectTransform> r =
        Box("Onizleme", b.root, kCentre, kCentre, Vec2(0.0f, 80.0f), Vec2(600.0f, 600.0f));
    ui.barItemOnizlemeObje = r->gameObject();
    Ref<eng::RectTransform> glow = kit::Fill("Isik", r->transform());
    glow->SetSizeDelta(Vec2(260.0f));
    Picture(glow, art::Glow(), eng::Color(1.0f, 0.85f, 0.35f, 0.85f));

    Ref<eng::RectTransform> sparkles = kit::Fill("Isiltilar", r->transform());
    Sparkles(sparkles->gameObject(), Vec2(120.0f, 120.0f), 14);

    Ref<eng::RectTransform> picture = kit::Fill("Resim", r->transform());
    // The picture shrinks from 600 to 480 while the glow grew to 860, which leaves 190 units of
    // glow around it.
    picture->SetSizeDelta(Vec2(-120.0f));
    ui.barItemOnizlemeImage =
        Picture(picture, art::BladeIcon(eng::Color(0.75f, 0.85f, 1.0f, 1.0f)));
    Clips(r->gameObject(), {clips::BarSilahOnizleme()});
}

}  // namespace

void BuildWinScreen(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    // Added before the other pieces, so they lie over it. As a raycast target it stops taps from
    // reaching what is behind the screen.
    Ref<eng::RectTransform> dim =
        Box("WinLosePanel", b.root, kCentre, kCentre, Vec2(0.0f), Vec2(6000.0f));
    Picture(dim, nullptr, palette::kDim)->raycastTarget = true;
    ui.winLosePanel = dim->gameObject();

    ui.gamewinBanner = Banner(b, "GameWinBanner", palette::kOrange, ui.gameWinBannerText);
    {
        // Needs the text that Banner has just stored. This Animation sits on the text itself, so
        // its two clips stay apart from the entrance clip on the banner object.
        Ref<eng::Animation> a = ui.gameWinBannerText->gameObject()->AddComponent<eng::Animation>();
        a->playAutomatically = false;
        a->AddClip(clips::WinBannerYokOlma());
        a->AddClip(clips::WinBannerOlusum());
    }

    // The two 360-wide counters sit at -205 and 205, covering -385 to -25 and 25 to 385, with a
    // gap of 50 between them.
    ui.oldurulenAdamMiktari =
        Counter(b, "OldurulenAdam", Vec2(-205.0f, 300.0f), art::Skull(), ui.oldurulenAdamObje);
    ui.kazancText = Counter(b, "Kazanc", Vec2(205.0f, 300.0f), art::Coin(), ui.kazancObje);
    ui.kazancDolmaSuresi = b.settings.earningsSeconds;
    ui.barDolmaSuresi = b.settings.barFillSeconds;
    RewardBar(b);
    Preview(b);

    // Shares its place and size with GetIt below, so only one of the two can sensibly be on show
    // at a time.
    kit::ButtonParts devam = kit::MakeButton(
        "DevamButon", b.root, kBottom, Vec2(0.5f, 0.0f), Vec2(0.0f, b.safeBottom + 420.0f),
        Vec2(640.0f, 210.0f), "CONTINUE", 84.0f, palette::kGreen, palette::kGreenLip);
    // The listener keeps a Ref and tests it on each tap, so an empty reference makes the tap do
    // nothing.
    devam.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->Devam(true);
    });
    // Nabiz becomes the default clip, but automatic play stays off, so it has to be started by a
    // call; GetIt's pulse below is set to start by itself.
    Clips(devam.obje, {clips::KuculerekYokOlma(), clips::Nabiz()})->SetClip(clips::Nabiz());
    ui.devamButon = devam.obje;

    kit::ButtonParts getIt = kit::MakeButton(
        "GetIt", b.root, kBottom, Vec2(0.5f, 0.0f), Vec2(0.0f, b.safeBottom + 420.0f),
        Vec2(640.0f, 210.0f), "GET IT", 84.0f, palette::kGreen, palette::kGreenLip);
    // Moves the caption right to make room for the video icon, which covers 70 to 190 from the
    // face's left edge.
    getIt.text->rectTransform()->SetAnchoredPosition(Vec2(56.0f, 8.0f));
    Ref<eng::RectTransform> video = Box("Video", getIt.yuz->transform(), Vec2(0.0f, 0.5f),
                                        Vec2(0.0f, 0.5f), Vec2(70.0f, 8.0f), Vec2(120.0f));
    Picture(video, art::VideoIcon());
    getIt.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->GetItButon();
    });
    Ref<eng::Animation> pulse = Clips(getIt.obje, {clips::ZonklayaYazi()});
    pulse->SetClip(pulse->GetClip("ZonklayaYazi"));
    pulse->playAutomatically = true;
    ui.getItObje = getIt.obje;
    // Takes its grey copy from the picture the button has now, so it must follow MakeButton and
    // any change of sprite.
    AddRewardedIndicator(getIt.obje);  // greyed while no rewarded advert is ready

    Ref<eng::RectTransform> loseIt = Box("LoseIt", b.root, kBottom, Vec2(0.5f, 0.0f),
                                         Vec2(0.0f, b.safeBottom + 230.0f), Vec2(460.0f, 110.0f));
    Ref<eng::Text> loseText =
        Label(loseIt, "No, thanks", 60.0f, eng::Color(1.0f, 1.0f, 1.0f, 0.85f),
              eng::TextAnchor::MiddleCenter, 3.0f);
    // There is no image on this button, so the text itself has to catch the taps.
    loseText->raycastTarget = true;
    Ref<eng::Button> loseButton = loseIt->gameObject()->AddComponent<eng::Button>();
    loseButton->targetGraphic = loseText;
    // Declining the weapon pays the level and moves on without an advert.
    loseButton->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->Devam(false);
    });
    ui.loseItObje = loseIt->gameObject();

    // The finish building's chest shows its coins here.
    Ref<eng::RectTransform> chest =
        Box("MoneyChestText", b.root, kCentre, kCentre, Vec2(0.0f, 420.0f), Vec2(500.0f, 140.0f));
    Label(chest, "+300", 110.0f, palette::kYellow, eng::TextAnchor::MiddleCenter, 6.0f);
    ui.moneyChestText = chest->gameObject();
    // Runs last because it reads the fields filled above. The braces copy the references, not the
    // objects, so SetActive reaches the real ones. The dim and the Continue button are not listed;
    // this function leaves their active state alone.
    for (const auto& o : {ui.gamewinBanner, ui.oldurulenAdamObje, ui.kazancObje, ui.barObje,
                          ui.barItemOnizlemeObje, ui.getItObje, ui.loseItObje, ui.moneyChestText}) {
        o->SetActive(false);
    }
}

}  // namespace content
