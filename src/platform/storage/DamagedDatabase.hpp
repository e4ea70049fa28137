#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Moves a damaged database, with its -wal, -shm and -journal files, to
// "<name>.corrupt-<UTC time>" (plus the same suffixes), so the pair can still be opened together
// for a rescue. Companions go first: a stale -wal left beside a fresh store would be replayed
// into it. Returns the new path of the main file, or nothing with `error` set if the move failed
// (then every file is back where it was).
std::optional<std::filesystem::path> SetAsideDamagedDatabase(const std::filesystem::path& database,
                                                             std::string& error);

// Moves a bad "<database>-wal", and the -shm that indexes it, to "<name>-wal.bad-<UTC time>"
// (and "-shm.bad-..."), so the database opens without it and its bytes stay for a rescue.
// Returns the new path of the -wal, or nothing with `error` set.
std::optional<std::filesystem::path> SetAsideBadWal(const std::filesystem::path& database,
                                                    std::string& error);

}  // namespace eng
