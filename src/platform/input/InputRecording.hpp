#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputState.hpp"

namespace eng {

// A run's input, frame by frame, so that the run can be played again exactly: a header line
// with the seed and the command line, then one line per frame that had a finger down, a key
// or a change of frame length. Lines are JSON, so a recording can be read and edited by hand.
struct InputRecording {
    struct Frame {
        double seconds = 0.0;  // real frame length
        InputState state;
    };

    std::uint64_t seed = 0;
    std::vector<std::string> arguments;  // the command line, without the recording options
    std::vector<std::pair<std::string, int>> settings;  // the stored settings the run began with
    std::map<std::int64_t, Frame> frames;  // frames with anything to replay, by number from 1
    std::map<std::int64_t, double> frameLengths;  // where the frame length changes
    std::int64_t endFrame = 0;  // the run's last frame (0: the recording was cut short)

    // The frame length of frame `number`: the last change at or before it (1/60 s before any).
    double SecondsOf(std::int64_t number) const;
    // The input of frame `number` (an idle state when nothing was recorded for it).
    InputState StateOf(std::int64_t number) const;

    // A clear error (std::runtime_error naming the line) for a file that is not a recording.
    static InputRecording Load(const std::filesystem::path& path);
};

// Writes a recording as the run goes: attach it to the engine's input observer.
class InputRecorder {
public:
    InputRecorder(const std::filesystem::path& path, std::uint64_t seed,
                  const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, int>>& settings);
    ~InputRecorder();
    bool ok() const { return static_cast<bool>(out_); }
    void Frame(const InputState& state, double seconds);

private:
    std::ofstream out_;
    std::int64_t frame_ = 0;
    std::optional<double> lastSeconds_;
};

// Plays a recording's input back, one recorded frame per engine frame.
class ReplayInput final : public InputSource {
public:
    explicit ReplayInput(InputRecording recording) : recording_(std::move(recording)) {}
    void Poll(InputState& state) override { state = recording_.StateOf(++frame_); }
    const InputRecording& recording() const { return recording_; }

private:
    InputRecording recording_;
    std::int64_t frame_ = 0;
};

}  // namespace eng
