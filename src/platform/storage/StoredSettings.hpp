#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/storage/SalvagedKeys.hpp"
#include "platform/storage/SqliteConnection.hpp"
#include "platform/storage/SqliteStatement.hpp"

namespace eng {

// Integers under string keys that outlive the process. A missing key, or one whose value is not
// a 32-bit integer, reads as the default (0); HasKey tells whether the key is stored at all.
// Every write is committed before it returns, so killing the game at any moment keeps
// everything already written. A damaged file is set aside, what still reads cleanly is carried
// into a fresh store, and play goes on; failures are logged, never thrown.
class StoredSettings {
public:
    // A store kept in memory only; gone when the object is.
    StoredSettings();
    explicit StoredSettings(const std::filesystem::path& file);
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The engine's store, opened on first use at DefaultPath().
    static StoredSettings& Instance();
    static std::filesystem::path DefaultPath();  // DataFolder::Path() / "settings.db"
    // Point Instance() at another file or at memory; references to it stay valid.
    static void Reopen(const std::filesystem::path& file);
    static void ReopenInMemory();

    void Open(const std::filesystem::path& file);
    void OpenInMemory();

    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);
    // Writes all values in one transaction: after a crash either all of them are stored or none.
    void SetInts(std::initializer_list<std::pair<std::string, int>> values);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key with a usable value, sorted by key (a snapshot for a recording to start from).
    std::vector<std::pair<std::string, int>> Entries();

    // The file in use; empty while the store is in memory (asked for, or as a fallback).
    std::filesystem::path Path() const;
    bool IsInMemory() const;

private:
    enum class Outcome { Ready, Damaged, Unavailable };
    struct Attempt {
        Outcome outcome;
        std::string reason;
    };

    Attempt TryOpen(const std::string& filename, bool onDisk);
    Attempt Fail(int rc, const std::string& what);
    void OpenMemoryFallback();
    void CloseLocked();
    std::optional<int> ReadLocked(const std::string& key, bool* present = nullptr);
    void SetAsideWalIfBad(const std::filesystem::path& file);
    static SalvagedKeys ReadWithoutWal(const std::filesystem::path& file);
    void RestoreLocked(const SalvagedKeys& rescued, const std::string& source);
    // Runs the writes in one transaction; rolls back when one of them fails.
    bool Transaction(const std::function<bool()>& writes);
    bool WriteLocked(const std::string& key, int value);
    void ReportUnusable(const std::string& key, const std::string& problem);

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    SqliteConnection connection_;
    // Declared after the connection: finalised before it closes.
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    // Keys whose unusable value was already logged, so a value read every frame logs once.
    std::unordered_set<std::string> reported_;
};

}  // namespace eng
