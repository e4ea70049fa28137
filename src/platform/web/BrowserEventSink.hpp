#pragma once

#include <filesystem>

#include "platform/analytics/EventLogSink.hpp"

namespace eng {

// The event log in the browser: each event goes to the page's console as it is reported, and
// to the event log file in the persistent store like on the desktop.
class BrowserEventSink final : public AnalyticsSink {
public:
    explicit BrowserEventSink(std::filesystem::path path) : file_(std::move(path)) {}

    void Report(const AnalyticsEvent& event) override;
    void Flush() override { file_.Flush(); }

private:
    EventLogSink file_;
};

}  // namespace eng
