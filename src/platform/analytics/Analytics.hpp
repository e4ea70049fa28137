#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsEvent.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace eng {

// The event-analytics SDK: report a named event with ordered parameters, and send the buffered
// events now. Each event is stamped with the wall-clock time and the session's id (one per
// engine run). Without a sink of its own it writes to events.jsonl in the user's data folder.
class Analytics final : public EngineSystem {
public:
    static constexpr const char* kDefaultFile = "events.jsonl";

    Analytics();
    ~Analytics() override;

    static Analytics& Instance();

    void UseSink(std::unique_ptr<AnalyticsSink> sink);
    // The event log at this path (--events).
    void UseEventLog(const std::filesystem::path& path);
    AnalyticsSink& sink();

    void ReportEvent(const std::string& name, AnalyticsParameters parameters);
    void Flush();

    const std::string& sessionId() const { return sessionId_; }
    static std::string NowTimestamp();

private:
    std::unique_ptr<AnalyticsSink> sink_;
    std::string sessionId_;
};

}  // namespace eng
