/*
 * Sends each message, as one line with its level in front, to standard error unless that is
 * switched off, to a file if one is open, and to a bounded list in memory. Info, Warning and Error
 * all end in Write. The outputs share one state behind one mutex, so threads may log at the same
 * time without mixing lines.
 */
#include "platform/log/Log.hpp"

#include <cstdio>
#include <deque>
#include <fstream>

namespace eng {
namespace {

// The log is the engine's own context: one per process.
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    std::deque<std::string> captured;
};

LogState& State() {
    static LogState state;
    return state;
}

// The oldest line is dropped past this many, so Captured and Contains see only the tail.
constexpr std::size_t kCapturedLimit = 4096;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::string line = std::string("[") + LevelName(level) + "] " + std::string(message);
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    // Moved last, once the other two outputs have used the line.
    s.captured.push_back(std::move(line));
    if (s.captured.size() > kCapturedLimit) s.captured.pop_front();
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Opening a stream that is already open fails, so the old file is closed first.
    s.file.close();
    s.file.open(path, std::ios::app);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<std::string> Log::Captured() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.captured.begin(), s.captured.end()};
}

void Log::ClearCaptured() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

bool Log::Contains(std::string_view fragment) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (const std::string& line : s.captured) {
        // The level prefix is part of the line, so a fragment such as "[error]" matches too.
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace eng
