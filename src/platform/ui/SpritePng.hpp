#pragma once

#include <string>

namespace eng {

class Sprite;

// Writes a sprite to a PNG file with its alpha (top row first, as image files are). False, with
// a logged reason, when the file cannot be written.
bool WriteSpritePng(const Sprite& sprite, const std::string& path);

}  // namespace eng
