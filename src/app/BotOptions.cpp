/*
 * Turns the command line into the bot's settings and the decision to repeat rounds; a replay makes
 * the bot passive even with --autoplay set.
 */
#include "app/BotOptions.hpp"

namespace app {

content::AutoplayOptions BotOptions(const Options& o, bool quitWhenDone) {
    content::AutoplayOptions bot;
    bot.maxSwipes = o.autoplay ? -1 : 0;
    bot.quitWhenDone = quitWhenDone;
    bot.seed = o.seed;
    bot.passive = !o.autoplay || !o.replay.empty();
    return bot;
}

bool RoundsRepeat(const Options& o, const SceneEntry& scene) {
    if (!scene.roundLoop) return false;
    return o.autoplay ? o.headless && o.frames > 0 : !o.headless;
}

}  // namespace app
