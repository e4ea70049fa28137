/*
 * Lays out the start screen under the canvas root. BuildStartScreen calls one builder per element;
 * each places its boxes, adds pictures and labels, and stores the resulting objects in b.ui for
 * the controller or in b.out for BuildScreens. Elements along the top and bottom edges are shifted
 * by safeTop and safeBottom. Taps on the start, shop and privacy buttons go to the controller,
 * while the sound button works directly on game::Ses.
 */
#include "content/screens/FitText.hpp"
#include "content/screens/NextLevelLabel.hpp"
#include "content/screens/ScreenArt.hpp"
#include "content/screens/ScreenClips.hpp"
#include "content/screens/ScreenKit.hpp"
#include "content/screens/ScreenParts.hpp"
#include "core/Ses.hpp"
#include "effects/TapToStart.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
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

// Level number in a disc, a track with the stage fill, and the next level's disc.
void LevelBar(ScreenBuild& b) {
    // The extra 140 puts the bar below the coin display, which starts at safeTop and is 96 tall,
    // leaving a gap of 44 units.
    Ref<eng::RectTransform> bar = Box("LevelBar", b.root, kTop, Vec2(0.5f, 1.0f),
                                      Vec2(0.0f, -b.safeTop - 140.0f), Vec2(560.0f, 96.0f));
    b.out.levelBar = bar->gameObject();
    Ref<eng::RectTransform> track =
        Box("Iz", bar->transform(), kCentre, kCentre, Vec2(0.0f), Vec2(420.0f, 44.0f));
    Picture(track, art::Pill(), palette::kInk, true);
    Ref<eng::RectTransform> fill = kit::Fill("Dolgu", track->transform());
    // On a stretched rect a negative size delta is an inset: -10 leaves 5 units of dark track on
    // each side of the fill.
    fill->SetSizeDelta(Vec2(-10.0f));
    Ref<eng::Image> fillImage = Picture(fill, art::Pill(), palette::kGreen, true);
    // Picture has set the sliced type, which does not use a fill amount, so this override has to
    // come after it.
    fillImage->type = eng::ImageType::Filled;
    fillImage->fillMethod = eng::FillMethod::Horizontal;
    fillImage->fillOrigin = 0;
    fillImage->SetFillAmount(0.0f);
    b.out.levelFill = fill->gameObject();

    // Builds one numbered disc and returns its empty label, so that the caller can write the
    // number. The discs are 96 wide and centred at -232 and 232, so their outer edges lie at 280,
    // exactly half of the bar's 560, and their inner edges cover the ends of the 420-unit track.
    auto disc = [&](const char* name, float x, eng::Color c) {
        Ref<eng::RectTransform> d =
            Box(name, bar->transform(), kCentre, kCentre, Vec2(x, 0.0f), Vec2(96.0f));
        Picture(d, art::Disc(), palette::kInk);
        Ref<eng::RectTransform> inner = kit::Fill("Ic", d->transform());
        // Shrinks the coloured disc to 82 units, which leaves a dark rim of 7 around it.
        inner->SetSizeDelta(Vec2(-14.0f));
        Picture(inner, art::Disc(), c);
        Ref<eng::RectTransform> t = kit::Fill("Sayi", d->transform());
        t->SetSizeDelta(Vec2(-16.0f));
        t->gameObject()->AddComponent<FitText>();
        return Label(t, "", 46.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 3.0f);
    };
    b.out.levelText = disc("Simdiki", -232.0f, palette::kOrange);
    const int level = game::UIKontrol::Level();
    b.out.levelText->text = std::to_string(level);
    Ref<eng::Text> next = disc("Sonraki", 232.0f, eng::Color(0.45f, 0.48f, 0.62f, 1.0f));
    // Widened before adding 1, because the largest int would overflow in plain int arithmetic.
    next->text = std::to_string(static_cast<long long>(level) + 1);
    // This component is given the current level's label, so that disc has to be built first.
    next->gameObject()->AddComponent<NextLevelLabel>()->current = b.out.levelText;
}

void CoinDisplay(ScreenBuild& b) {
    // Anchor and pivot are both the top right corner, so the offsets are plain margins: 30 from
    // the side and safeTop from the top.
    Ref<eng::RectTransform> pill = Box("Para", b.root, kTopRight, Vec2(1.0f, 1.0f),
                                       Vec2(-30.0f, -b.safeTop), Vec2(300.0f, 96.0f));
    Picture(pill, art::Pill(), eng::Color(0.05f, 0.04f, 0.14f, 0.72f), true);
    b.ui.paraObje = pill->gameObject();
    // The coin is 104 units in a pill 96 tall and is moved 6 to the left, so it deliberately hangs
    // over the pill's edge.
    Ref<eng::RectTransform> coin = Box("Ikon", pill->transform(), Vec2(0.0f, 0.5f),
                                       Vec2(0.0f, 0.5f), Vec2(-6.0f, 0.0f), Vec2(104.0f));
    Picture(coin, art::Coin());
    Ref<eng::RectTransform> text = Box("Miktar", pill->transform(), Vec2(1.0f, 0.5f),
                                       Vec2(1.0f, 0.5f), Vec2(-26.0f, 2.0f), Vec2(180.0f, 80.0f));
    // The "0" is only a starting text; the controller receives the label through paraText.
    b.ui.paraText = Label(text, "0", 50.0f, eng::Color(1.0f), eng::TextAnchor::MiddleRight, 3.0f);
    text->gameObject()->AddComponent<FitText>();
}

void StartButton(ScreenBuild& b) {
    // The whole middle of the screen starts the level; the hint sits in its lower part.
    Ref<eng::RectTransform> area = Box("BaslaButon", b.root, kBottom, Vec2(0.5f, 0.0f),
                                       Vec2(0.0f, b.safeBottom + 400.0f), Vec2(880.0f, 900.0f));
    // The button needs a graphic to catch touches, and zero alpha keeps it invisible. It is added
    // directly because kit::Picture would switch touches off.
    Ref<eng::Image> catcher = area->gameObject()->AddComponent<eng::Image>();
    catcher->color = eng::Color(1.0f, 1.0f, 1.0f, 0.0f);
    Ref<eng::Button> button = area->gameObject()->AddComponent<eng::Button>();
    button->targetGraphic = catcher;
    // The ScreenBuild lives only while the screens are built, so the listener must not capture b.
    // It holds a Ref to the controller and tests it at each tap.
    button->onClick().AddListener([ui = eng::Ref<game::UIKontrol>(&b.ui)] {
        if (ui) ui->Basla();
    });
    b.ui.baslaButon = area->gameObject();

    // The hand spans 235 to 425 above the area's lower edge and the hint below it spans 35 to 185,
    // so the two do not touch.
    Ref<eng::RectTransform> hand =
        Box("El", area->transform(), kBottom, kCentre, Vec2(40.0f, 330.0f), Vec2(190.0f));
    Picture(hand, art::Hand());
    Ref<eng::Animation> tap = hand->gameObject()->AddComponent<eng::Animation>();
    auto clip = eng::AnimationClip::Create("ElDokun", eng::WrapMode::Loop);
    // One tap: press down to 0.86 by 0.35, hold until 0.5, release by 0.9 and rest until 1.2.
    // Equal end values let the loop repeat without a jump.
    const eng::AnimationCurve press{
        {0.0f, 1.0f}, {0.35f, 0.86f}, {0.5f, 0.86f}, {0.9f, 1.0f}, {1.2f, 1.0f}};
    clip->SetCurve("", "localScale.x", press);
    clip->SetCurve("", "localScale.y", press);
    tap->AddClip(clip);
    tap->SetClip(clip);

    Ref<eng::RectTransform> hint = Box("TapToStart", area->transform(), kBottom, kCentre,
                                       Vec2(0.0f, 110.0f), Vec2(820.0f, 150.0f));
    Label(hint, "TAP TO START", 104.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 6.0f);
    hint->gameObject()->AddComponent<game::TapToStart>();
}

void ShopButton(ScreenBuild& b) {
    // The empty text makes MakeButton skip its own label, since this button carries an icon and a
    // caption instead.
    kit::ButtonParts shop = kit::MakeButton(
        "MarketAcButon", b.root, kBottomLeft, Vec2(0.0f, 0.0f), Vec2(44.0f, b.safeBottom + 120.0f),
        Vec2(210.0f, 210.0f), "", 0.0f, palette::kBlue, palette::kBlueLip);
    // Icon and caption hang under the face, so clips that scale "Yuz" move them along with it.
    Ref<eng::RectTransform> icon =
        Box("Ikon", shop.yuz->transform(), kCentre, kCentre, Vec2(0.0f, 22.0f), Vec2(130.0f));
    Picture(icon, art::ShopBag());
    Ref<eng::RectTransform> caption = Box("Yazi", shop.yuz->transform(), kBottom, Vec2(0.5f, 0.0f),
                                          Vec2(0.0f, 20.0f), Vec2(200.0f, 64.0f));
    Label(caption, "SHOP", 44.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 3.0f);
    shop.button->onClick().AddListener([ui = eng::Ref<game::UIKontrol>(&b.ui)] {
        if (ui) ui->MarketAc();
    });
    b.ui.marketAcButon = shop.obje;

    // The badge rides on the button's corner and shows when something is affordable.
    Ref<eng::RectTransform> badge = Box("Unlem", shop.obje->transform(), Vec2(1.0f, 1.0f), kCentre,
                                        Vec2(-16.0f, -16.0f), Vec2(84.0f));
    // The badge's parent is the button object and not its face, so it keeps its own pulse when a
    // clip scales "Yuz".
    Picture(badge, art::Badge());
    Ref<eng::Animation> pulse = badge->gameObject()->AddComponent<eng::Animation>();
    auto clip = eng::AnimationClip::Create("UnlemNabiz", eng::WrapMode::Loop);
    // The beat takes the first 0.4 and the badge then rests until 1.0; at 1.2 its 84 units become
    // about 101.
    const eng::AnimationCurve beat{{0.0f, 1.0f}, {0.2f, 1.2f}, {0.4f, 1.0f}, {1.0f, 1.0f}};
    clip->SetCurve("", "localScale.x", beat);
    clip->SetCurve("", "localScale.y", beat);
    pulse->AddClip(clip);
    pulse->SetClip(clip);
    // The controller gets the badge's object so that it can show or hide it.
    b.ui.marketAcButonUnlemi = badge->gameObject();
}

// The sound switch mirrors the shop button in the other corner; its state is stored.
void SoundButton(ScreenBuild& b) {
    // Anchor and pivot are the bottom right corner, so -44 gives the same side margin as the shop
    // button's 44.
    kit::ButtonParts sound = kit::MakeButton(
        "SesButon", b.root, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-44.0f, b.safeBottom + 120.0f),
        Vec2(210.0f, 210.0f), "", 0.0f, palette::kBlue, palette::kBlueLip);
    Ref<eng::RectTransform> iconRect =
        Box("Ikon", sound.yuz->transform(), kCentre, kCentre, Vec2(0.0f, 22.0f), Vec2(120.0f));
    // Speaker takes "sound on" while Sessiz reports "muted", hence the negation. Reading it here
    // makes the first picture match the current setting.
    Ref<eng::Image> icon = Picture(iconRect, art::Speaker(!game::Ses::Sessiz()));
    Ref<eng::RectTransform> caption = Box("Yazi", sound.yuz->transform(), kBottom, Vec2(0.5f, 0.0f),
                                          Vec2(0.0f, 20.0f), Vec2(200.0f, 64.0f));
    Ref<eng::Text> label = Label(caption, game::Ses::Sessiz() ? "OFF" : "SOUND", 44.0f,
                                 eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 3.0f);
    // Captures the icon and the label by Ref, because the listener outlives this function.
    sound.button->onClick().AddListener([icon, label] {
        // This is the state being switched to. If the sound is on, sessiz becomes true, the
        // setting is changed, and the button then shows the crossed-out speaker and "OFF".
        const bool sessiz = !game::Ses::Sessiz();
        game::Ses::SessizYap(sessiz);
        // Pictures are kept per engine, so switching back and forth reuses the two sprites and
        // paints nothing anew.
        if (eng::Image* i = icon.get()) i->sprite = art::Speaker(!sessiz);
        if (eng::Text* t = label.get()) t->text = sessiz ? "OFF" : "SOUND";
    });
    b.ui.sesButon = sound.obje;
}

void PrivacyText(ScreenBuild& b) {
    // The line is 56 tall and starts at safeBottom, so it ends 64 units below the shop and sound
    // buttons.
    Ref<eng::RectTransform> r = Box("PrivacyText", b.root, kBottom, Vec2(0.5f, 0.0f),
                                    Vec2(0.0f, b.safeBottom), Vec2(520.0f, 56.0f));
    Ref<eng::Text> t = Label(r, "Privacy Policy", 36.0f, eng::Color(1.0f, 1.0f, 1.0f, 0.78f),
                             eng::TextAnchor::MiddleCenter, 2.0f);
    // The text itself is the button's touch graphic, so the setting that Label turned off has to
    // be turned on again.
    t->raycastTarget = true;
    Ref<eng::Button> button = r->gameObject()->AddComponent<eng::Button>();
    button->targetGraphic = t;
    button->onClick().AddListener([ui = eng::Ref<game::UIKontrol>(&b.ui)] {
        if (ui) ui->GDPR_UrlGit();
    });
    b.ui.privacyText = r->gameObject();
}

// The tutorial finger: a hand that swipes across the middle of the screen.
void Finger(ScreenBuild& b) {
    Ref<eng::RectTransform> f =
        Box("Finger", b.root, kCentre, kCentre, Vec2(0.0f, -120.0f), Vec2(200.0f));
    // The animation sits on the outer box and moves this child, so the swipe leaves the box's own
    // placement unchanged.
    Ref<eng::RectTransform> hand = kit::Fill("Yuz", f->transform());
    // Picture leaves touches off, so the finger does not take taps meant for what lies under it.
    Picture(hand, art::Hand());
    Ref<eng::Animation> swipe = f->gameObject()->AddComponent<eng::Animation>();
    auto clip = eng::AnimationClip::Create("Kaydir", eng::WrapMode::Loop);
    // Moves from left to right in 0.8 while the height falls from 120 to -80, giving a slanting
    // cut. It then waits until 1.3, and the loop jumps back to the left to begin a new stroke.
    clip->SetCurve("Yuz", "localPosition.x",
                   eng::AnimationCurve{{0.0f, -260.0f}, {0.8f, 260.0f}, {1.3f, 260.0f}});
    clip->SetCurve("Yuz", "localPosition.y",
                   eng::AnimationCurve{{0.0f, 120.0f}, {0.8f, -80.0f}, {1.3f, -80.0f}});
    swipe->AddClip(clip);
    swipe->SetClip(clip);
    b.ui.finger = f->gameObject();
}

}  // namespace

void BuildStartScreen(ScreenBuild& b) {
    StartButton(b);
    // When this is skipped, levelText and levelFill in b.out stay empty. BuildScreens tests the
    // same flag before handing them to the level counter, so the two conditions must stay in step.
    if (b.levelBar) LevelBar(b);
    CoinDisplay(b);
    ShopButton(b);
    SoundButton(b);
    PrivacyText(b);
    Finger(b);
}

}  // namespace content
