/*
 * Ties a run's input to a file: StartRecording hooks a recorder to the engine, and StartReplay
 * feeds a recording back as input, frame lengths and stored settings. Both hand out raw pointers
 * to the object they return, so the caller must keep it alive for as long as frames run.
 */
#include "app/RunRecording.hpp"

#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace app {

std::unique_ptr<eng::InputRecorder> StartRecording(const Options& o, eng::Engine& engine) {
    if (o.record.empty()) return nullptr;
    auto recorder = std::make_unique<eng::InputRecorder>(o.record, o.seed, o.arguments,
                                                         eng::StoredSettings::Instance().Entries());
    if (!recorder->ok()) {
        eng::Log::Error("--record: " + o.record + " cannot be written; the run is not recorded");
        return nullptr;
    }
    engine.SetInputObserver([r = recorder.get()](const eng::InputState& state, double seconds) {
        r->Frame(state, seconds);
    });
    return recorder;
}

std::unique_ptr<eng::ReplayInput> StartReplay(const Options& o, eng::HeadlessHost& host) {
    if (o.replay.empty()) return nullptr;
    auto replay = std::make_unique<eng::ReplayInput>(eng::InputRecording::Load(o.replay));
    // The switch to memory has to come before DeleteAll, which would otherwise empty the settings
    // opened before.
    eng::StoredSettings::ReopenInMemory();
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    settings.DeleteAll();
    for (const auto& [key, value] : replay->recording().settings)
        settings.SetInt(key, value);
    host.engine().SetInputSource(replay.get());
    host.SetFrameTimes(
        [r = replay.get()](std::int64_t frame) { return r->recording().SecondsOf(frame); });
    return replay;
}

}  // namespace app
