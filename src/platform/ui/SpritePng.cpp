/*
 * Copies a sprite's rows in reverse order into a temporary buffer and hands that to
 * stb_image_write, leaving the sprite itself untouched.
 */
#include "platform/ui/SpritePng.hpp"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/ui/Sprite.hpp"

namespace eng {

bool WriteSpritePng(const Sprite& sprite, const std::string& path) {
    const int w = sprite.width();
    const int h = sprite.height();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // The sprite keeps its bottom row first.
    std::vector<std::uint8_t> flipped(sprite.pixels().size());
    for (int y = 0; y < h; ++y) {
        // With a height of 3, row 0 lands in row 2 and row 1 stays where it is.
        std::memcpy(&flipped[static_cast<std::size_t>(h - 1 - y) * row],
                    &sprite.pixels()[static_cast<std::size_t>(y) * row], row);
    }
    // 4 is the channel count and the last argument the bytes per row; stb returns 0 on failure.
    if (stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)) == 0) {
        Log::Error("picture '" + path + "': could not write the file");
        return false;
    }
    return true;
}

}  // namespace eng
