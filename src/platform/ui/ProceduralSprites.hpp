#pragma once

#include <memory>

#include "platform/math/Types.hpp"

namespace eng {

class Sprite;

// Ready-made pictures drawn by code, white unless a colour is given, so an image's colour tints
// them. Each call makes a new sprite; keep the ones you reuse.
class ProceduralSprites {
public:
    static std::shared_ptr<Sprite> Circle(int size, Color color = Color(1.0f));
    static std::shared_ptr<Sprite> Ring(int size, float thickness, Color color = Color(1.0f));
    // Its corner radius is set as the slicing border, so a sliced image keeps round corners.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius,
                                               Color color = Color(1.0f));
    static std::shared_ptr<Sprite> Star(int size, Color color = Color(1.0f));
    static std::shared_ptr<Sprite> Check(int size, Color color = Color(1.0f));
    static std::shared_ptr<Sprite> Cross(int size, Color color = Color(1.0f));
    // A play arrow pointing right.
    static std::shared_ptr<Sprite> Triangle(int size, Color color = Color(1.0f));
    // A gold coin with a darker rim.
    static std::shared_ptr<Sprite> Coin(int size);
};

}  // namespace eng
