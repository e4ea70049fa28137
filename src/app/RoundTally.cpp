/*
 * Keeps totals across rounds by sampling the current bot every frame and folding its last figures
 * into ended_ when the next round registers.
 */
#include "app/RoundTally.hpp"

namespace app {

void RoundTally::NewRound(eng::Ref<content::AutoplayBot> bot) {
    if (rounds_ > 0) {
        ended_.enemies_killed += current_.enemies_killed;
        ended_.cuts += current_.cuts;
        ended_.swipes += current_.swipes;
    }
    current_ = {};
    bot_ = bot;
    ++rounds_;
}

void RoundTally::Draw() {
    Sample();
}

void RoundTally::Sample() {
    // When the reference yields no bot, current_ keeps its last sample.
    if (content::AutoplayBot* bot = bot_.get()) current_ = bot->Stats();
}

content::AutoplayStats RoundTally::Total() {
    Sample();
    content::AutoplayStats total = current_;
    total.enemies_killed += ended_.enemies_killed;
    total.cuts += ended_.cuts;
    total.swipes += ended_.swipes;
    total.rounds = rounds_;
    return total;
}

}  // namespace app
