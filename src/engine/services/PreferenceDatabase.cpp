#include "engine/services/PreferenceDatabase.h"

#include "engine/core/Text.h"
#include "engine/services/DatabasePath.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sqlite3.h>

namespace engine {
namespace {

using Value = PreferenceDatabase::Value;

/// Past this, a file is no save of the game's, and is not read page by page.
constexpr std::uintmax_t kMostToReadByPage = 64 << 20;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Only what SQLite itself calls damage: a table or column of someone else's is no reason to give up the file.
    const int kind = result & 0xff;
    const bool unreadable = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
    // SQLite calls a disk that refuses the index of its log an I/O error, which tells the player nothing.
    const int system = sqlite3_system_errno(connection);
    if ((kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN) && (system == ENOSPC || system == EDQUOT))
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
    /// Bytes that are not text, as a value stored as a blob reads, are stored as the bytes they are.
    int Bind(int position, const std::string& value) {
        if (IsText(value))
            return sqlite3_bind_text64(statement, position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        return sqlite3_bind_blob64(statement, position, value.data(), value.size(), SQLITE_STATIC);
    }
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

/// The first column of each row that a query reaches before it meets damage; false when it meets some.
template <class T>
bool ReadUntilDamage(sqlite3* connection, const std::string& sql, std::set<T>& found) {
    try {
        Statement rows(connection, sql);
        while (rows.NextRow()) found.insert(rows.Column<T>(0));
        return true;
    } catch (const PreferenceDatabase::Error&) {
        return false;
    }
}

/// Each row of a table by what the table is ordered by, the row's number or, in a table without one, its key.
template <class T>
PreferenceDatabase::Table SalvageRows(sqlite3* connection, const std::string& name, const std::string& order,
                                      bool& whole) {
    // Scanning from both ends finds the rows on either side of a damaged page of the table itself.
    std::set<T> rows;
    whole = true;
    for (const char* direction : {"", " DESC"})
        whole &= ReadUntilDamage(
            connection, fmt::format("SELECT {1} FROM {0} NOT INDEXED ORDER BY {1}{2}", name, order, direction), rows);
    PreferenceDatabase::Table table;
    for (const T& row : rows) {
        try {
            Statement entry(connection, fmt::format("SELECT key, value FROM {} WHERE {} = ?", name, order));
            entry.Bind(1, row);
            if (entry.NextRow()) table.values.try_emplace(entry.Text(0), entry.TypedValue(1));
        } catch (const PreferenceDatabase::Error&) {
            whole = false;
        }
    }
    return table;
}

/// Row by row, so that a damaged page costs only the rows that lie on it; `whole` says whether one did.
PreferenceDatabase::Table SalvageTable(sqlite3* connection, const std::string& name, bool& whole) {
    sqlite3_stmt* rowid = nullptr;
    const bool numbered = sqlite3_prepare_v2(connection, fmt::format("SELECT rowid FROM {}", name).c_str(), -1, &rowid,
                                             nullptr) == SQLITE_OK;
    sqlite3_finalize(rowid);
    PreferenceDatabase::Table table = numbered ? SalvageRows<std::int64_t>(connection, name, "rowid", whole)
                                               : SalvageRows<std::string>(connection, name, "key", whole);
    for (const auto& [key, value] : table.values) table.changed.insert(key);
    return table;
}

unsigned ByteOf(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

/// The file format's variable-length integer at `at`, and how many bytes it takes.
std::pair<std::uint64_t, std::size_t> VarintOf(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const unsigned byte = ByteOf(bytes, at + i);
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return {value, i + 1};
    }
    return {value << 8 | ByteOf(bytes, at + 8), 9};
}

/// The rows of key-value tables read straight from the file's pages, for a file whose first page, which holds the
/// names of the tables and where they start, is lost, or one of whose tables SQLite cannot reach: every page of a
/// table whose cells are records of a text and a value, gathered by the tree that they hang from. A table without row
/// numbers keeps its rows in a tree of the kind that indexes have, on its inner pages too.
class PageReader {
public:
    explicit PageReader(std::string bytes) : bytes(std::move(bytes)) {
        const bool headed = this->bytes.starts_with(std::string_view("SQLite format 3\0", 16));
        if (headed) {
            const unsigned size = Byte(16) << 8 | Byte(17);
            pageSize = size == 1 ? 65536 : size;
            usable = pageSize - Byte(20);
        }
        // Without a header, the size at which the most pages read as a table's leaves.
        if (!headed || pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
            std::size_t best = 0;
            for (std::size_t size = 512; size <= 65536; size *= 2) {
                pageSize = usable = size;
                std::size_t leaves = 0;
                for (std::size_t page = 2; page <= Pages(); ++page) leaves += Cells(page).has_value();
                if (leaves > best) best = leaves, bestSize = size;
            }
            pageSize = usable = bestSize;
        }
        if (headed) freed = FreedPages();
    }

    /// Each tree's rows by the page at its top, and each table's name by the page that the schema says it starts on.
    void Read(std::map<std::size_t, PreferenceDatabase::Table>& trees, std::map<std::size_t, std::string>& names) {
        if (pageSize == 0) return;
        std::map<std::size_t, std::size_t> parents;
        for (std::size_t page = 1; page <= Pages(); ++page) {
            // What a freed page points to is where its tree stood when it was freed.
            if (freed.contains(page)) continue;
            for (const std::size_t child : Children(page)) parents.try_emplace(child, page);
        }
        std::map<std::size_t, Tree> found;
        std::set<std::size_t> indexes;
        for (std::size_t page = 1; page <= Pages(); ++page) {
            const std::optional<std::vector<Cell>> cells = Cells(page);
            if (!cells) continue;
            std::size_t top = page;
            for (std::size_t steps = 0; parents.contains(top) && steps < 64; ++steps) top = parents[top];
            for (const Cell& cell : *cells) {
                std::optional<std::vector<Value>> record = Record(cell);
                if (!record) continue;
                if (record->size() == 2 && std::holds_alternative<std::string>((*record)[0])) {
                    Tree& tree = found[top];
                    tree.keyed = !cell.numbered;
                    tree.onlyNumbers = tree.onlyNumbers && std::holds_alternative<int>((*record)[1]);
                    const std::string& key = std::get<std::string>((*record)[0]);
                    const bool onFreedPage = freed.contains(page);
                    const auto [held, added] = tree.table.values.try_emplace(key, std::move((*record)[1]));
                    // A row on a page in use stands over one on a freed page, which is of an earlier state.
                    if (added && onFreedPage)
                        tree.table.freed.insert(key);
                    else if (!added && !onFreedPage && tree.table.freed.erase(key) > 0)
                        held->second = std::move((*record)[1]);
                }
                if (top != 1 || record->size() != 5 || !std::holds_alternative<int>((*record)[3])) continue;
                const auto root = static_cast<std::size_t>(std::get<int>((*record)[3]));
                if ((*record)[0] == Value(std::string("table"))) names[root] = AsString((*record)[1]);
                if ((*record)[0] == Value(std::string("index"))) indexes.insert(root);
            }
        }
        for (auto& [top, tree] : found) {
            // A tree of keys that is not a table's is an index, whose records hold the key and the number of its row
            // in the table: where the schema is lost, a tree of keys and numbers alone is taken for one.
            const bool index = tree.keyed && (indexes.contains(top) || (!names.contains(top) && tree.onlyNumbers));
            if (!index) trees[top] = std::move(tree.table);
        }
    }

private:
    struct Cell {
        std::size_t page;
        std::size_t at;
        /// A cell of a table with row numbers, which it holds before its record; otherwise of a tree of keys.
        bool numbered;
    };

    struct Tree {
        PreferenceDatabase::Table table;
        bool keyed = false;
        bool onlyNumbers = true;
    };

    static constexpr unsigned kTableLeaf = 0x0d, kTableInner = 0x05, kKeyLeaf = 0x0a, kKeyInner = 0x02;

    unsigned Byte(std::size_t at) const { return ByteOf(bytes, at); }
    unsigned Two(std::size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    std::uint32_t Four(std::size_t at) const { return Two(at) << 16 | Two(at + 2); }
    std::size_t Pages() const { return pageSize ? bytes.size() / pageSize : 0; }
    std::size_t Start(std::size_t page) const { return (page - 1) * pageSize; }
    /// Where the page's own header lies: the first page has the file's header before it.
    std::size_t HeaderOf(std::size_t page) const { return Start(page) + (page == 1 ? 100 : 0); }

    static std::string AsString(const Value& value) {
        const std::string* text = std::get_if<std::string>(&value);
        return text ? *text : std::string();
    }

    std::pair<std::uint64_t, std::size_t> Varint(std::size_t at) const { return VarintOf(bytes, at); }

    /// The pages that the file's header lists as free: each page of the list that it starts names the next one and
    /// the free pages that it holds. None where the list does not hold as many as the header says, as a damaged one
    /// would not, for a page in use taken for a freed one would lose its rows to an older state.
    std::set<std::size_t> FreedPages() const {
        std::set<std::size_t> pages;
        const std::size_t count = Four(36);
        for (std::size_t trunk = Four(32); trunk != 0;) {
            if (trunk < 2 || trunk > Pages() || !pages.insert(trunk).second) return {};
            const std::size_t leaves = Four(Start(trunk) + 4);
            if (8 + 4 * leaves > usable) return {};
            for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
                const std::size_t freedPage = Four(Start(trunk) + 8 + 4 * leaf);
                if (freedPage < 2 || freedPage > Pages() || !pages.insert(freedPage).second) return {};
            }
            trunk = Four(Start(trunk));
        }
        return pages.size() == count ? pages : std::set<std::size_t>();
    }

    std::vector<std::size_t> Children(std::size_t page) const {
        const std::size_t header = HeaderOf(page);
        if (Byte(header) != kTableInner && Byte(header) != kKeyInner) return {};
        const unsigned count = Two(header + 3);
        if (header + 12 + 2 * count > Start(page) + usable) return {};
        std::vector<std::size_t> children{Four(header + 8)};
        for (unsigned cell = 0; cell < count; ++cell) {
            const std::size_t at = Start(page) + Two(header + 12 + 2 * cell);
            if (at + 4 <= Start(page) + usable) children.push_back(Four(at));
        }
        std::erase_if(children, [&](std::size_t child) { return child < 1 || child > Pages() || child == page; });
        return children;
    }

    /// The cells that hold records on a page: a table's leaf, or any page of a tree of keys. Nothing when the page is
    /// none of those. A cell of an inner page begins with the page to its left, which is passed over.
    std::optional<std::vector<Cell>> Cells(std::size_t page) const {
        const std::size_t header = HeaderOf(page);
        const unsigned kind = Byte(header);
        if (kind != kTableLeaf && kind != kKeyLeaf && kind != kKeyInner) return std::nullopt;
        const std::size_t headerBytes = kind == kKeyInner ? 12 : 8, skipped = kind == kKeyInner ? 4 : 0;
        const unsigned count = Two(header + 3);
        const std::size_t end = Start(page) + usable;
        if (count == 0 || header + headerBytes + 2 * count > end) return std::nullopt;
        std::vector<Cell> cells;
        for (unsigned cell = 0; cell < count; ++cell) {
            const std::size_t at = Start(page) + Two(header + headerBytes + 2 * cell);
            if (at < header + headerBytes + 2 * count || at + skipped >= end) return std::nullopt;
            cells.push_back({page, at + skipped, kind == kTableLeaf});
        }
        return cells;
    }

    /// The cell's whole payload, from its overflow pages too, or nothing when they are lost.
    std::optional<std::string> Payload(const Cell& cell) const {
        const auto [size, sizeBytes] = Varint(cell.at);
        const std::size_t rowidBytes = cell.numbered ? Varint(cell.at + sizeBytes).second : 0;
        const std::size_t start = cell.at + sizeBytes + rowidBytes;
        // A tree of keys keeps less of a record on its own page than a table does.
        const std::size_t most = cell.numbered ? usable - 35 : (usable - 12) * 64 / 255 - 23;
        const std::size_t least = (usable - 12) * 32 / 255 - 23;
        std::size_t local = size;
        if (size > most) {
            local = least + (size - least) % (usable - 4);
            if (local > most) local = least;
        }
        const std::size_t end = Start(cell.page) + usable;
        if (start + local + (local < size ? 4 : 0) > end || size > bytes.size()) return std::nullopt;
        // Cells that overlap, or chains of overflow pages that go round, could give the whole file again for each
        // cell of each page, and take hours.
        if (size > kMostReadings * bytes.size() - taken) return std::nullopt;
        taken += size;
        std::string payload = bytes.substr(start, local);
        std::size_t next = local < size ? Four(start + local) : 0;
        for (std::size_t pages = 0; payload.size() < size; ++pages) {
            if (next < 2 || next > Pages() || pages > Pages()) return std::nullopt;
            const std::size_t take = std::min<std::size_t>(size - payload.size(), usable - 4);
            payload += bytes.substr(Start(next) + 4, take);
            next = Four(Start(next));
        }
        return payload;
    }

    std::optional<std::vector<Value>> Record(const Cell& cell) const {
        const std::optional<std::string> payload = Payload(cell);
        if (!payload) return std::nullopt;
        const std::string_view fields = *payload;
        const auto [headerSize, headerBytes] = VarintOf(fields, 0);
        if (headerSize > payload->size() || headerSize < headerBytes) return std::nullopt;
        std::vector<std::uint64_t> types;
        for (std::size_t at = headerBytes; at < headerSize;) {
            const auto [type, length] = VarintOf(fields, at);
            types.push_back(type);
            at += length;
        }
        std::vector<Value> values;
        std::size_t at = headerSize;
        for (const std::uint64_t type : types) {
            static constexpr std::size_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            const std::size_t length = type >= 12 ? (type - 12) / 2 : type < 10 ? kIntegerBytes[type] : 0;
            if (at + length > payload->size() || type == 10 || type == 11) return std::nullopt;
            if (type >= 12) {
                values.emplace_back(payload->substr(at, length));
            } else if (type == 7) {
                std::uint64_t bits = 0;
                for (std::size_t i = 0; i < 8; ++i) bits = bits << 8 | ByteOf(fields, at + i);
                double number;
                std::memcpy(&number, &bits, sizeof number);
                values.emplace_back(static_cast<float>(number));
            } else if (type == 0) {
                values.emplace_back(std::string());
            } else {
                std::int64_t number = type == 8 ? 0 : type == 9 ? 1 : (ByteOf(fields, at) & 0x80 ? -1 : 0);
                for (std::size_t i = 0; i < length; ++i)
                    number =
                        static_cast<std::int64_t>(static_cast<std::uint64_t>(number) << 8 | ByteOf(fields, at + i));
                values.emplace_back(static_cast<int>(number));
            }
            at += length;
        }
        return values;
    }

    /// A sound file's cells share no byte, and the freed ones whose chains run into pages used again since are few:
    /// so the cells of a file give at most this many times its bytes between them, and those past it are not read.
    static constexpr std::size_t kMostReadings = 16;

    std::string bytes;
    std::size_t pageSize = 0, usable = 0, bestSize = 0;
    std::set<std::size_t> freed;
    /// Of the payloads read so far.
    mutable std::size_t taken = 0;
};

} // namespace

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = OpenDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, opened);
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

bool PreferenceDatabase::Error::CannotOpen() const {
    return code == SQLITE_CANTOPEN;
}

PreferenceDatabase::Tables PreferenceDatabase::Salvage(const std::filesystem::path& file, const NameOf& nameOf) {
    sqlite3* opened = nullptr;
    const int result = OpenDatabase(file, SQLITE_OPEN_READONLY, opened);
    std::unique_ptr<sqlite3, Closer> damaged(opened);
    if (result != SQLITE_OK) return {};
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Lets SQLite read a file that is shorter than its header says, as one cut off by a full disk is.
    sqlite3_exec(opened, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    std::set<std::string> names;
    const bool schemaRead = ReadUntilDamage(opened, kOurTables, names);
    Tables tables;
    // The game's tables that SQLite could not read whole, whose rows the pages may still hold.
    std::set<std::string> broken;
    for (const std::string& name : names) {
        bool whole = true;
        if (Table table = SalvageTable(opened, Quoted(name), whole); !table.values.empty())
            tables[TableKey(name)] = std::move(table);
        if (!whole) broken.insert(TableKey(name));
    }
    damaged.reset();
    if (schemaRead && broken.empty()) return tables;
    // Not beside a log of later writes, whose pages stand in for some of the file's: what the file's own pages hold
    // may have been deleted since.
    std::error_code error, noLog;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::uintmax_t logged = std::filesystem::file_size(file.string() + "-wal", noLog);
    if (error || size > kMostToReadByPage || (!noLog && logged > 0)) return tables;
    std::string bytes(size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    std::map<std::size_t, Table> trees;
    std::map<std::size_t, std::string> roots;
    PageReader(std::move(bytes)).Read(trees, roots);
    for (auto& [top, table] : trees) {
        // A tree that hangs from no table's first page was cut from its table by damage above it: it is the table
        // that holds what it holds, or the only one of the game's that could not be read whole.
        std::optional<std::string> name;
        if (const auto root = roots.find(top); root != roots.end())
            name = TableKey(root->second);
        else if (const std::optional<std::string> holder = nameOf ? nameOf(table) : std::nullopt)
            name = TableKey(*holder);
        else if (broken.size() == 1)
            name = *broken.begin();
        // Where SQLite reads which tables are the game's, only those it could not read whole are filled in.
        if (!name || (schemaRead && !broken.contains(*name))) continue;
        Table& into = tables[*name];
        for (auto& [key, value] : table.values) {
            const bool onFreedPages = table.freed.contains(key);
            const auto [held, added] = into.values.try_emplace(key, std::move(value));
            if (added) {
                into.changed.insert(key);
                into.loose.insert(key);
                if (onFreedPages) into.freed.insert(key);
            } else if (!onFreedPages && into.freed.erase(key) > 0) {
                held->second = std::move(value);
            } else if (!onFreedPages && into.loose.contains(key) && held->second != value) {
                into.doubtful.insert(key);
            }
        }
        if (into.values.empty()) tables.erase(*name);
    }
    return tables;
}

std::string PreferenceDatabase::Damage(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 && !error) return "it is empty";
    sqlite3* opened = nullptr;
    const int result = OpenDatabase(file, SQLITE_OPEN_READONLY, opened);
    std::unique_ptr<sqlite3, Closer> held(opened);
    try {
        Check(opened, result);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Statement names(opened, kOurTables);
        while (names.NextRow()) {
            Statement rows(opened, "SELECT key, value FROM " + Quoted(names.Text(0)));
            while (rows.NextRow()) {
            }
        }
        Statement check(opened, "PRAGMA quick_check(1)");
        if (check.NextRow() && check.Text(0) != "ok") return ReplaceAll(check.Text(0), "\n", " ");
    } catch (const Error& failure) {
        return failure.what();
    }
    return {};
}

void PreferenceDatabase::Execute(const std::string& sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

} // namespace engine
