/*
 * Turns the text of an --ads option into simulator settings and back. Parsing starts from the
 * struct's defaults and takes comma-separated parts from left to right, so a key not given keeps
 * its default and a repeated key takes its last value. Bad input ends in an exception that quotes
 * the part at fault, so a caller gets complete settings or none.
 */
#include "platform/ads/SimulatedAdSettings.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Never returns, so callers need no else or return after it.
[[noreturn]] void Bad(std::string_view part, const std::string& why) {
    throw std::invalid_argument("--ads: '" + std::string(part) + "': " + why);
}

float Number(std::string_view part, std::string_view text, float min, float max) {
    text = Trim(text);
    // strtof, not from_chars: the browser build's C++ library has no floating-point from_chars.
    const std::string copy(text);
    char* end = nullptr;
    // strtof does not reset errno on success, so an older error left there would reject a good
    // number.
    errno = 0;
    const float value = copy.empty() ? 0.0f : std::strtof(copy.c_str(), &end);
    // The end check refuses trailing text: "5s" stops at the s. isfinite refuses "inf" and "nan",
    // which strtof accepts; a NaN would also slip through the range test below, as both
    // comparisons are false.
    if (copy.empty() || errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        Bad(part, "expected a number");
    }
    if (value < min || value > max) {
        std::ostringstream why;
        why << "expected a value from " << min << " to " << max;
        Bad(part, why.str());
    }
    return value;
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::Parse(const std::string& text) {
    SimulatedAdSettings s;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = Trim(rest.substr(0, comma));
        // "fill=1,,seed=7" gives "fill=1", an empty part that is skipped, and "seed=7"; after the
        // last part rest is empty and the loop ends.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) Bad(part, "expected key=value");
        const std::string_view key = Trim(part.substr(0, eq));
        const std::string_view value = part.substr(eq + 1);
        constexpr float kLong = 3600.0f;
        if (key == "fill") {
            s.fill = Number(part, value, 0.0f, 1.0f);
        } else if (key == "latency") {
            // Searching from index 1 leaves a leading minus as a sign: "-1" goes to Number whole
            // and fails the range, while "0.5-2" splits at index 3 into 0.5 and 2.
            const std::size_t dash = value.find('-', 1);
            if (dash == std::string_view::npos) {
                s.latencyMin = s.latencyMax = Number(part, value, 0.0f, kLong);
            } else {
                s.latencyMin = Number(part, value.substr(0, dash), 0.0f, kLong);
                s.latencyMax = Number(part, value.substr(dash + 1), 0.0f, kLong);
                if (s.latencyMax < s.latencyMin) Bad(part, "the range runs backwards");
            }
        } else if (key == "fail-load") {
            s.failLoad = Number(part, value, 0.0f, 1.0f);
        } else if (key == "fail-show") {
            s.failShow = Number(part, value, 0.0f, 1.0f);
        } else if (key == "length") {
            s.length = Number(part, value, 0.0f, kLong);
        } else if (key == "skip") {
            s.skipAfter = Number(part, value, 0.0f, kLong);
        } else if (key == "refresh") {
            s.bannerRefresh = Number(part, value, 1.0f, kLong);
        } else if (key == "auto-close") {
            s.autoClose = Number(part, value, 0.0f, kLong);
        } else if (key == "seed") {
            const std::string_view v = Trim(value);
            std::uint64_t seed = 0;
            // Read as an integer because a float could not hold all 64-bit seeds exactly.
            // from_chars takes no sign or leading space for an unsigned type, and reports overflow
            // through ec.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
                Bad(part, "expected a whole number");
            }
            s.seed = seed;
        } else {
            Bad(part,
                "unknown key (fill, latency, fail-load, fail-show, length, skip, refresh, "
                "auto-close, seed)");
        }
    }
    return s;
}

std::string SimulatedAdSettings::ToString() const {
    std::ostringstream out;
    out << "fill=" << fill << ",latency=" << latencyMin << "-" << latencyMax
        << ",fail-load=" << failLoad << ",fail-show=" << failShow << ",length=" << length
        << ",skip=" << skipAfter << ",refresh=" << bannerRefresh;
    // A negative value means no auto-close and is left out, since Parse accepts only 0 and up for
    // this key.
    if (autoClose >= 0.0f) out << ",auto-close=" << autoClose;
    if (seed) out << ",seed=" << *seed;
    return out.str();
}

}  // namespace eng
