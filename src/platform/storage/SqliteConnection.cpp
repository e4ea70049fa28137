/*
 * Owns one SQLite handle and wraps opening, closing and simple queries, returning SQLite's own
 * result codes. Opening closes the previous handle first, and a failed open leaves no handle, only
 * a saved message.
 */
#include "platform/storage/SqliteConnection.hpp"

#include <sqlite3.h>

#include "platform/storage/SqliteStatement.hpp"

namespace eng {

SqliteConnection::~SqliteConnection() {
    Close();
}

int SqliteConnection::Open(const std::string& filename, int flags) {
    Close();
    openError_.clear();
    int rc = sqlite3_open_v2(filename.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it must be copied before Close. SQLite can return
        // a handle even when opening fails, and that one must be closed too.
        openError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return rc;
    }
    sqlite3_extended_result_codes(db_, 1);
    return rc;
}

void SqliteConnection::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteConnection::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::QueryText(const char* sql, std::string& out) {
    out.clear();
    SqliteStatement statement;
    int rc = statement.Prepare(db_, sql);
    if (rc != SQLITE_OK) return rc;
    rc = statement.Step();
    if (rc == SQLITE_ROW) {
        // Copied out while the statement is still alive. A query without rows also succeeds and
        // leaves out empty.
        out = statement.ColumnText(0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteConnection::SetCheckpointOnClose(bool enabled) {
    // SQLite's option switches the checkpoint off, so the flag is inverted.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void SqliteConnection::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

std::string SqliteConnection::ErrorMessage() const {
    if (db_) return sqlite3_errmsg(db_);
    return openError_;
}

}  // namespace eng
