/*
 * Holds picture bytes and converts between them and float colours. Create fills a new sprite
 * through SetPixel, and GetPixel reads back what was stored, in steps of 1/255. SetPixel does not
 * raise the version, so whoever paints after an upload must call MarkChanged.
 */
#include "platform/ui/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

std::uint8_t ToByte(float v) {
    // Written as a negated test so that NaN also gives 0; 0.5 becomes 128.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

// The buffer is sized from the clamped members, which are declared before pixels_ and so are set
// first.
Sprite::Sprite(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::clamp(width, 1, 4096)),
      height_(std::clamp(height, 1, 4096)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::shared_ptr<Sprite> Sprite::Create(std::string name, int width, int height, Color fill) {
    auto sprite = std::make_shared<Sprite>(std::move(name), width, height);
    // The buffer starts zeroed, so a transparent black fill needs no loop.
    if (fill != Color(0.0f)) {
        for (int y = 0; y < sprite->height(); ++y) {
            for (int x = 0; x < sprite->width(); ++x)
                sprite->SetPixel(x, y, fill);
        }
    }
    return sprite;
}

Color Sprite::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0.0f);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Sprite::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.x);
    p[1] = ToByte(color.y);
    p[2] = ToByte(color.z);
    p[3] = ToByte(color.w);
}

}  // namespace eng
