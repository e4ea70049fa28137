// The game in a browser tab: the page mounts the persistent store and sizes the canvas, then
// this builds the same scene the desktop plays and hands the loop to the browser.
#include <cstdio>
#include <sstream>
#include <string>

#include "content/bot/AutoplayRun.hpp"
#include "content/bot/AutoplayStats.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "content/sound/GameSounds.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/web/BrowserHost.hpp"
#include "platform/web/PageBridge.hpp"

namespace {

constexpr int kStatusEveryFrames = 10;
constexpr const char* kPersistentFolder = "/persist";  // mounted on IndexedDB by page.js

// The score, plus a stroke across the nearest living enemy in page pixels (top-left origin),
// so the page's test can swipe where an enemy stands.
std::string Status(long frames) {
    content::AutoplayStats stats = content::CurrentAutoplayStats();
    stats.frames = frames;
    std::string json = stats.ToJson();
    eng::Ref<content::AutoplayBot> bot = eng::FindObjectOfType<content::AutoplayBot>();
    eng::Vec2 a, b;
    if (bot && bot->OnerilenCizgi(a, b)) {
        const float h = static_cast<float>(eng::Screen::height());
        std::ostringstream stroke;
        stroke << ",\"stroke_px\":[" << a.x << "," << h - a.y << "," << b.x << "," << h - b.y
               << "],\"screen_px\":[" << eng::Screen::width() << "," << eng::Screen::height()
               << "]}";
        json.pop_back();
        json += stroke.str();
    }
    return json;
}

}  // namespace

int main() {
    eng::DataFolder::Override(kPersistentFolder);
    eng::WindowOptions options;
    options.title = "Rooftop Blade";
    options.resizable = true;
    eng::BrowserHost host(options);
    if (!host.Open()) {
        std::fprintf(stderr, "the game could not start: %s\n", host.error().c_str());
        return 1;
    }
    // The page's audio starts with the first touch (browsers allow no sound before one).
    eng::AudioSystem& audio = host.engine().System<eng::AudioSystem>();
    if (audio.OpenDevice()) content::RegisterGameSounds(audio);
    host.LoadScene(
        [] {
            content::BuildRoofScene();
            content::RoundLoop::Add();
            // The bot only keeps the score here: the player does the swiping.
            content::AutoplayOptions score;
            score.maxSwipes = 0;
            content::AddAutoplayBot(score);
        },
        "roof");
    long frames = 0;
    host.Run([&frames] {
        ++frames;
        if (frames == 1) eng::PageBridge::FirstFrameShown();
        if (frames % kStatusEveryFrames == 1) eng::PageBridge::Publish(Status(frames));
    });
}
