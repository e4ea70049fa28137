#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine log: standard error, an optional log file, and an in-memory tail that tests read back.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void OpenFile(const std::filesystem::path& path);  // appends
    static void CloseFile();
    static void SetEchoToStderr(bool echo);

    // Lines written since the last ClearCaptured(), oldest first ("[error] message").
    static std::vector<std::string> Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment);
};

}  // namespace eng
