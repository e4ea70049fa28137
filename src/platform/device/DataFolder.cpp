#include "platform/device/DataFolder.hpp"

#include <cstdlib>
#include <optional>

namespace eng {
namespace {

std::optional<std::filesystem::path>& OverridePath() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::filesystem::path Resolve() {
    if (OverridePath()) return *OverridePath();
    if (const char* dir = std::getenv("GAME_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / kGameFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / kGameFolderName;
    }
    return std::filesystem::temp_directory_path() / kGameFolderName;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path path = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void DataFolder::Override(const std::filesystem::path& path) {
    OverridePath() = path;
}

}  // namespace eng
