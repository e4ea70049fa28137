/*
 * Writes a run's input as JSON lines and reads them back for replay. InputRecorder::Frame must be
 * called once per frame, as it numbers frames by counting calls, and it writes a line only for a
 * frame with input or a new length. Load turns the lines into two maps by frame number, and
 * StateOf and SecondsOf fill the gaps with an idle state and the last known length. The field
 * names written here and those Load reads must change together.
 */
#include "platform/input/InputRecording.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace eng {
namespace {

using Json = nlohmann::json;
constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

// A pointer that only moved counts as idle, and so does a capture flag alone.
bool Idle(const InputState& s) {
    if (s.pointerDown || s.pointerHeld || s.pointerUp) return false;
    for (std::size_t k = 0; k < s.keyDown.size(); ++k) {
        if (s.keyDown[k] || s.keyHeld[k]) return false;
    }
    return true;
}

std::vector<int> KeyList(const std::array<bool, static_cast<int>(Key::Count)>& keys) {
    std::vector<int> list;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k]) list.push_back(static_cast<int>(k));
    }
    return list;
}

}  // namespace

double InputRecording::SecondsOf(std::int64_t number) const {
    // With changes at frames 1 and 10, frame 9 finds 10 and steps back to 1, while frame 10 finds
    // the end and steps back to 10.
    auto it = frameLengths.upper_bound(number);
    if (it == frameLengths.begin()) return kDefaultFrameSeconds;
    return std::prev(it)->second;
}

InputState InputRecording::StateOf(std::int64_t number) const {
    auto it = frames.find(number);
    return it == frames.end() ? InputState{} : it->second.state;
}

InputRecording InputRecording::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("replay " + path.string() + ": cannot be read");
    InputRecording r;
    std::string line;
    int lineNumber = 0;
    // Throws a runtime_error, which the Json::exception handler below does not catch, so a message
    // raised inside the try block arrives unchanged.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error("replay " + path.string() + ", line " +
                                 std::to_string(lineNumber) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        Json j;
        try {
            j = Json::parse(line);
        } catch (const Json::parse_error&) {
            fail("not a JSON line");
        }
        try {
            // The header must be on the first line of the file: a blank line is skipped but still
            // counted.
            if (lineNumber == 1) {
                if (j.value("recording", 0) != 1) fail("not a recording of this game");
                r.seed = j.at("seed").get<std::uint64_t>();
                r.arguments = j.at("args").get<std::vector<std::string>>();
                for (const auto& [key, value] : j.at("settings").items()) {
                    r.settings.emplace_back(key, value.get<int>());
                }
                continue;
            }
            if (j.contains("end")) {
                r.endFrame = j.at("end").get<std::int64_t>();
                continue;
            }
            const std::int64_t f = j.at("f").get<std::int64_t>();
            if (f < 1) fail("frame numbers start at 1");
            if (j.contains("dt")) {
                const double dt = j.at("dt").get<double>();
                if (!(dt >= 0.0 && dt < 10.0)) fail("a frame length out of range");
                r.frameLengths[f] = dt;
            }
            // A line with only a length makes no entry in frames.
            if (!j.contains("held")) continue;
            Frame& frame = r.frames[f];
            // Read after this line's own dt went into the map, so a change here counts at once.
            frame.seconds = r.SecondsOf(f);
            InputState& s = frame.state;
            s.pointerDown = j.at("down").get<bool>();
            s.pointerHeld = j.at("held").get<bool>();
            s.pointerUp = j.at("up").get<bool>();
            s.capturedByInterface = j.value("ui", false);
            s.pointerPosition = Vec2(j.at("x").get<float>(), j.at("y").get<float>());
            for (const char* field : {"keys", "held_keys"}) {
                auto& keys = std::string(field) == "keys" ? s.keyDown : s.keyHeld;
                for (int k : j.value(field, std::vector<int>{})) {
                    if (k < 0 || k >= static_cast<int>(Key::Count)) fail("an unknown key");
                    keys[static_cast<std::size_t>(k)] = true;
                }
            }
        } catch (const Json::exception& e) {
            fail(std::string("a field is missing or of the wrong type (") + e.what() + ")");
        }
    }
    if (lineNumber == 0) fail("the file is empty");
    return r;
}

InputRecorder::InputRecorder(const std::filesystem::path& path, std::uint64_t seed,
                             const std::vector<std::string>& arguments,
                             const std::vector<std::pair<std::string, int>>& settings)
    : out_(path, std::ios::trunc) {
    Json stored = Json::object();
    for (const auto& [key, value] : settings)
        stored[key] = value;
    out_ << Json{{"recording", 1}, {"seed", seed}, {"args", arguments}, {"settings", stored}}.dump()
         << '\n';
}

// The end line marks a recording closed in order; without it Load leaves endFrame at 0.
InputRecorder::~InputRecorder() {
    out_ << Json{{"end", frame_}}.dump() << '\n';
}

void InputRecorder::Frame(const InputState& state, double seconds) {
    ++frame_;
    // The first frame has no earlier length, so it is written even when idle. Idle frames of
    // 0.016, 0.016 and 0.02 s give lines for frames 1 and 3 only.
    const bool newLength = !lastSeconds_ || *lastSeconds_ != seconds;
    if (Idle(state) && !newLength) return;
    Json j{{"f", frame_}};
    if (newLength) {
        j["dt"] = seconds;
        lastSeconds_ = seconds;
    }
    if (!Idle(state)) {
        j["down"] = state.pointerDown;
        j["held"] = state.pointerHeld;
        j["up"] = state.pointerUp;
        j["x"] = state.pointerPosition.x;
        j["y"] = state.pointerPosition.y;
        // Fields left out when unset are the ones Load reads with a default.
        if (state.capturedByInterface) j["ui"] = true;
        if (auto keys = KeyList(state.keyDown); !keys.empty()) j["keys"] = keys;
        if (auto keys = KeyList(state.keyHeld); !keys.empty()) j["held_keys"] = keys;
    }
    out_ << j.dump() << '\n';
    // Each line reaches the file at once: a crash is exactly what a recording is for.
    out_.flush();
}

}  // namespace eng
