#pragma once
// A prepared SQLite statement kept for the life of its store, so a preference write costs one bind and
// one step instead of a parse. Internal to engine/store; sqlite3.h stays in the .cpp files.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Returns the SQLite result code; the statement is usable when it is SQLITE_OK.
    int Prepare(sqlite3* db, const char* sql);

    // Resets the statement (and clears its bindings) when it goes out of scope, so that no statement
    // keeps a read snapshot of the database open between two calls of the store.
    class Use {
    public:
        explicit Use(const SqliteStatement& statement) : statement(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        const SqliteStatement& statement;
    };

    void BindText(int index, std::string_view text) const;
    void BindInt64(int index, int64_t value) const;
    void BindDouble(int index, double value) const;
    int Step() const;  // SQLITE_ROW, SQLITE_DONE or an error code

    int ColumnType(int column) const;
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
};

}  // namespace engine
