#include "engine/services/PreferenceDatabase.h"

#include "engine/core/Text.h"
#include "engine/services/DatabasePath.h"

#include <cerrno>
#include <fmt/format.h>
#include <set>
#include <sqlite3.h>

namespace engine {
namespace {

using Value = PreferenceDatabase::Value;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Only what SQLite itself calls damage: a table or column of someone else's is no reason to give up the file.
    const int kind = result & 0xff;
    const bool unreadable = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
    // SQLite calls a disk that refuses the index of its log an I/O error, which tells the player nothing.
    const int system = sqlite3_system_errno(connection);
    if (kind == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT))
        throw PreferenceDatabase::Error(sqlite3_errstr(SQLITE_FULL), false, SQLITE_FULL);
    throw PreferenceDatabase::Error(sqlite3_errmsg(connection), unreadable, kind);
}

/// The bytes that the UTF-8 sequence led by `lead` takes; none for a NUL, which SQLite would take for the end of the
/// text, and for a byte that leads no sequence.
std::size_t SequenceLength(unsigned char lead) {
    if (lead == 0 || (lead >= 0x80 && lead < 0xc2) || lead >= 0xf5) return 0;
    return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

bool IsText(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        if (length == 0 || at + length > bytes.size()) return false;
        for (std::size_t next = at + 1; next < at + length; ++next)
            if ((static_cast<unsigned char>(bytes[next]) & 0xc0) != 0x80) return false;
        at += length;
    }
    return true;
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

    /// The first column of the first row, read as a truth, when there is a row.
    template <class... Arguments>
    std::optional<bool> Ask(const Arguments&... arguments) {
        int position = 0;
        (Check(connection, Bind(++position, arguments)), ...);
        std::optional<bool> answer;
        if (NextRow()) answer = sqlite3_column_int(statement, 0) != 0;
        sqlite3_reset(statement);
        return answer;
    }

    template <class T>
    T Column(int column) const {
        if constexpr (std::is_same_v<T, std::string>)
            return Text(column);
        else
            return sqlite3_column_int64(statement, column);
    }

    int Bind(int position, std::int64_t value) { return sqlite3_bind_int64(statement, position, value); }
    /// A path is the bytes that the system knows it by, whether they are text or not.
    int Bind(int position, const std::filesystem::path& path) {
        return sqlite3_bind_text64(statement, position, path.c_str(), path.native().size(), SQLITE_STATIC, SQLITE_UTF8);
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
    /// Bytes that are not text, as a value stored as a blob reads, are stored as the bytes they are.
    int Bind(int position, const std::string& value) {
        if (IsText(value))
            return sqlite3_bind_text64(statement, position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        return sqlite3_bind_blob64(statement, position, value.data(), value.size(), SQLITE_STATIC);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

/// The tables that hold keys and values; whatever else someone keeps in the file is left alone.
constexpr const char* kOurTables =
    "SELECT name FROM sqlite_schema AS t WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
    "AND EXISTS (SELECT 1 FROM pragma_table_info(t.name) WHERE name = 'key') "
    "AND EXISTS (SELECT 1 FROM pragma_table_info(t.name) WHERE name = 'value')";

/// The name that a table is known by here. The database knows a table by its name in any capitals of ASCII, so one
/// renamed to other capitals is still the game's own, and writing under the game's name reaches it.
std::string TableKey(const std::string& name) {
    return ToLower(name);
}

/// The first column of each row that a query reaches before it meets damage.
template <class T>
void ReadUntilDamage(sqlite3* connection, const std::string& sql, std::set<T>& found) {
    try {
        Statement rows(connection, sql);
        while (rows.NextRow()) found.insert(rows.Column<T>(0));
    } catch (const PreferenceDatabase::Error&) {
    }
}

/// Row by row, so that a damaged page costs only the rows that lie on it.
PreferenceDatabase::Table SalvageTable(sqlite3* connection, const std::string& name) {
    // Scanning from both ends finds the rows on either side of a damaged page of the table itself.
    std::set<std::int64_t> rows;
    for (const char* order : {"", " DESC"})
        ReadUntilDamage(connection, fmt::format("SELECT rowid FROM {} NOT INDEXED ORDER BY rowid{}", name, order),
                        rows);
    PreferenceDatabase::Table table;
    for (const std::int64_t row : rows) {
        try {
            Statement entry(connection, fmt::format("SELECT key, value FROM {} WHERE rowid = ?", name));
            entry.Bind(1, row);
            if (entry.NextRow()) table.values.try_emplace(entry.Text(0), entry.TypedValue(1));
        } catch (const PreferenceDatabase::Error&) {
        }
    }
    for (const auto& [key, value] : table.values) table.changed.insert(key);
    return table;
}

} // namespace

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const DatabasePath path = DatabasePathOf(file);
    const int result =
        sqlite3_open_v2(path.name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path.access);
    connection.reset(opened);
    Check(opened, result);
    // Until the file has been read, closing must not fold the log into what may be a damaged database.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

PreferenceDatabase::Tables PreferenceDatabase::Read() {
    Tables tables;
    Statement names(connection.get(), kOurTables);
    while (names.NextRow()) tables[TableKey(names.Text(0))] = ReadTable(names.Text(0));
    // Reading the rows passes over the indexes, and a damaged one would fail only the writes.
    Statement check(connection.get(), "PRAGMA quick_check(1)");
    if (check.NextRow() && check.Text(0) != "ok")
        throw Error(ReplaceAll(check.Text(0), "\n", " "), true, SQLITE_CORRUPT);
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

void PreferenceDatabase::WriteTable(const std::string& name, const Table& table) try {
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value)", Quoted(name)));
    Statement set(connection.get(), fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", Quoted(name)));
    Statement remove(connection.get(), fmt::format("DELETE FROM {} WHERE key = ?", Quoted(name)));
    for (const std::string& key : table.changed) {
        if (auto entry = table.values.find(key); entry != table.values.end())
            std::visit([&](const auto& value) { set.Run(key, value); }, entry->second);
        else
            remove.Run(key);
    }
    // A trigger or a view of someone else's can take an entry and store nothing, or something else, keep one that was
    // deleted, or take other entries than the one written, even one written before; so once every entry is written,
    // each is read back and the table must hold as many as the game does.
    Statement stored(connection.get(), fmt::format("SELECT value IS ?2 FROM {} WHERE key = ?1", Quoted(name)));
    for (const std::string& key : table.changed) {
        if (auto entry = table.values.find(key); entry != table.values.end()) {
            const bool kept =
                std::visit([&](const auto& value) { return stored.Ask(key, value) == true; }, entry->second);
            if (!kept) throw Error("an entry was not stored", false, SQLITE_CONSTRAINT);
        } else if (stored.Ask(key, 0)) {
            throw Error("a deleted entry stayed", false, SQLITE_CONSTRAINT);
        }
    }
    Statement count(connection.get(), "SELECT count(*) FROM " + Quoted(name));
    const std::int64_t held = count.NextRow() ? count.Column<std::int64_t>(0) : 0;
    if (held != static_cast<std::int64_t>(table.values.size()))
        throw Error(fmt::format("it holds {} where the game stored {} entries", held, table.values.size()), false,
                    SQLITE_CONSTRAINT);
} catch (const Error& error) {
    // A table of this name that keys and values do not fit, made by someone else, is as unusable as a damaged page:
    // every later commit would fail on it.
    const bool unfit = error.code == SQLITE_ERROR || error.code == SQLITE_CONSTRAINT || error.code == SQLITE_MISMATCH;
    if (!unfit) throw;
    throw Error(fmt::format("the table {} cannot hold the game's entries: {}", name, error.what()), true, error.code);
}

bool PreferenceDatabase::CopyTo(const std::filesystem::path& copy, const std::function<bool(const Tables&)>& accept) {
    const std::filesystem::path partial = copy.string() + ".partial";
    std::filesystem::remove(partial);
    try {
        Statement vacuum(connection.get(), "VACUUM INTO ?");
        vacuum.Run(std::filesystem::path(DatabasePathOf(partial).name));
        // What the file holds, which is not always what was written to it.
        const bool accepted = accept(Salvage(partial));
        if (accepted) std::filesystem::rename(partial, copy);
        std::filesystem::remove(partial);
        return accepted;
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

void PreferenceDatabase::Checkpoint() {
    Check(connection.get(),
          sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

void PreferenceDatabase::KeepLogOnClose() {
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool PreferenceDatabase::Error::DiskIsFull() const {
    return code == SQLITE_FULL;
}

PreferenceDatabase::Tables PreferenceDatabase::Salvage(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const DatabasePath path = DatabasePathOf(file);
    const int result = sqlite3_open_v2(path.name.c_str(), &opened, SQLITE_OPEN_READONLY, path.access);
    std::unique_ptr<sqlite3, Closer> damaged(opened);
    if (result != SQLITE_OK) return {};
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Lets SQLite read a file that is shorter than its header says, as one cut off by a full disk is.
    sqlite3_exec(opened, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    std::set<std::string> names;
    ReadUntilDamage(opened, kOurTables, names);
    Tables tables;
    for (const std::string& name : names) {
        if (Table table = SalvageTable(opened, Quoted(name)); !table.values.empty())
            tables[TableKey(name)] = std::move(table);
    }
    return tables;
}

void PreferenceDatabase::Execute(const std::string& sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

} // namespace engine
