/*
 * Builds the screens' animations as keyframe clips in code. Each function creates a new clip,
 * fills in its curves and hands it to the caller, so changing one returned clip does not alter
 * another. A curve is bound by a child path and a property name, and an empty path means the
 * object that plays the clip. A clip therefore fits only an object whose children carry the names
 * used here, such as the "Yuz" face that kit::MakeButton creates.
 */
#include "content/screens/ScreenClips.hpp"

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"

namespace content::clips {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::WrapMode;

// One curve drives both axes, so the target keeps its proportions while it grows or shrinks.
void Scale(AnimationClip& clip, const char* path, const AnimationCurve& xy) {
    clip.SetCurve(path, "localScale.x", xy);
    clip.SetCurve(path, "localScale.y", xy);
}

}  // namespace

ClipRef ZonklayaYazi() {
    auto c = AnimationClip::Create("ZonklayaYazi", WrapMode::Loop);
    // The first and last keys are equal, so the loop joins without a jump; one beat takes 0.6 and
    // peaks at 1.09.
    Scale(*c, "Yuz", AnimationCurve{{0.0f, 1.0f}, {0.3f, 1.09f}, {0.6f, 1.0f}});
    return c;
}

ClipRef KuculerekYokOlma() {
    auto c = AnimationClip::Create("KuculerekYokOlma");
    // The curve ends at zero, so a face that has played this needs its scale restored before it
    // can be seen again.
    Scale(*c, "Yuz", AnimationCurve{{0.0f, 1.0f}, {0.1f, 1.1f}, {0.33f, 0.0f}});
    return c;
}

ClipRef Nabiz() {
    auto c = AnimationClip::Create("Nabiz", WrapMode::Loop);
    Scale(*c, "Yuz", AnimationCurve{{0.0f, 1.0f}, {0.5f, 1.045f}, {1.0f, 1.0f}});
    return c;
}

ClipRef WinBannerYokOlma() {
    auto c = AnimationClip::Create("WinBannerYokOlma");
    Scale(*c, "", AnimationCurve{{0.0f, 1.0f}, {0.1f, 1.12f}, {0.33f, 0.0f}});
    return c;
}

ClipRef WinBannerOlusum() {
    auto c = AnimationClip::Create("WinBannerOlusum");
    // Overshoots to 1.18, dips to 0.95 and settles on exactly 1, the text's normal size.
    Scale(*c, "", AnimationCurve{{0.0f, 0.0f}, {0.25f, 1.18f}, {0.4f, 0.95f}, {0.5f, 1.0f}});
    return c;
}

ClipRef BannerGiris() {
    auto c = AnimationClip::Create("BannerGiris");
    Scale(*c, "Yuz", AnimationCurve{{0.0f, 0.4f}, {0.18f, 1.12f}, {0.3f, 0.96f}, {0.4f, 1.0f}});
    return c;
}

ClipRef BarSilahOnizleme() {
    auto c = AnimationClip::Create("BarSilahOnizleme");
    Scale(*c, "Resim", AnimationCurve{{0.0f, 0.0f}, {0.35f, 1.25f}, {0.55f, 0.92f}, {0.7f, 1.0f}});
    // The sway outlasts the growth: the picture has its full size at 0.7, while the angle goes
    // from -40 through 8 and -5 and comes to rest at 1.2.
    c->SetCurve("Resim", "localEulerAngles.z",
                AnimationCurve{{0.0f, -40.0f}, {0.45f, 8.0f}, {0.8f, -5.0f}, {1.2f, 0.0f}});
    return c;
}

ClipRef BarItemFill() {
    auto c = AnimationClip::Create("BarItemFill");
    // Only x is driven, so the bar grows in width and keeps its height.
    c->SetCurve("", "localScale.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    return c;
}

ClipRef UzgunKizKolAnim() {
    auto c = AnimationClip::Create("UzgunKizKolAnim", WrapMode::Loop);
    // Arms hang down at 0; 155 degrees brings the hands to the eyes, where they rub a little.
    c->SetCurve("KolSol", "localEulerAngles.z",
                AnimationCurve{{0.0f, 0.0f},
                               {0.35f, 155.0f},
                               {0.55f, 143.0f},
                               {0.75f, 157.0f},
                               {0.95f, 145.0f},
                               {1.3f, 155.0f},
                               {1.7f, 0.0f},
                               {2.2f, 0.0f}});
    // Mirrors the left arm with the same times and opposite signs; change both together or the
    // hands drift apart. Both arms rest at 0 from 1.7 to 2.2 before the loop restarts.
    c->SetCurve("KolSag", "localEulerAngles.z",
                AnimationCurve{{0.0f, 0.0f},
                               {0.35f, -155.0f},
                               {0.55f, -143.0f},
                               {0.75f, -157.0f},
                               {0.95f, -145.0f},
                               {1.3f, -155.0f},
                               {1.7f, 0.0f},
                               {2.2f, 0.0f}});
    return c;
}

ClipRef CemberGeriSayim(float saniye) {
    auto c = AnimationClip::Create("CemberGeriSayim");
    // Drives the image's fill rather than its transform, so the playing object needs an Image.
    // With saniye = 6 the fill is 0.5 at 3.
    c->SetCurve("", eng::BindingTarget::Image, "fillAmount",
                AnimationCurve::Linear(0.0f, 1.0f, saniye, 0.0f));
    return c;
}

ClipRef IsinDonus() {
    auto c = AnimationClip::Create("IsinDonus", WrapMode::Loop);
    // 360 degrees looks the same as 0, so the loop has no visible seam; the speed is a steady 30
    // degrees per unit of time.
    c->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0.0f, 0.0f, 12.0f, 360.0f));
    return c;
}

}  // namespace content::clips
