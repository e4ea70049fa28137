/*
 * Draws the full-screen advert and the banner as ordinary UI objects. The caller passes the wanted
 * state to Present, which builds, replaces or destroys each view to match it and then refreshes
 * the advert's changing parts. Taps go out through the callbacks in actions_; nothing here decides
 * when an advert ends. The advert_ and banner_ records keep references into the scene, so a record
 * can outlive its objects, and its canvas is tested before reuse.
 */
#include "platform/ads/AdOverlay.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/ads/AdCreative.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace eng {

namespace {

const Color kWhite(1.0f);
const Color kInk(0.13f, 0.14f, 0.18f, 1.0f);
const Color kGrey(0.45f, 0.47f, 0.52f, 1.0f);
const Color kShade(0.0f, 0.0f, 0.0f, 0.45f);
const Color kBadge(1.0f, 0.8f, 0.2f, 1.0f);

// Both anchors are the same point, so size is the box's real size and does not vary with the
// parent. The offset at runs from that anchor to the pivot.
Ref<RectTransform> Box(const char* name, Ref<Transform> parent, Vec2 anchor, Vec2 pivot, Vec2 at,
                       Vec2 size) {
    Ref<RectTransform> r = RectTransform::Create(name, parent);
    r->SetAnchors(anchor, anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

// Returns the image so that callers can switch off raycastTarget on decoration. Those that leave
// it on are the surfaces meant to receive taps.
Ref<Image> Fill(Ref<RectTransform> r, Color color, std::shared_ptr<Sprite> sprite = {},
                bool sliced = false) {
    Ref<Image> image = r->gameObject()->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    if (sliced) image->type = ImageType::Sliced;
    return image;
}

Ref<Text> Label(Ref<Transform> parent, const std::string& text, float size, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
    Ref<RectTransform> r = RectTransform::Create("Text", parent);
    r->Stretch();
    Ref<Text> t = r->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    // Text must not catch taps, or it would block the button it lies on.
    t->raycastTarget = false;
    return t;
}

Ref<Canvas> TopCanvas(const char* name, int order) {
    Ref<Canvas> canvas = Canvas::Create(name);
    canvas->sortingOrder = order;
    return canvas;
}

std::shared_ptr<Sprite> Gradient(Color top, Color bottom) {
    // Two columns are enough because the colour varies just with height; the image is stretched to
    // the size it is needed at. Row 0 is the bottom, and row 63 reaches the top colour exactly.
    constexpr int kRows = 64;
    auto sprite = Sprite::Create("advert gradient", 2, kRows);
    for (int y = 0; y < kRows; ++y) {
        const float t = static_cast<float>(y) / (kRows - 1);
        for (int x = 0; x < 2; ++x)
            sprite->SetPixel(x, y, bottom + (top - bottom) * t);
    }
    return sprite;
}

std::string Rating(float rating) {
    char text[16];
    // One decimal place, so 4.7f prints as "4.7" although its stored value is slightly lower.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rating));
    return text;
}

}  // namespace

// The parts that UpdateAdvert changes, plus the creative they were built from. Its address serves
// as the advert's identity when Present looks for a change.
struct AdOverlay::Advert {
    const AdCreative* creative = nullptr;
    Ref<Canvas> canvas;
    Ref<Image> progress;
    Ref<Text> rewardLine;
    Ref<SceneObject> countdown;
    Ref<Text> countdownText;
    Ref<SceneObject> close;
};

struct AdOverlay::BannerView {
    const AdCreative* creative = nullptr;
    Ref<Canvas> canvas;
};

AdOverlay::AdOverlay(Actions actions) : actions_(std::move(actions)) {}

// Defined here because the view structs are complete only in this file, and deleting them through
// their owning pointers needs the full types.
AdOverlay::~AdOverlay() = default;

// Gives an empty reference both when no advert is up and when its canvas has already gone.
Ref<SceneObject> AdOverlay::advertRoot() const {
    return advert_ && advert_->canvas ? advert_->canvas->gameObject() : Ref<SceneObject>();
}

Ref<SceneObject> AdOverlay::bannerRoot() const {
    return banner_ && banner_->canvas ? banner_->canvas->gameObject() : Ref<SceneObject>();
}

void AdOverlay::Present(const State& state) {
    // The shared shapes are made on the first call and kept for later views. Testing one is
    // enough, as all four are set together, and they must exist before either Build method uses
    // them.
    if (!rounded_) {
        rounded_ = ProceduralSprites::RoundedRect(96, 96, 30.0f);
        circle_ = ProceduralSprites::Circle(128);
        cross_ = ProceduralSprites::Cross(96);
        star_ = ProceduralSprites::Star(64);
    }
    if (state.advert) {
        // Rebuilds in three cases: no view yet, a canvas destroyed from outside, or a different
        // creative. Otherwise the existing objects are reused from frame to frame.
        if (!advert_ || !advert_->canvas || advert_->creative != state.advert) {
            // The old canvas has to be destroyed first, because BuildAdvert replaces the record
            // that holds the reference to it.
            if (advert_ && advert_->canvas) Destroy(advert_->canvas->gameObject());
            BuildAdvert(state);
        }
        // Runs in the same call as a build, so the empty reward and countdown texts are filled in
        // at once.
        UpdateAdvert(state);
    } else if (advert_) {
        if (advert_->canvas) Destroy(advert_->canvas->gameObject());
        advert_.reset();
    }

    if (state.banner) {
        // The banner is built even while an advert is up and is just kept inactive, so it can
        // reappear without being rebuilt.
        if (!banner_ || !banner_->canvas || banner_->creative != state.banner) {
            if (banner_ && banner_->canvas) Destroy(banner_->canvas->gameObject());
            BuildBanner(*state.banner);
        }
        // A full-screen advert covers the banner.
        banner_->canvas->gameObject()->SetActive(state.advert == nullptr);
    } else if (banner_) {
        if (banner_->canvas) Destroy(banner_->canvas->gameObject());
        banner_.reset();
    }
}

// Unlike Present, this drops the records without calling Destroy. The shape sprites stay for the
// next build.
void AdOverlay::OnSceneUnload() {
    // The scene took the objects with it; the next Present builds them again.
    advert_.reset();
    banner_.reset();
}

// Creates the whole object tree once per advert. Only the parts stored in advert_ change later;
// the rest, including the consent wording in the footer, stays as built.
void AdOverlay::BuildAdvert(const State& state) {
    const AdCreative& c = *state.advert;
    advert_ = std::make_unique<Advert>();
    advert_->creative = &c;
    advert_->canvas = TopCanvas("Advert", kAdvertSortingOrder);
    Ref<Transform> root = advert_->canvas->transform();

    // The whole advert is a tap target, as the real ones are; it also keeps taps off the game.
    Ref<RectTransform> back = RectTransform::Create("Background", root);
    back->Stretch();
    Fill(back, c.bottom);
    Ref<Button> body = back->gameObject()->AddComponent<Button>();
    body->pressedColor = Color(1.0f);
    body->onClick().AddListener(actions_.clickAdvert);
    // The creative's colours run from top to bottom.
    Ref<RectTransform> shade = RectTransform::Create("Gradient", back->transform());
    shade->Stretch();
    // Covers the tappable background completely, so it has to let taps through.
    Fill(shade, kWhite, Gradient(c.top, c.bottom))->raycastTarget = false;

    const Vec2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), centre(0.5f, 0.5f);

    Ref<RectTransform> track = RectTransform::Create("Progress", root);
    // Anchored along the whole top edge: a width delta of 0 means full width, and the height is
    // 10.
    track->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    track->SetPivot(top);
    track->SetSizeDelta(Vec2(0.0f, 10.0f));
    Fill(track, Color(1, 1, 1, 0.25f))->raycastTarget = false;
    Ref<RectTransform> bar = RectTransform::Create("Done", track->transform());
    bar->Stretch();
    advert_->progress = Fill(bar, kWhite);
    // The bar keeps its full size, and UpdateAdvert reveals it from empty to full through the fill
    // amount.
    advert_->progress->type = ImageType::Filled;
    advert_->progress->fillMethod = FillMethod::Horizontal;
    advert_->progress->raycastTarget = false;

    Ref<RectTransform> badge = Box("Badge", root, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f),
                                   Vec2(40.0f, -50.0f), Vec2(96.0f, 60.0f));
    Fill(badge, kBadge, rounded_, true)->raycastTarget = false;
    Label(badge->transform(), "Ad", 40.0f, kInk);

    Ref<RectTransform> line = Box("RewardLine", root, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f),
                                  Vec2(160.0f, -50.0f), Vec2(560.0f, 60.0f));
    advert_->rewardLine = Label(line->transform(), "", 42.0f, kWhite, TextAnchor::MiddleLeft);
    line->gameObject()->AddComponent<Outline>()->effectDistance = Vec2(2.0f, -2.0f);

    // Shares its position and size with the close button below, and UpdateAdvert shows one of the
    // two at a time. This disc takes no taps, so one landing here reaches the background and
    // counts as a click on the advert.
    Ref<RectTransform> count = Box("Countdown", root, Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f),
                                   Vec2(-40.0f, -36.0f), Vec2(104.0f, 104.0f));
    Fill(count, kShade, circle_)->raycastTarget = false;
    advert_->countdownText = Label(count->transform(), "", 50.0f, kWhite);
    advert_->countdown = count->gameObject();

    Ref<RectTransform> close = Box("Close", root, Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f),
                                   Vec2(-40.0f, -36.0f), Vec2(104.0f, 104.0f));
    Fill(close, kShade, circle_);
    Ref<RectTransform> cross = RectTransform::Create("Cross", close->transform());
    // The cross spans the middle 40% of the button, about 42 of its 104 units.
    cross->SetAnchors(Vec2(0.3f), Vec2(0.7f));
    cross->SetSizeDelta(Vec2(0.0f));
    Fill(cross, kWhite, cross_)->raycastTarget = false;
    close->gameObject()->AddComponent<Button>()->onClick().AddListener(actions_.close);
    advert_->close = close->gameObject();

    Ref<RectTransform> headline =
        Box("Headline", root, top, top, Vec2(0.0f, -190.0f), Vec2(900.0f, 120.0f));
    Label(headline->transform(), c.headline, 58.0f, kWhite);
    headline->gameObject()->AddComponent<Outline>()->effectDistance = Vec2(3.0f, -3.0f);

    // The picture in a white frame with rounded corners.
    Ref<RectTransform> frame =
        Box("Frame", root, centre, centre, Vec2(0.0f, 250.0f), Vec2(860.0f, 980.0f));
    Fill(frame, kWhite, rounded_, true)->raycastTarget = false;
    Ref<RectTransform> picture = RectTransform::Create("Picture", frame->transform());
    picture->Stretch();
    // On a stretched rectangle a negative delta is a margin: 14 units on each side, which leaves
    // 832 by 952 inside the frame.
    picture->SetSizeDelta(Vec2(-28.0f, -28.0f));
    Fill(picture, kWhite, c.PaintPicture(430, 476))->raycastTarget = false;

    // Store listing: icon, name, pitch, rating.
    Ref<RectTransform> icon =
        Box("Icon", root, centre, Vec2(0.0f, 0.5f), Vec2(-430.0f, -420.0f), Vec2(200.0f, 200.0f));
    Fill(icon, kWhite, c.PaintIcon(200))->raycastTarget = false;
    Ref<RectTransform> name =
        Box("Name", root, centre, Vec2(0.0f, 0.5f), Vec2(-200.0f, -365.0f), Vec2(640.0f, 80.0f));
    Label(name->transform(), c.appName, 62.0f, kWhite, TextAnchor::MiddleLeft);
    Ref<RectTransform> pitch =
        Box("Pitch", root, centre, Vec2(0.0f, 0.5f), Vec2(-200.0f, -430.0f), Vec2(640.0f, 60.0f));
    Label(pitch->transform(), c.pitch, 30.0f, Color(1, 1, 1, 0.85f), TextAnchor::MiddleLeft);
    for (int i = 0; i < 5; ++i) {
        Ref<RectTransform> s = Box("Star", root, centre, Vec2(0.0f, 0.5f),
                                   Vec2(-200.0f + i * 52.0f, -490.0f), Vec2(46.0f, 46.0f));
        // A star lights when the rating reaches its half. The fifth needs 4.5, so 4.5 lights all
        // five and 4.4 lights four.
        const bool lit = static_cast<float>(i) + 0.5f <= c.rating;
        Fill(s, lit ? kBadge : Color(1, 1, 1, 0.35f), star_)->raycastTarget = false;
    }
    Ref<RectTransform> score =
        Box("Score", root, centre, Vec2(0.0f, 0.5f), Vec2(70.0f, -490.0f), Vec2(300.0f, 50.0f));
    Label(score->transform(), Rating(c.rating) + "  |  Free", 36.0f, Color(1, 1, 1, 0.85f),
          TextAnchor::MiddleLeft);

    Ref<RectTransform> action =
        Box("Install", root, bottom, bottom, Vec2(0.0f, 190.0f), Vec2(820.0f, 170.0f));
    // Keeps its raycast target because it has its own button, which reports the same click as the
    // background.
    Fill(action, c.accent, rounded_, true);
    action->gameObject()->AddComponent<Outline>()->effectDistance = Vec2(0.0f, -8.0f);
    Label(action->transform(), c.action, 70.0f, kWhite);
    action->gameObject()->AddComponent<Button>()->onClick().AddListener(actions_.clickAdvert);

    Ref<RectTransform> footer =
        Box("Footer", root, bottom, bottom, Vec2(0.0f, 90.0f), Vec2(900.0f, 50.0f));
    Label(footer->transform(),
          state.consent ? "Sponsored  -  personalised ad" : "Sponsored  -  non-personalised ad",
          30.0f, Color(1, 1, 1, 0.6f));
}

void AdOverlay::UpdateAdvert(const State& state) {
    Advert& a = *advert_;
    // The floor keeps the division below defined when the length is zero.
    const float length = std::max(state.length, 0.001f);
    // The fraction already played: with 12 of 30 seconds remaining, the bar stands at 1 - 0.4 =
    // 0.6.
    if (Image* p = a.progress.get()) p->SetFillAmount(1.0f - state.remaining / length);
    // Rounding up keeps the display at 1 until the time has fully run out: 0.2 s remaining still
    // reads as 1.
    const int seconds = static_cast<int>(std::ceil(state.remaining));
    const auto set = [](Text* t, const std::string& text) {
        if (t && t->text != text) t->text = text;  // a new string lays the text out again
    };
    // The wording follows the time left alone, so it changes to granted when the rounded seconds
    // reach zero.
    if (!state.rewarded)
        set(a.rewardLine.get(), "");
    else if (seconds > 0)
        set(a.rewardLine.get(), "Reward in " + std::to_string(seconds) + " s");
    else
        set(a.rewardLine.get(), "Reward granted");
    set(a.countdownText.get(), std::to_string(std::max(seconds, 0)));
    if (SceneObject* o = a.countdown.get()) o->SetActive(!state.closeAvailable);
    if (SceneObject* o = a.close.get()) o->SetActive(state.closeAvailable);
}

// Nothing in the banner changes after it is built, so it has no update step; Present just switches
// it on and off.
void AdOverlay::BuildBanner(const AdCreative& c) {
    banner_ = std::make_unique<BannerView>();
    banner_->creative = &c;
    banner_->canvas = TopCanvas("Banner", kBannerSortingOrder);
    Ref<Transform> root = banner_->canvas->transform();

    Ref<RectTransform> strip = RectTransform::Create("Strip", root);
    // Spans the bottom edge at full width and grows upwards by kBannerHeight.
    strip->SetAnchors(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f));
    strip->SetPivot(Vec2(0.5f, 0.0f));
    strip->SetSizeDelta(Vec2(0.0f, kBannerHeight));
    Fill(strip, kWhite);
    strip->gameObject()->AddComponent<Button>()->onClick().AddListener(actions_.clickBanner);
    Ref<RectTransform> edge = RectTransform::Create("Edge", strip->transform());
    edge->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    // With its pivot at the bottom and its anchors on the strip's top edge, this shadow line sits
    // just above the strip.
    edge->SetPivot(Vec2(0.5f, 0.0f));
    edge->SetSizeDelta(Vec2(0.0f, 4.0f));
    Fill(edge, Color(0.0f, 0.0f, 0.0f, 0.15f))->raycastTarget = false;

    const Vec2 left(0.0f, 0.5f), right(1.0f, 0.5f);
    Ref<RectTransform> icon =
        Box("Icon", strip->transform(), left, left, Vec2(24.0f, 0.0f), Vec2(110.0f, 110.0f));
    Fill(icon, kWhite, c.PaintIcon(110))->raycastTarget = false;
    // Name and pitch share the middle line as anchor, but opposite pivots make one grow up and the
    // other down. The name covers 4 to 60 above the middle, the pitch 2 to 46 below. Their left
    // edge of 152 clears the icon, which ends at 24 + 110 = 134.
    Ref<RectTransform> name = Box("Name", strip->transform(), left, Vec2(0.0f, 0.0f),
                                  Vec2(152.0f, 4.0f), Vec2(520.0f, 56.0f));
    Label(name->transform(), c.appName, 42.0f, kInk, TextAnchor::MiddleLeft);
    Ref<RectTransform> pitch = Box("Pitch", strip->transform(), left, Vec2(0.0f, 1.0f),
                                   Vec2(152.0f, -2.0f), Vec2(520.0f, 44.0f));
    Label(pitch->transform(), c.pitch, 28.0f, kGrey, TextAnchor::MiddleLeft);
    Ref<RectTransform> badge = Box("Badge", strip->transform(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f),
                                   Vec2(0.0f, 0.0f), Vec2(56.0f, 34.0f));
    Fill(badge, kBadge)->raycastTarget = false;
    Label(badge->transform(), "Ad", 26.0f, kInk);
    Ref<RectTransform> action =
        Box("Install", strip->transform(), right, right, Vec2(-24.0f, 0.0f), Vec2(230.0f, 92.0f));
    // This only looks like a button. It lets taps through to the strip, whose single listener
    // handles the whole banner.
    Fill(action, c.accent, rounded_, true)->raycastTarget = false;
    Label(action->transform(), c.action, 34.0f, kWhite);
}

}  // namespace eng
