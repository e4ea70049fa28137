#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "content/bot/AutoplayStats.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

struct AutoplayOptions {
    int maxSwipes = -1;         // stop after this many strokes; negative: no limit
    int heldFrames = 3;         // frames the finger is held between press and release
    float swipePixels = 90.0f;  // stroke length before the game lengthens it
    float pause = 0.2f;         // real seconds between a settled throw and the next stroke
    std::uint64_t seed = 1;
    bool quitWhenDone = false;  // ask the application to quit once won, lost or out of swipes
    bool passive = false;       // keeps the score only: no taps, no swipes (a replay, a player)
};

// Plays the katana dash like a player: picks the living enemy nearest the camera, projects
// its head, torso or a limb to the screen and swipes across it, then waits for the throw to
// settle. Input goes through BotInput, so the same bot drives a window or a headless host.
class AutoplayBot : public eng::Component {
public:
    enum class Parca { Kafa, Govde, Uzuv };

    AutoplayOptions options;

    void Start() override;
    void Update() override;

    AutoplayStats Stats() const;
    bool finished() const { return bitti_; }
    int swipes() const { return swipes_; }

    // The stroke the bot would draw now across `parca` of `dusman` (screen pixels); false when
    // the part is missing or off screen.
    bool Cizgi(eng::SceneObject& dusman, Parca parca, eng::Vec2& a, eng::Vec2& b);
    // A torso stroke across the living enemy nearest the camera (for a page's test to draw).
    bool OnerilenCizgi(eng::Vec2& a, eng::Vec2& b);

private:
    void OlumleriSay();
    bool AtisBitti() const;
    eng::Ref<eng::SceneObject> EnYakinDusman() const;
    void Kaydir(eng::Vec2 a, eng::Vec2 b);

    std::vector<eng::Ref<eng::SceneObject>> gorulen_;  // enemies seen alive
    std::vector<bool> sayildi_;
    int olen_ = 0;
    int swipes_ = 0;
    int kesimBaslangic_ = 0;
    std::int64_t ilkKare_ = 0;
    float oyunBaslangic_ = 0.0f;
    float bekle_ = 0.0f;  // real seconds left before the next stroke
    bool bitti_ = false;
    std::chrono::steady_clock::time_point duvarBaslangic_;
    eng::Random random_;
};

}  // namespace content
