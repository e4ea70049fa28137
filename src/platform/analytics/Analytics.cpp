/*
 * Stamps each reported event with the current time and the session id and hands it to one sink.
 * The sink is created on first use, so a custom one can be installed beforehand without the
 * default log ever being set up.
 */
#include "platform/analytics/Analytics.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "platform/analytics/EventLogSink.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/loop/Engine.hpp"

namespace eng {

namespace {

// Not from the game's random stream: a session id must differ between runs of the same seed.
std::string NewSessionId() {
    // Each of the 32 digits carries 4 random bits, 128 in all.
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += digits[nibble(device)];
    return id;
}

}  // namespace

Analytics::Analytics() : sessionId_(NewSessionId()) {}

Analytics::~Analytics() {
    // Tests sink_ directly: going through sink() would create the default log just to flush it.
    if (sink_) sink_->Flush();
}

Analytics& Analytics::Instance() {
    return Engine::Current().System<Analytics>();
}

void Analytics::UseSink(std::unique_ptr<AnalyticsSink> sink) {
    // The old sink is flushed before it is destroyed. After a null sink, the next sink() call
    // falls back to the default log.
    if (sink_) sink_->Flush();
    sink_ = std::move(sink);
}

void Analytics::UseEventLog(const std::filesystem::path& path) {
    UseSink(std::make_unique<EventLogSink>(path));
}

AnalyticsSink& Analytics::sink() {
    if (!sink_) UseEventLog(DataFolder::Path() / kDefaultFile);
    return *sink_;
}

void Analytics::ReportEvent(const std::string& name, AnalyticsParameters parameters) {
    sink().Report({name, std::move(parameters), NowTimestamp(), sessionId_});
}

void Analytics::Flush() {
    sink().Flush();
}

std::string Analytics::NowTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two parts belong to one instant:
    // 1500 ms after the epoch ends in "00:00:01.500Z".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

}  // namespace eng
