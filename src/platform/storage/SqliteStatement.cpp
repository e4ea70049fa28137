/*
 * Holds one sqlite3_stmt pointer and makes sure it is finalised once, whether by destruction, a
 * move or a new Prepare(). A prepared statement goes round a cycle of binding, Step(), column
 * reads and Reset(), after which it can be bound again without parsing its SQL anew. Column values
 * belong to the current row, so they have to be read after Step() returns a row and before the
 * next Step() or Reset().
 */
#include "platform/storage/SqliteStatement.hpp"

#include <sqlite3.h>

#include <utility>

namespace eng {

SqliteStatement::~SqliteStatement() {
    Finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        Finalize();
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    Finalize();
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

// sqlite3_finalize does nothing on null, so calling this on an empty or already finalised
// statement is harmless.
void SqliteStatement::Finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // A null pointer would bind NULL; an empty key is still a key.
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_);
}

// The code sqlite3_reset returns only repeats the last Step() failure, so callers keep the result
// of Step() itself.
void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its length.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace eng
