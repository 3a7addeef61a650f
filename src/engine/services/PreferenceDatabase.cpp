#include "engine/services/PreferenceDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

using Value = PreferenceDatabase::Value;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const bool unreadable = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceDatabase::Error(sqlite3_errmsg(connection), unreadable);
}

std::string Quoted(const std::string& identifier) {
    std::string quoted = "\"";
    for (char c : identifier) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        Check(connection, result);
        return result == SQLITE_ROW;
    }

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int position = 0;
        (Check(connection, Bind(++position, arguments)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    Value TypedValue(int column) const {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
        default: return Text(column);
        }
    }

private:
    int Bind(int position, int value) { return sqlite3_bind_int(statement, position, value); }
    int Bind(int position, float value) { return sqlite3_bind_double(statement, position, value); }
    int Bind(int position, const std::string& value) {
        return sqlite3_bind_text64(statement, position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

} // namespace

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(opened, result);
    // Until the file has been read, closing must not fold the log into what may be a damaged database.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

PreferenceDatabase::Tables PreferenceDatabase::Read() {
    Tables tables;
    Statement names(connection.get(),
                    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (names.NextRow()) tables[names.Text(0)] = ReadTable(names.Text(0));
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return tables;
}

PreferenceDatabase::Table PreferenceDatabase::ReadTable(const std::string& name) {
    Table table;
    Statement rows(connection.get(), "SELECT key, value FROM " + Quoted(name));
    while (rows.NextRow()) table.values[rows.Text(0)] = rows.TypedValue(1);
    return table;
}

void PreferenceDatabase::WriteChanges(const Tables& tables) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const auto& [name, table] : tables) {
            if (!table.changed.empty()) WriteTable(name, table);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceDatabase::WriteTable(const std::string& name, const Table& table) {
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value)", Quoted(name)));
    Statement set(connection.get(), fmt::format("INSERT OR REPLACE INTO {} VALUES (?, ?)", Quoted(name)));
    Statement remove(connection.get(), fmt::format("DELETE FROM {} WHERE key = ?", Quoted(name)));
    for (const std::string& key : table.changed) {
        if (auto entry = table.values.find(key); entry != table.values.end()) {
            std::visit([&](const auto& value) { set.Run(key, value); }, entry->second);
        } else {
            remove.Run(key);
        }
    }
}

void PreferenceDatabase::Execute(const std::string& sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

} // namespace engine
