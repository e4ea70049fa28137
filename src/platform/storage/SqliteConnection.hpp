#pragma once

#include <string>

struct sqlite3;

namespace eng {

// Owns one SQLite connection. Statements prepared on it must be finalised before Close().
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Returns the SQLite result code. On failure the connection is closed again.
    int Open(const std::string& filename, int flags);
    void Close();

    // Runs SQL that returns no rows we need.
    int Execute(const char* sql);
    // Runs a statement and returns the text of its first row's first column (a pragma's answer).
    int QueryText(const char* sql, std::string& out);

    // Keeps a connection that is given up on from folding its -wal file into the main file on
    // close, so a damaged save is set aside exactly as it was found.
    void SetCheckpointOnClose(bool enabled);
    void SetBusyTimeout(int milliseconds);

    std::string ErrorMessage() const;
    sqlite3* Handle() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

private:
    sqlite3* db_ = nullptr;
    std::string openError_;
};

}  // namespace eng
