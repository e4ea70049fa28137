// The game in a browser tab: the page mounts the persistent store and sizes the canvas, then
// this builds the same level scene the desktop plays and hands the loop to the browser.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/bot/AutoplayRun.hpp"
#include "content/bot/AutoplayStats.hpp"
#include "content/scenes/LevelScene.hpp"
#include "content/start/GameStart.hpp"
#include "core/Anahtarlar.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/web/BrowserEventSink.hpp"
#include "platform/web/BrowserHost.hpp"
#include "platform/web/PageBridge.hpp"

namespace {

constexpr int kStatusEveryFrames = 10;
constexpr const char* kPersistentFolder = "/persist";  // mounted on IndexedDB by page.js

// The score, plus a stroke across the nearest living enemy in drawing-buffer pixels (top-left
// origin), so the page's test can swipe where an enemy stands.
std::string Status(long frames) {
    content::AutoplayStats stats = content::CurrentAutoplayStats();
    stats.frames = frames;
    std::string json = stats.ToJson();
    json.pop_back();
    std::ostringstream extra;
    extra << ",\"stored_level\":" << eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Level)
          << ",\"screen_px\":[" << eng::Screen::width() << "," << eng::Screen::height() << "]";
    eng::Ref<content::AutoplayBot> bot = eng::FindObjectOfType<content::AutoplayBot>();
    eng::Vec2 a, b;
    if (bot && bot->OnerilenCizgi(a, b)) {
        const float h = static_cast<float>(eng::Screen::height());
        extra << ",\"stroke_px\":[" << a.x << "," << h - a.y << "," << b.x << "," << h - b.y << "]";
    }
    return json + extra.str() + "}";
}

}  // namespace

int main() {
    content::StartSettings start;
    start.dataFolder = kPersistentFolder;
    // The page's console is the browser's log; a file would only grow in the persistent store.
    start.logFile = false;
    start.level = eng::PageBridge::QueryInt("level", 0);
    start.events = [] {
        return std::make_unique<eng::BrowserEventSink>(eng::DataFolder::Path() / "events.jsonl");
    };
    // The page's audio starts with the first touch (browsers allow no sound before one).
    start.sound = true;
    if (!content::GameStart::Prepare(start)) return 1;
    eng::WindowOptions options;
    options.title = "Rooftop Blade";
    options.resizable = true;
    eng::BrowserHost host(options);
    if (!host.Open()) {
        std::fprintf(stderr, "the game could not start: %s\n", host.error().c_str());
        return 1;
    }
    content::GameStart::Equip(start, host.engine());
    host.LoadScene(
        [] {
            content::BuildLevelScene();
            // The bot only keeps the score here: the player does the swiping.
            content::AutoplayOptions score;
            score.maxSwipes = 0;
            content::AddAutoplayBot(score);
        },
        "level");
    long frames = 0;
    host.Run([&frames] {
        ++frames;
        if (frames == 1) eng::PageBridge::FirstFrameShown();
        if (frames % kStatusEveryFrames == 1) eng::PageBridge::Publish(Status(frames));
    });
}
