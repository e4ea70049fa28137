#pragma once

#include "app/Options.hpp"
#include "content/bot/AutoplayBot.hpp"

namespace app {

// The bot always rides along headless: with no swipes allowed it only keeps the score.
content::AutoplayOptions BotOptions(const Options& options, bool quitWhenDone);

}  // namespace app
