#include "app/BotOptions.hpp"

namespace app {

content::AutoplayOptions BotOptions(const Options& o, bool quitWhenDone) {
    content::AutoplayOptions bot;
    bot.maxSwipes = o.autoplay ? -1 : 0;
    bot.quitWhenDone = quitWhenDone;
    return bot;
}

}  // namespace app
