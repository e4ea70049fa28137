#pragma once

#include "app/Options.hpp"
#include "app/SceneTable.hpp"
#include "content/bot/AutoplayBot.hpp"

namespace app {

// The bot always rides along headless: with no swipes allowed it only keeps the score.
content::AutoplayOptions BotOptions(const Options& options, bool quitWhenDone);

// Whether the roof starts again when a round ends: always for a player in the window, and for
// the bot headless when --frames asks for a run longer than one round (in the window the bot
// ends the run once its round is over).
bool RoundsRepeat(const Options& options, const SceneEntry& scene);

}  // namespace app
