#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// One prepared statement, finalised when it goes away. Kept for the life of the connection so a
// read or write of a setting does not parse SQL again.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Returns the SQLite result code; on failure the statement stays empty.
    int Prepare(sqlite3* db, std::string_view sql);
    void Finalize();

    // The text must outlive the next Step(); Reset() drops the bindings' use of it.
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);
    int Step();
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    std::string_view ColumnText(int column) const;

    explicit operator bool() const { return statement_ != nullptr; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace eng
