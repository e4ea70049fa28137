/*
 * Turns events into JSON lines at report time, holds them in memory and appends them to the log
 * file on a flush. Lines leave the buffer only after a whole write succeeds, so a failed flush can
 * be tried again; the destructor makes a last attempt with what remains.
 */
#include "platform/analytics/EventLogSink.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/log/Log.hpp"

namespace eng {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

EventLogSink::EventLogSink(std::filesystem::path path, std::uintmax_t sizeLimit)
    : path_(std::move(path)), sizeLimit_(sizeLimit) {}

EventLogSink::~EventLogSink() {
    if (!lines_.empty()) Write();
}

std::filesystem::path EventLogSink::rotatedPath() const {
    std::filesystem::path rotated = path_;
    // "events.jsonl" becomes "events.1.jsonl": the old extension is put back after the ".1".
    rotated.replace_extension(".1" + path_.extension().string());
    return rotated;
}

std::string EventLogSink::ToJsonLine(const AnalyticsEvent& event) {
    // Starts as an object so that an event without parameters logs {} and not null. The ordered
    // type keeps insertion order; assigning a repeated key overwrites its earlier value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.parameters.items()) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            params[key] = *i;
        else
            params[key] = std::get<std::string>(value);
    }
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["params"] = std::move(params);
    line["time"] = event.timestamp;
    line["session"] = event.sessionId;
    // Replace, not throw, on invalid UTF-8: an odd weapon name must not cost the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLogSink::Report(const AnalyticsEvent& event) {
    // At the limit the oldest line is dropped, so a long failure costs the earliest events and not
    // the newest.
    if (lines_.size() >= kMaxBufferedLines) lines_.erase(lines_.begin());
    lines_.push_back(ToJsonLine(event));
}

void EventLogSink::Flush() {
    if (lines_.empty()) return;
    if (Write()) {
        lines_.clear();
        // Rearms the warning, so a new failure after a recovery is logged again.
        failureLogged_ = false;
    }
}

void EventLogSink::RotateIfFull() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // An error here usually means there is no file yet, so there is nothing to rotate. A size
    // equal to the limit already rotates.
    if (ec || size < sizeLimit_) return;
    std::filesystem::rename(path_, rotatedPath(), ec);
    if (ec) {
        // Could not move it aside: start over rather than let it grow without bound.
        std::filesystem::remove(path_, ec);
    }
}

bool EventLogSink::Write() {
    std::error_code ec;
    // A failure here is not checked, because the fopen below then fails and reports it.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    RotateIfFull();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path_.c_str(), "ab"));
    bool ok = file != nullptr;
    int error = ok ? 0 : errno;
    for (std::size_t i = 0; ok && i < lines_.size(); ++i) {
        ok = std::fputs(lines_[i].c_str(), file.get()) >= 0 && std::fputc('\n', file.get()) != EOF;
        if (!ok) error = errno;
    }
    // fputs may only fill the stdio buffer, so an error such as a full disk can first show up in
    // this flush.
    if (ok && std::fflush(file.get()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        Log::Warning("analytics: cannot write the event log " + path_.string() + ": " +
                     std::strerror(error) + "; events wait in memory until it can be written");
    }
    return ok;
}

}  // namespace eng
