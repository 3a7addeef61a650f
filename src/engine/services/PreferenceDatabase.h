#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The SQLite file behind `Preferences`: any number of key-value tables, read whole and written in one transaction.
class PreferenceDatabase {
public:
    using Value = std::variant<int, float, std::string>;

    struct Table {
        std::map<std::string, Value, std::less<>> values;
        /// Keys set or deleted since they were last written.
        std::set<std::string, std::less<>> changed;
        /// Keys that a salvage read from the file's pages, where the database itself does not reach them.
        std::set<std::string, std::less<>> loose;
        /// Those of them whose pages gave two values: one of the pages is one that the database has freed, of an
        /// earlier state, and nothing tells which.
        std::set<std::string, std::less<>> doubtful;
        /// Those of them read only from pages that the database has freed: of an earlier state, or of a table that is
        /// gone.
        std::set<std::string, std::less<>> freed;
    };
    using Tables = std::map<std::string, Table, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool unreadable, int code)
            : std::runtime_error(message), unreadable(unreadable), code(code) {}
        /// The file itself is at fault, not the disk that it is on.
        bool unreadable;
        /// SQLite's primary result code.
        int code;

        bool DiskIsFull() const;
        /// A file of the database could not be opened or made.
        bool CannotOpen() const;
    };

    /// Every operation throws `Error`.
    explicit PreferenceDatabase(const std::filesystem::path& file);
    Tables Read();
    /// Names a table by what it holds, when the file has lost the name.
    using NameOf = std::function<std::optional<std::string>(const Table&)>;
    /// What can still be read out of a damaged file, every entry marked as changed; never throws, never writes. A
    /// table whose rows lie whole on the file's pages though SQLite cannot reach them, as when the first page is lost,
    /// is read from the pages, under the name that `nameOf` gives it where the file has lost its name.
    static Tables Salvage(const std::filesystem::path& file, const NameOf& nameOf = nullptr);
    /// Why the file cannot be read whole, or nothing when it can; never writes.
    static std::string Damage(const std::filesystem::path& file);
    void WriteChanges(const Tables& tables);
    /// Writes a compact copy of the whole file to `copy`, which is replaced only once the copy is complete, and only if
    /// `accept` takes what the copy holds. False when it does not.
    bool CopyTo(const std::filesystem::path& copy, const std::function<bool(const Tables&)>& accept);
    /// Folds the log into the file, so that the file alone holds everything and the log is left empty.
    void Checkpoint();
    /// Closing will leave the log as it is, as it does until the file has been read, so that a file that is damaged
    /// for want of what the game needs in it is left as it was found.
    void KeepLogOnClose();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    Table ReadTable(const std::string& name);
    void WriteTable(const std::string& name, const Table& table);
    void Execute(const std::string& sql);

    std::unique_ptr<sqlite3, Closer> connection;
};

} // namespace engine
