#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"

namespace eng {

class Sprite;

// Pictures painted by code, kept for the engine's life under a key that names the picture and
// what it was painted with, so a scene reload reuses them instead of painting them again. The
// cache holds pixels only: the interface renderer keeps one texture per live sprite, uploads it
// again after its GL context is lost, and frees it once the engine (and so the cache) is gone.
// Kept sprites are shared by every image showing them: never paint on one after it is kept.
class SpriteCache final : public EngineSystem {
public:
    static SpriteCache& Get();

    // The sprite kept under key; paint makes it the first time the key is asked for.
    std::shared_ptr<Sprite> Find(const std::string& key,
                                 const std::function<std::shared_ptr<Sprite>()>& paint);

    // The sprite kept under key, or null; Keep puts one there (a picture finished later than it
    // was made, say), replacing what was kept.
    std::shared_ptr<Sprite> Kept(const std::string& key) const;
    void Keep(const std::string& key, std::shared_ptr<Sprite> sprite);

    // A key naming a picture and every colour it is painted with, bit for bit.
    static std::string Key(const std::string& name, std::initializer_list<Color> colours);
    // The key a kept sprite is held under; empty for a sprite the cache does not hold.
    std::string KeyOf(const Sprite& sprite) const;

    // Forgets every kept sprite, as a fresh start would (benchmarks of first paints use it);
    // an image still showing one keeps it.
    void Clear() { sprites_.clear(); }

    std::size_t size() const { return sprites_.size(); }
    // Pictures painted since the engine started (a warm reload adds none).
    std::size_t paintCount() const { return paints_; }

private:
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::size_t paints_ = 0;
};

}  // namespace eng
