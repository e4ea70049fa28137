#pragma once

#include "content/bot/AutoplayBot.hpp"
#include "content/bot/AutoplayStats.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace app {

// Adds up what the bot did over every round of a run: each reload of the roof brings a new bot,
// and the old one is gone before the new round starts, so its figures are taken every frame.
class RoundTally final : public eng::EngineSystem {
public:
    // The bot of the round being built (call from the scene builder).
    void NewRound(eng::Ref<content::AutoplayBot> bot);
    void Draw() override;

    // Kills, cuts and swipes summed over the rounds; the state is the last round's.
    content::AutoplayStats Total();

private:
    void Sample();

    eng::Ref<content::AutoplayBot> bot_;
    content::AutoplayStats ended_;    // the rounds before the current one
    content::AutoplayStats current_;  // the current round, as last seen
    int rounds_ = 0;
};

}  // namespace app
