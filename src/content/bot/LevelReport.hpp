#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/bot/AutoplayStats.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"

namespace content {

// One played level, as the bot's run reports it.
struct LevelLine {
    int level = 0;
    std::string name;
    std::string result = "unfinished";  // "won", "lost" or "unfinished"
    int enemies = 0;
    int kills = 0;
    int cuts = 0;
    int coins = 0;      // change of the stored balance over the level
    double time = 0.0;  // game seconds
    int revives = 0;
    int adverts = 0;  // adverts shown during the level

    std::string ToJson() const;
};

// Follows a run level by level: each load of the level scene opens a line, the frames fill it
// in and the next load (or the end of the run) closes it. Also watches for a game that no
// longer moves: when nothing changes for `stuckAfter` seconds of game time, the run is stuck.
class LevelReport final : public eng::EngineSystem {
public:
    double stuckAfter = 60.0;
    std::FILE* out = stdout;  // each closed line is printed here; null: kept only
    int quitAfterLevels = 0;  // a window's bot: ask the application to quit once these ended

    void Draw() override;  // one sample per frame, after the frame's work
    void OnSceneUnload() override;

    // Closes the open line (end of the run).
    void Finish();
    const std::vector<LevelLine>& lines() const { return lines_; }
    bool stuck() const { return stuck_; }
    // Levels won so far, the open one included once it is won.
    int levelsWon() const;
    // Losses in a row up to now (a level the bot keeps losing ends the run).
    int lossesInARow() const;
    // --levels N: N levels won, or one level lost kMaxTries times in a row.
    bool Done(int levels) const { return levelsWon() >= levels || lossesInARow() >= kMaxTries; }
    static constexpr int kMaxTries = 5;
    double worstFrameMs() const { return worstFrameMs_; }
    // What the game looked like: stage, screens, camera, enemies.
    std::string StateDump() const;
    // {"summary":true,"levels":..,"won":..,...}
    std::string Summary(double wallSeconds) const;

private:
    void Close();
    std::string Signature() const;

    bool open_ = false;
    bool started_ = false;  // the open level has been set off
    LevelLine current_;
    int coinsAtStart_ = 0;
    double startTime_ = 0.0;
    int advertsAtStart_ = 0;
    int cutsAtStart_ = 0;
    std::vector<LevelLine> lines_;
    std::string signature_;
    double unchangedSince_ = 0.0;
    bool stuck_ = false;
    std::chrono::steady_clock::time_point lastFrame_{};
    double worstFrameMs_ = 0.0;
};

}  // namespace content
