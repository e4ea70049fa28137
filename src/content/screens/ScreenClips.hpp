#pragma once

#include <memory>

namespace eng {
class AnimationClip;
}

namespace content::clips {

using ClipRef = std::shared_ptr<eng::AnimationClip>;

// Buttons animate their face child "Yuz", so the interface scale on the button stays intact.
ClipRef ZonklayaYazi();      // the face pulses, looping
ClipRef KuculerekYokOlma();  // the face swells a little and shrinks to nothing
ClipRef Nabiz();             // a slow breath for idle buttons, looping
ClipRef WinBannerYokOlma();  // the banner text shrinks away
ClipRef WinBannerOlusum();   // the banner text pops in
ClipRef BannerGiris();       // a panel's face "Yuz" pops in with a bounce
ClipRef BarSilahOnizleme();  // the preview picture "Resim" pops up and sways
ClipRef BarItemFill();       // the reward bar's growth (rewritten for each use)
ClipRef UzgunKizKolAnim();   // the girl lifts her arms "KolSol"/"KolSag" to wipe her tears
ClipRef CemberGeriSayim(float saniye);  // the countdown circle's fill runs down
ClipRef IsinDonus();                    // the glow behind a reward turns slowly, looping

}  // namespace content::clips
