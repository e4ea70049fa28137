/*
 * Renames damaged SQLite files out of the way while keeping their bytes and their matching
 * suffixes. Both entry points build a target from the UTC time, add a counter until no name they
 * need is taken, and then rename. Moving a whole database is undone step by step on failure, while
 * moving only the -wal treats the -shm as expendable.
 */
#include "platform/storage/DamagedDatabase.hpp"

#include <array>
#include <ctime>
#include <utility>
#include <vector>

namespace eng {
namespace {

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::string UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Appends to the full name instead of replacing the extension: "store.db" becomes "store.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

bool Exists(const std::filesystem::path& path) {
    // symlink_status does not follow links, so a dangling link still counts as present. A path
    // that cannot be examined gives another type than not_found and counts as present too.
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

// A second damaged file within the same second must not replace the first one set aside.
std::filesystem::path FreeTarget(const std::filesystem::path& database) {
    const std::string base = database.filename().string() + ".corrupt-" + UtcTimestamp();
    // The first try has no number; later ones end in "-2", "-3" and so on. The companion names
    // must be free as well, or a rename could overwrite an older -wal.
    for (int attempt = 1;; ++attempt) {
        std::string name = base;
        if (attempt > 1) {
            name += '-';
            name += std::to_string(attempt);
        }
        std::filesystem::path target = database.parent_path() / name;
        bool taken = Exists(target);
        for (const char* suffix : kCompanions)
            taken = taken || Exists(WithSuffix(target, suffix));
        if (!taken) return target;
    }
}

}  // namespace

std::optional<std::filesystem::path> SetAsideDamagedDatabase(const std::filesystem::path& database,
                                                             std::string& error) {
    const std::filesystem::path target = FreeTarget(database);
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;
    for (const char* suffix : kCompanions) {
        if (Exists(WithSuffix(database, suffix))) {
            moves.emplace_back(WithSuffix(database, suffix), WithSuffix(target, suffix));
        }
    }
    // The main file is queued last, so it stays in place until its companions have moved.
    if (Exists(database)) moves.emplace_back(database, target);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(moves[i].first, moves[i].second, ec);
        if (ec) {
            error = "cannot rename " + moves[i].first.string() + ": " + ec.message();
            // Undoes the finished renames in reverse order. If the move at index 2 fails, indexes
            // 1 and 0 are put back; the failed one never moved.
            while (i-- > 0)
                std::filesystem::rename(moves[i].second, moves[i].first, ec);
            return std::nullopt;
        }
    }
    return target;
}

std::optional<std::filesystem::path> SetAsideBadWal(const std::filesystem::path& database,
                                                    std::string& error) {
    const std::string stamp = ".bad-" + UtcTimestamp();
    std::filesystem::path target;
    for (int attempt = 1;; ++attempt) {
        const std::string tag = attempt > 1 ? stamp + "-" + std::to_string(attempt) : stamp;
        target = WithSuffix(database, ("-wal" + tag).c_str());
        // Both names share one tag, so the -wal and -shm set aside together can be matched later.
        if (!Exists(target) && !Exists(WithSuffix(database, ("-shm" + tag).c_str()))) {
            std::error_code ec;
            std::filesystem::rename(WithSuffix(database, "-wal"), target, ec);
            if (ec) {
                error = "cannot rename it: " + ec.message();
                return std::nullopt;
            }
            // The -shm describes the old -wal; SQLite rebuilds it.
            if (Exists(WithSuffix(database, "-shm"))) {
                // The outcome of this rename is not reported: the -wal has already moved, and that
                // is what the caller asked for.
                std::filesystem::rename(WithSuffix(database, "-shm"),
                                        WithSuffix(database, ("-shm" + tag).c_str()), ec);
            }
            return target;
        }
    }
}

}  // namespace eng
