#pragma once

#include <memory>

#include "platform/math/Types.hpp"

namespace eng {
class Sprite;
}

namespace content::shop_art {

// Each picture is painted once per engine and kept (eng::SpriteCache): never paint on one.

inline constexpr eng::Color kInk{0.09f, 0.08f, 0.16f, 1.0f};
inline constexpr eng::Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr eng::Color kTabIdle{0.27f, 0.31f, 0.56f, 1.0f};
inline constexpr eng::Color kLocked{0.2f, 0.22f, 0.34f, 1.0f};
inline constexpr eng::Color kSilhouette{0.04f, 0.05f, 0.1f, 0.7f};
inline constexpr eng::Color kHighlight{1.0f, 0.86f, 0.25f, 1.0f};

// A raised button face: the colour over a darker lip along its bottom, in a dark rim; sliced.
std::shared_ptr<eng::Sprite> ButtonFace(eng::Color face, eng::Color lip);
// A white rounded card with a dark rim (tinted by the image colour); sliced.
std::shared_ptr<eng::Sprite> Card();
// A soft round glow behind the preview.
std::shared_ptr<eng::Sprite> Glow();
// Rays around the preview.
std::shared_ptr<eng::Sprite> Rays();
// A red disc with a white exclamation mark.
std::shared_ptr<eng::Sprite> Exclamation();
// A white play arrow in a circle, for advert buttons.
std::shared_ptr<eng::Sprite> PlayIcon();
// A gold coin for prices.
std::shared_ptr<eng::Sprite> Coin();

}  // namespace content::shop_art
