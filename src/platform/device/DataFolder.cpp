/*
 * Picks the data folder anew on each Path() call: the override first, then three environment
 * variables, then the system's temporary folder. Path() also creates the folder but drops an
 * error, so a caller that needs to know asks WriteProblem, which tries a real write.
 */
#include "platform/device/DataFolder.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace eng {
namespace {

std::optional<std::filesystem::path>& OverridePath() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::filesystem::path Resolve() {
    if (OverridePath()) return *OverridePath();
    // A variable set to an empty string counts as unset. This one is used as it stands, with no
    // game folder name added.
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

std::string DataFolder::WriteProblem(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return "cannot create it: " + ec.message();
    if (!std::filesystem::is_directory(path, ec)) return "it is not a folder";
    // Permissions say little (root, read-only mounts, full disks): try to write.
    const std::filesystem::path probe = path / ".write-check";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) return std::string("cannot write in it: ") + std::strerror(errno);
    const bool written = std::fputc('x', file) != EOF;
    // The byte may sit in the stdio buffer until fclose flushes it, so a full disk can show only
    // here.
    const bool closed = std::fclose(file) == 0;
    std::filesystem::remove(probe, ec);
    if (!written || !closed) return "cannot write in it: the disk may be full";
    return {};
}

}  // namespace eng
