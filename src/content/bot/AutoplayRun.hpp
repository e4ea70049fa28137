#pragma once

#include "content/bot/AutoplayBot.hpp"
#include "content/bot/AutoplayStats.hpp"
#include "content/scenes/RoofScene.hpp"

namespace content {

struct AutoplayRunOptions {
    AutoplayOptions bot;
    RoofSceneOptions scene;
    int maxFrames = 60 * 120;  // the run stops here at the latest, state "playing"
    double frameSeconds = 1.0 / 60.0;
};

// Adds the bot to the scene being built (call inside a scene builder).
eng::Ref<AutoplayBot> AddAutoplayBot(const AutoplayOptions& options = {});

// The statistics of the current scene's bot; zeros and "playing" when there is none.
AutoplayStats CurrentAutoplayStats();

// A whole run without a window: the roof scene with the bot, until it is won, lost, out of
// swipes or out of frames.
AutoplayStats RunAutoplayHeadless(const AutoplayRunOptions& options = {});

}  // namespace content
