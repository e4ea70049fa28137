#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"

namespace storage_test {

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stored-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Straight to SQLite, bypassing the store, to plant what the store itself would never write.
inline void RawExecute(const std::filesystem::path& file, const std::string& sql,
                       bool keepWal = false) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
}

inline std::size_t PageSize(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    if (bytes.size() < 100) return 4096;
    const std::size_t size =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    return size == 1 ? 65536 : size;
}

// Flips the b-tree page type byte of the first page after the schema page of the given type
// (0x0D table leaf, 0x0A index leaf): SQLite can no longer read that page. False when there is
// none.
inline bool BreakFirstPageOfType(const std::filesystem::path& file, unsigned char type) {
    std::string bytes = ReadBytes(file);
    const std::size_t pageSize = PageSize(file);
    for (std::size_t page = 2; page * pageSize <= bytes.size(); ++page) {
        const std::size_t at = (page - 1) * pageSize;
        if (static_cast<unsigned char>(bytes[at]) != type) continue;
        bytes[at] = static_cast<char>(0x01);
        WriteBytes(file, bytes);
        return true;
    }
    return false;
}

// Damaged stores set aside in `dir` ("settings.db.corrupt-*"), without their -wal/-shm files.
inline std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace storage_test
