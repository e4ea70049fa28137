#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsSink.hpp"

namespace eng {

// The default analytics sink: one JSON line per event appended to a local event log
// ({"event":..,"params":{..in order..},"time":..,"session":..}). A flush writes the buffered
// lines through to the file. When the file passes its size limit it is moved to
// "<name>.1.jsonl" (replacing an older one), so the log never holds more than twice the limit.
// A file that cannot be written is reported once in the engine log; play goes on, and the
// lines wait in a bounded buffer for the file to become writable again.
class EventLogSink final : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kDefaultSizeLimit = 4u * 1024u * 1024u;
    static constexpr std::size_t kMaxBufferedLines = 1000;

    explicit EventLogSink(std::filesystem::path path, std::uintmax_t sizeLimit = kDefaultSizeLimit);
    ~EventLogSink() override;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rotatedPath() const;
    std::size_t buffered() const { return lines_.size(); }

    void Report(const AnalyticsEvent& event) override;
    void Flush() override;

    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    bool Write();
    void RotateIfFull();

    std::filesystem::path path_;
    std::uintmax_t sizeLimit_;
    std::vector<std::string> lines_;
    bool failureLogged_ = false;
};

}  // namespace eng
