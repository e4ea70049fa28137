#pragma once

#include <memory>

#include "platform/math/Types.hpp"

namespace eng {
class Sprite;
}

namespace content {

// Pictures of the screens, painted in code. Sizes are in pixels of the picture; sliced ones
// carry their borders so that they stretch to any button or panel. Each picture is painted once
// per engine and kept (eng::SpriteCache): the same arguments give the same sprite, so never
// paint on one.
namespace art {

using SpriteRef = std::shared_ptr<eng::Sprite>;

// A chunky button: face colour, a darker lip below it and a soft gloss on top.
SpriteRef Button(eng::Color face, eng::Color lip);
// A rounded panel with a dark rim.
SpriteRef Panel(eng::Color fill, eng::Color rim);
// A soft round-cornered shape for dark pills and tracks (white: tint it).
SpriteRef Pill();
// A ribbon banner with folded tails.
SpriteRef Ribbon(eng::Color face, eng::Color fold);
// A soft radial glow (white, tint it).
SpriteRef Glow();
SpriteRef Coin();
SpriteRef StarOn();
SpriteRef StarOff();
SpriteRef Sparkle();  // a small four-pointed star for the flying stars
SpriteRef ShopBag();
// A loudspeaker with sound waves, or crossed out when the sound is off.
SpriteRef Speaker(bool on);
SpriteRef Skull();
SpriteRef VideoIcon();
SpriteRef Close();
SpriteRef Badge();
SpriteRef Ring();
SpriteRef Disc();
SpriteRef Shield();  // the privacy notice's emblem
SpriteRef Hand();    // the tap hint's finger
// The sad girl of the lose screen: her body and head, and one arm (drawn pointing down).
SpriteRef GirlBody();
SpriteRef GirlArm();
// A plain weapon picture for the reward bar when the product brings none.
SpriteRef BladeIcon(eng::Color blade);

}  // namespace art
}  // namespace content
