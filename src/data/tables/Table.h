#pragma once

#include "engine/Engine.h"
#include "engine/services/ContentError.h"
#include "engine/services/ContentNames.h"

#include <limits>
#include <stdexcept>

/// One line of a table, cut at its commas. It points into the text that it was made from.
/// A cell that is missing or cannot be read as asked throws CellError.
class TableRow {
public:
    struct CellError : std::runtime_error {
        CellError(int cell, std::string_view problem);
    };

    TableRow(std::string_view text, int line);

    int Line() const { return line; }
    int CellCount() const { return static_cast<int>(cells.size()); }

    /// Empty for a cell that the row lacks.
    std::string_view TextOrEmpty(int cell) const { return cell < CellCount() ? cells[cell] : ""; }
    std::string_view Text(int cell) const;
    /// Every number of a table has both bounds, so that what play makes of it, in sums and products with the most
    /// stars, levels and multipliers that it can meet, stays in the range of an int.
    int Int(int cell, int min, int max) const;
    /// Of an item that one upgrade step needs: more than a player could ever gather.
    static constexpr int kMostOfANeed = 10'000;
    /// "0-2-5": an amount for each upgrade step, each up to kMostOfANeed, and at most `mostSteps` of them, the steps
    /// of a hero's evolutions or a stall's upgrades. Every step has its amount: "0--2" and "-" are refused.
    std::vector<int> Steps(int cell, int mostSteps) const;

    /// One of `words`, as written: a cell that names one of a few things, or is empty where "" is among them.
    std::string_view OneOf(int cell, std::initializer_list<std::string_view> words) const;

    /// A member by name or by number.
    template <NamedEnum E>
    E Enum(int cell) const {
        const std::optional<E> value = ParseEnum<E>(Trim(Text(cell)));
        if (!value || !HasName(*value)) throw CellError(cell, fmt::format("'{}' names nothing", Text(cell)));
        return *value;
    }

    /// A member from `first` to `last`, by name or by number.
    template <NamedEnum E>
    E Enum(int cell, E first, E last) const {
        const E value = Enum<E>(cell);
        if (value < first || value > last)
            throw CellError(cell,
                            fmt::format("'{}' is not one of {} to {}", Text(cell), ToString(first), ToString(last)));
        return value;
    }

private:
    std::vector<std::string_view> cells;
    int line;
};

/// A comma-separated resource, without quoting, whose rows the remote settings can replace one by one.
/// Under `StrictContent`, a missing file and a row of the file that cannot be read throw a ContentError.
class Table {
public:
    Table(std::string path, int headerLines);
    Table(const Table&) = delete;

    bool IsMissing() const { return !text; }
    /// The lines after the header, empty ones included.
    const std::vector<TableRow>& Rows() const { return rows; }
    /// Where a row that the table lacks would go: the line after its last.
    int EndLine() const { return endLine; }

    /// A fault of the rows as a whole, found at `line`: a missing row, or one that the others make wrong. Under
    /// `StrictContent` a ContentError, else a line in the log.
    void Refuse(int line, std::string_view problem) const;

    /// What `parse` makes of the row; nothing, and a line in the log, if it throws CellError.
    template <class Parse>
    auto Read(const TableRow& row, Parse parse) const -> std::optional<decltype(parse(row))> {
        try {
            return parse(row);
        } catch (const TableRow::CellError& error) {
            if (StrictContent::IsOn())
                throw ContentError(fmt::format("{}, line {}, {}", File(), row.Line(), error.what()));
            NoteFault(fmt::format("{}, line {}, {}", path, row.Line(), error.what()));
            Log::Error(fmt::format("{}, line {}, {}; the row is skipped", path, row.Line(), error.what()));
            return std::nullopt;
        }
    }

    /// The same, but a sound remote row under `key` goes first if it has as many cells and the same `keyCell`. A
    /// remote row that is left out is logged with why.
    template <class Parse>
    auto Read(const TableRow& row, std::string_view key, int keyCell, Parse parse) const {
        if (const std::optional<std::string> remoteText = RemoteText(row, key, keyCell)) {
            try {
                return std::optional(parse(TableRow(*remoteText, row.Line())));
            } catch (const TableRow::CellError& error) {
                LeaveOutRemoteRow(row, key, error.what());
            }
        }
        return Read(row, parse);
    }

    /// Under `StrictContent`, a picture, an animation's frames or a text that the game makes of a cell, for the
    /// start-up to look up once it has read everything. Play's own functions make the names, so they cannot differ.
    void NotePicture(const TableRow& row, int cell, std::string name) const;
    void NoteFrames(const TableRow& row, int cell, std::string prefix) const;
    void NoteText(const TableRow& row, int cell, std::string key) const;

    /// The faults logged so far, outside `StrictContent`, and the first of them, which the log names.
    static int Faults() { return faults; }
    static const std::string& FirstFault() { return firstFault; }
    /// Rows sound each alone can still leave the tables at odds with each other; then the files' rows are read.
    static void LeaveOutRemoteRows() { remoteRows = false; }

private:
    static constexpr std::string_view kExtension = ".csv";

    static void NoteFault(const std::string& fault);
    /// The remote row under `key`, if there is one of the file row's shape; nothing, and a line in the log if it is
    /// given but of another shape.
    std::optional<std::string> RemoteText(const TableRow& row, std::string_view key, int keyCell) const;
    void LeaveOutRemoteRow(const TableRow& row, std::string_view key, std::string_view why) const;

    static inline bool remoteRows = true;
    static inline int faults = 0;
    static inline std::string firstFault;

    const std::string& File() const { return file; }
    std::string PlaceOf(const TableRow& row, int cell) const {
        return fmt::format("{}, line {}, cell {}", File(), row.Line(), cell);
    }

    std::string path;
    std::string file; ///< Where it is, or would be, for messages.
    std::optional<std::string> text;
    std::vector<TableRow> rows;
    int endLine = 1;
};
