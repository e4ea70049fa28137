/*
 * Checks that the sprite cache paints a picture once per key, owns it for as long as the engine
 * lives, and builds keys that tell colours apart exactly. Paint callbacks that count their calls
 * or return nothing show when the cache really paints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/app/HeadlessHost.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteCache.hpp"

namespace {

using eng::Color;
using eng::Sprite;
using eng::SpriteCache;

TEST(SpriteCache, PaintsEachKeyOnceAndKeepsItAcrossScenesUntilTheEngineGoes) {
    // A weak pointer, so the test itself does not keep the sprite alive. It is declared outside
    // the block in order to outlive the host.
    std::weak_ptr<Sprite> kept;
    {
        eng::HeadlessHost host;
        int paints = 0;
        auto paint = [&] {
            ++paints;
            return Sprite::Create("dot", 4, 4, Color(1.0f));
        };
        const int index = host.LoadScene([&] { kept = SpriteCache::Get().Find("dot", paint); });
        host.Step();
        // Reloading runs the same scene callback again, so Find is asked for "dot" a second time
        // and must not call paint.
        host.engine().LoadSceneNow(index);
        host.Step();
        EXPECT_EQ(paints, 1);
        EXPECT_EQ(SpriteCache::Get().paintCount(), 1u);
        EXPECT_FALSE(kept.expired()) << "the old scene's images are gone, the picture is not";
        EXPECT_EQ(SpriteCache::Get().KeyOf(*kept.lock()), "dot");

        SpriteCache::Get().Find("other", paint);
        EXPECT_EQ(paints, 2);
        EXPECT_EQ(SpriteCache::Get().size(), 2u);
    }
    EXPECT_TRUE(kept.expired()) << "freed with the engine";
}

TEST(SpriteCache, APaintThatGivesNothingIsNotKept) {
    eng::HeadlessHost host;
    host.LoadScene([] {});
    SpriteCache& cache = SpriteCache::Get();
    // A null result is passed on but not stored, so the next Find with this key tries again and
    // can succeed.
    EXPECT_EQ(cache.Find("broken", [] { return std::shared_ptr<Sprite>(); }), nullptr);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_NE(cache.Find("broken", [] { return Sprite::Create("ok", 2, 2); }), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    // This sprite was created directly and not through Find, so the cache has no key for it.
    EXPECT_EQ(cache.KeyOf(*Sprite::Create("stranger", 2, 2)), "");
}

// Colours are told apart to the last bit, so two shades never share a picture.
TEST(SpriteCache, KeysNameEveryColourExactly) {
    const Color a(0.5f, 0.25f, 1.0f, 1.0f);
    Color b = a;
    // The smallest possible step up from 0.25; a key built from rounded colour values would merge
    // the two.
    b.y = std::nextafter(b.y, 1.0f);
    EXPECT_EQ(SpriteCache::Key("button", {a}), SpriteCache::Key("button", {a}));
    EXPECT_NE(SpriteCache::Key("button", {a}), SpriteCache::Key("button", {b}));
    // The order of colours counts, since a picture may use each for a different part.
    EXPECT_NE(SpriteCache::Key("button", {a, b}), SpriteCache::Key("button", {b, a}));
    EXPECT_NE(SpriteCache::Key("button", {a}), SpriteCache::Key("panel", {a}));
}

}  // namespace
