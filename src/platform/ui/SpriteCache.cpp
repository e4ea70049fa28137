/*
 * Maps string keys to shared sprites so that a picture is painted once and then handed out again.
 * Find looks through Kept first and runs the paint function on a miss; Keep stores a sprite made
 * elsewhere. Key builds the strings from a name and colours, and KeyOf goes back from a sprite to
 * its key.
 */
#include "platform/ui/SpriteCache.hpp"

#include <cstdint>
#include <cstring>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/ui/Sprite.hpp"

namespace eng {

SpriteCache& SpriteCache::Get() {
    return Engine::Current().System<SpriteCache>();
}

std::shared_ptr<Sprite> SpriteCache::Find(const std::string& key,
                                          const std::function<std::shared_ptr<Sprite>()>& paint) {
    if (std::shared_ptr<Sprite> kept = Kept(key)) return kept;
    std::shared_ptr<Sprite> made = paint();
    ++paints_;
    if (!made) {
        // Not kept: the next ask paints again rather than handing out nothing for good.
        Log::Warning("sprite cache: painting \"" + key + "\" gave no picture");
        return made;
    }
    // Stored after paint returns, so paint may itself use the cache. If it kept a sprite under
    // this same key, emplace leaves that one in place.
    sprites_.emplace(key, made);
    return made;
}

std::shared_ptr<Sprite> SpriteCache::Kept(const std::string& key) const {
    auto it = sprites_.find(key);
    return it != sprites_.end() ? it->second : nullptr;
}

void SpriteCache::Keep(const std::string& key, std::shared_ptr<Sprite> sprite) {
    if (sprite) sprites_[key] = std::move(sprite);
}

// Uses the raw float bits, so colours that differ in the last bit get different keys: "dot" with
// (1, 0, 0, 1) gives "dot:1065353216:0:0:1065353216".
std::string SpriteCache::Key(const std::string& name, std::initializer_list<Color> colours) {
    std::string key = name;
    for (const Color& c : colours) {
        for (float v : {c.x, c.y, c.z, c.w}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            key += ':';
            key += std::to_string(bits);
        }
    }
    return key;
}

// Compares addresses, not pixels, in a walk over the whole map, so an identical copy is not found.
std::string SpriteCache::KeyOf(const Sprite& sprite) const {
    for (const auto& [key, kept] : sprites_) {
        if (kept.get() == &sprite) return key;
    }
    return {};
}

}  // namespace eng
