#pragma once

#include <memory>
#include <string>

namespace eng {
class Sprite;
}

namespace content {

// The app's icon, painted in code: a katana slash through an enemy standing on a rooftop in
// front of a dusk sun, on a rounded square. Drawn on a 512-unit grid scaled to the size, so it
// reads the same from 48 px to 512 px.
class AppIcon {
public:
    static constexpr int kMinSize = 16;
    static constexpr int kMaxSize = 4096;

    // `fullBleed`: the square to its corners (for platforms that round the icon themselves),
    // the picture kept inside the middle four fifths.
    static std::shared_ptr<eng::Sprite> Paint(int size, bool fullBleed = false);
    // Paints and writes a PNG; false (with a logged reason) when it cannot be written.
    static bool Write(const std::string& path, int size, bool fullBleed = false);
};

}  // namespace content
