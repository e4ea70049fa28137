#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

// A picture held in memory as 8-bit RGBA with straight alpha; row 0 is the bottom row, so pixel
// (x, y) sits at texture coordinate ((x + 0.5) / width, (y + 0.5) / height). Sprites are drawn by
// code (SpritePainter, ProceduralSprites) and uploaded to the GPU when first drawn, and again
// after MarkChanged().
class Sprite {
public:
    Sprite(std::string name, int width, int height);

    // Sizes are clamped to [1, 4096].
    static std::shared_ptr<Sprite> Create(std::string name, int width, int height,
                                          Color fill = Color(0.0f));

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    Color GetPixel(int x, int y) const;  // transparent outside the picture
    void SetPixel(int x, int y, Color color);

    // Edges (left, bottom, right, top) in pixels kept unstretched when an image is sliced.
    Vec4 border{0.0f};
    // The alpha channel holds a distance field (font atlases), drawn with a smooth edge at 0.5.
    bool distanceField = false;

    // Tells the renderer to upload the pixels again.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace eng
