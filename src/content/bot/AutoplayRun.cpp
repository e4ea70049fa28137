/*
 * Attaches the bot to a scene and reads its statistics back, from the current scene or from a
 * complete headless run. The headless run loads the roof scene, steps frames until the bot
 * finishes, is gone or the frame limit is reached, and then samples the statistics.
 */
#include "content/bot/AutoplayRun.hpp"

#include <chrono>

#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"

namespace content {

eng::Ref<AutoplayBot> AddAutoplayBot(const AutoplayOptions& options) {
    eng::Ref<AutoplayBot> bot =
        eng::SceneObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    bot->options = options;
    return bot;
}

AutoplayStats CurrentAutoplayStats() {
    if (eng::Ref<AutoplayBot> bot = eng::FindObjectOfType<AutoplayBot>()) return bot->Stats();
    return {};
}

AutoplayStats RunAutoplayHeadless(const AutoplayRunOptions& options) {
    // Taken before the host exists, so wall_seconds includes host set-up and scene loading.
    const auto baslangic = std::chrono::steady_clock::now();
    eng::HeadlessHost host(options.frameSeconds);
    eng::Ref<AutoplayBot> bot;
    host.LoadScene(
        [&] {
            BuildRoofScene(options.scene);
            bot = AddAutoplayBot(options.bot);
        },
        "roof");
    host.RunUntil([&] { return !bot || bot->finished(); }, options.maxFrames);
    AutoplayStats s = bot ? bot->Stats() : AutoplayStats{};
    s.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - baslangic).count();
    return s;
}

}  // namespace content
