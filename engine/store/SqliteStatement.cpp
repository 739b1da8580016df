/*
 * Wraps one prepared statement: Prepare compiles it, the Bind calls fill its parameters (counted
 * from 1), Step runs it and the Column calls read the current row (counted from 0). Use's
 * destructor readies it for the next run, so columns must be read before then.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

int SqliteStatement::Prepare(sqlite3* db, const char* sql) {
    // Finalising null does nothing, so a first Prepare and a repeated one take the same path.
    sqlite3_finalize(statement);
    statement = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
}

SqliteStatement::Use::~Use() {
    sqlite3_reset(statement.statement);
    // A reset alone keeps the bound values.
    sqlite3_clear_bindings(statement.statement);
}

void SqliteStatement::BindText(int index, std::string_view text) const {
    // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text before returning.
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt64(int index, int64_t value) const { sqlite3_bind_int64(statement, index, value); }

void SqliteStatement::BindDouble(int index, double value) const { sqlite3_bind_double(statement, index, value); }

int SqliteStatement::Step() const { return sqlite3_step(statement); }

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement, column); }

int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(statement, column);
    // Asked after the text, whose fetch may convert the value and change its byte count.
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

}  // namespace engine
