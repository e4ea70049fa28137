#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// The store's own mark in the database header, so a -wal written for another database can be
// told from ours.
inline constexpr std::uint32_t kSettingsApplicationId = 0x52424C44;

// Looks at "<database>-wal" before SQLite does: SQLite silently drops a -wal whose header is
// bad and replays one from another database into ours. Empty when there is no -wal, it is
// empty, or it belongs to the database; otherwise what is wrong with it.
std::string WalProblem(const std::filesystem::path& database);

}  // namespace eng
