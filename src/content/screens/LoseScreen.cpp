/*
 * Lays out the lose screen under b.root and stores its main objects in b.ui, where UIKontrol can
 * reach them. BuildLoseScreen makes the banner, the girl and the countdown ring through helpers,
 * adds the three buttons itself, then hides the parts that must not show at first. Taps go
 * straight to UIKontrol methods. Clips added through Clips() wait to be started, apart from
 * RETRY's pulse, which is switched back to automatic play.
 */
#include "content/screens/ScreenArt.hpp"
#include "content/screens/ScreenClips.hpp"
#include "content/screens/ScreenKit.hpp"
#include "content/screens/ScreenParts.hpp"
#include "content/services/RewardedIndicator.hpp"
#include "platform/anim/Animation.hpp"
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

// How long the continue offer stays on screen (steps 3 to 6 of the offer).
constexpr float kTeklifSuresi = 0.5f + 1.0f + 3.15f;

Ref<eng::Animation> Clips(Ref<eng::SceneObject> o, std::initializer_list<clips::ClipRef> list) {
    Ref<eng::Animation> a = o->AddComponent<eng::Animation>();
    a->playAutomatically = false;
    for (const clips::ClipRef& c : list)
        a->AddClip(c);
    return a;
}

void GameOverBanner(ScreenBuild& b) {
    Ref<eng::RectTransform> r = Box("GameOverBanner", b.root, kTop, Vec2(0.5f, 1.0f),
                                    Vec2(0.0f, -b.safeTop - 270.0f), Vec2(900.0f, 290.0f));
    // The ribbon is painted 640 by 200 and the box is 900 by 290, a slightly different shape, so
    // the picture is stretched to fill it.
    Picture(r,
            art::Ribbon(eng::Color(0.80f, 0.20f, 0.26f, 1.0f), eng::Color(0.0f, 0.0f, 0.0f, 0.35f)))
        ->preserveAspect = false;
    // The banner's first child holds its text.
    Ref<eng::RectTransform> t =
        Box("Yazi", r->transform(), kCentre, kCentre, Vec2(0.0f, 24.0f), Vec2(640.0f, 200.0f));
    Ref<eng::Text> text =
        Label(t, "", 76.0f, eng::Color(1.0f), eng::TextAnchor::MiddleCenter, 5.0f);
    text->lineSpacing = 0.95f;
    Ref<eng::Animation> pop = t->gameObject()->AddComponent<eng::Animation>();
    pop->AddClip(clips::WinBannerOlusum());
    pop->SetClip(pop->GetClip("WinBannerOlusum"));
    b.ui.gameoverBanner = r->gameObject();
}

void SadGirl(ScreenBuild& b) {
    Ref<eng::RectTransform> r =
        Box("UzgunKiz", b.root, kCentre, kCentre, Vec2(0.0f, 190.0f), Vec2(330.0f, 412.0f));
    // Arms first so that the body covers the shoulders.
    auto arm = [&](const char* name, float x) {
        // The pivot is the middle of the arm's top edge, so turning the arm swings it from the
        // shoulder.
        Ref<eng::RectTransform> a = Box(name, r->transform(), kCentre, Vec2(0.5f, 1.0f),
                                        Vec2(x, 4.0f), Vec2(50.0f, 132.0f));
        Picture(a, art::GirlArm())->preserveAspect = false;
    };
    arm("KolSol", -52.0f);
    arm("KolSag", 52.0f);
    Ref<eng::RectTransform> body = kit::Fill("Govde", r->transform());
    Picture(body, art::GirlBody());
    // Each call sends the current first child to the end, so the index is 0 both times: KolSol,
    // KolSag, Govde becomes KolSag, Govde, KolSol and then Govde, KolSol, KolSag.
    r->transform()->GetChild(0)->SetAsLastSibling();
    r->transform()->GetChild(0)->SetAsLastSibling();
    Clips(r->gameObject(), {clips::UzgunKizKolAnim()});
    b.ui.uzgunKizObje = r->gameObject();
}

void Countdown(ScreenBuild& b) {
    Ref<eng::RectTransform> r =
        Box("LoseCember", b.root, kCentre, kCentre, Vec2(0.0f, -190.0f), Vec2(290.0f));
    Ref<eng::Image> fill = Picture(r, art::Ring(), palette::kYellow);
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillClockwise = true;
    Ref<eng::RectTransform> inner = kit::Fill("Ic", r->transform());
    // The rect follows its parent's size, so a negative delta is an inset: 290 - 78 = 212 for the
    // disc, then 212 - 70 = 142 for the icon inside it.
    inner->SetSizeDelta(Vec2(-78.0f));
    Picture(inner, art::Disc(), eng::Color(0.05f, 0.04f, 0.14f, 0.8f));
    Ref<eng::RectTransform> icon = kit::Fill("Ikon", inner->transform());
    icon->SetSizeDelta(Vec2(-70.0f));
    Picture(icon, art::VideoIcon());
    Ref<eng::Animation> a = r->gameObject()->AddComponent<eng::Animation>();
    a->playAutomatically = false;
    // The clip gets 0.5 + 1.0 + 3.15 = 4.65 seconds, so the ring's countdown lasts as long as the
    // offer.
    auto clip = clips::CemberGeriSayim(kTeklifSuresi);
    a->AddClip(clip);
    a->SetClip(clip);
    b.ui.loseCember = r->gameObject();
}

}  // namespace

void BuildLoseScreen(ScreenBuild& b) {
    game::UIKontrol& ui = b.ui;
    GameOverBanner(b);
    SadGirl(b);
    Countdown(b);

    kit::ButtonParts cont = kit::MakeButton("LoseContinue", b.root, kBottom, Vec2(0.5f, 0.0f),
                                            Vec2(0.0f, b.safeBottom + 420.0f), Vec2(680.0f, 210.0f),
                                            "CONTINUE", 80.0f, palette::kGreen, palette::kGreenLip);
    // Moved right to clear the video icon, which takes up 56 to 176 from the left edge; the font
    // also drops from 80 to 72.
    cont.text->rectTransform()->SetAnchoredPosition(Vec2(74.0f, 8.0f));
    cont.text->fontSize = 72.0f;
    Ref<eng::RectTransform> video = Box("Video", cont.yuz->transform(), Vec2(0.0f, 0.5f),
                                        Vec2(0.0f, 0.5f), Vec2(56.0f, 8.0f), Vec2(120.0f));
    Picture(video, art::VideoIcon());
    // The listener outlives this call, so it keeps its own Ref instead of borrowing b, and a tap
    // does nothing if that Ref is empty.
    cont.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->LoseContinueButon();
    });
    Clips(cont.obje, {clips::ZonklayaYazi(), clips::KuculerekYokOlma()});
    ui.loseContinueObje = cont.obje;
    AddRewardedIndicator(cont.obje);  // greyed while no rewarded advert is ready

    Ref<eng::RectTransform> no = Box("NoThanks", b.root, kBottom, Vec2(0.5f, 0.0f),
                                     Vec2(0.0f, b.safeBottom + 240.0f), Vec2(460.0f, 110.0f));
    Ref<eng::RectTransform> noFace = kit::Fill("Yuz", no->transform());
    Ref<eng::Text> noText = Label(noFace, "No, thanks", 60.0f, eng::Color(1.0f, 1.0f, 1.0f, 0.85f),
                                  eng::TextAnchor::MiddleCenter, 3.0f);
    // This button has no picture behind it, so the label itself has to catch the taps and serve as
    // the target graphic.
    noText->raycastTarget = true;
    Ref<eng::Button> noButton = no->gameObject()->AddComponent<eng::Button>();
    noButton->targetGraphic = noText;
    noButton->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->NoThanksButon();
    });
    Clips(no->gameObject(), {clips::KuculerekYokOlma()});
    ui.noThanksObje = no->gameObject();

    // Placed at safeBottom + 420 like CONTINUE, so the two overlap whenever both are active.
    kit::ButtonParts retry = kit::MakeButton(
        "RetryButon", b.root, kBottom, Vec2(0.5f, 0.0f), Vec2(0.0f, b.safeBottom + 420.0f),
        Vec2(640.0f, 210.0f), "RETRY", 88.0f, palette::kOrange, palette::kOrangeLip);
    retry.button->onClick().AddListener([u = Ref<game::UIKontrol>(&ui)] {
        if (u) u->YenidenBaslamadanReklamGoster();
    });
    Ref<eng::Animation> breath = Clips(retry.obje, {clips::Nabiz()});
    breath->SetClip(breath->GetClip("Nabiz"));
    // Clips() switched this off, but the pulse has to run without being started by a call.
    breath->playAutomatically = true;
    ui.retryButon = retry.obje;

    // Must stay after the code that fills these fields, as they are used without a check. The
    // banner, CONTINUE and RETRY are not switched off here.
    for (const auto& o : {ui.uzgunKizObje, ui.loseCember, ui.noThanksObje})
        o->SetActive(false);
}

}  // namespace content
