/*
 * Cuts a CSV resource into rows and cells that are views into the one text the Table holds, and
 * turns cells into checked values. The cell readers throw CellError, which Table::Read catches to
 * add the line, while faults of the table as a whole go through Refuse. Under StrictContent a
 * fault in the file ends in a ContentError; otherwise it is counted, logged and passed over. A
 * remote row is parsed ahead of the file's only once RemoteText finds that it has the same shape.
 */
#include "data/tables/Table.h"

#include <cctype>
#include <fmt/ranges.h>

namespace {

/// Takes the first line off `text`. Lines end with LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text) {
    const auto end = std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    const std::string_view line(text.begin(), end);
    text.remove_prefix(line.size());
    // CR LF goes as one break; taken as two, it would add a blank line after each row and throw
    // off the line numbers.
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}

} // namespace

TableRow::CellError::CellError(int cell, std::string_view problem)
    : std::runtime_error(fmt::format("cell {}: {}", cell, problem)) {}

// A row has one cell more than it has commas, so even a blank line has one empty cell. "3,,boss"
// gives "3", "" and "boss"; nothing is trimmed.
TableRow::TableRow(std::string_view text, int line) : line(line) {
    cells.reserve(std::count(text.begin(), text.end(), ',') + 1);
    for (size_t comma; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1))
        cells.push_back(text.substr(0, comma));
    cells.push_back(text);
}

// A cell that is there but blank comes back empty; only one past the row's end throws.
std::string_view TableRow::Text(int cell) const {
    if (cell >= CellCount()) throw CellError(cell, "missing");
    return cells[cell];
}

int TableRow::Int(int cell, int min, int max) const {
    const std::optional<int> value = ParseInt(Text(cell));
    if (!value) throw CellError(cell, fmt::format("'{}' is not an integer", Text(cell)));
    if (*value < min) throw CellError(cell, fmt::format("{} is less than {}", *value, min));
    if (*value > max) throw CellError(cell, fmt::format("{} is more than {}", *value, max));
    return *value;
}

std::string_view TableRow::OneOf(int cell, std::initializer_list<std::string_view> words) const {
    // A row that stops short of this cell reads as blank, so it passes wherever "" is among
    // `words`.
    const std::string_view text = TextOrEmpty(cell);
    if (std::ranges::find(words, text) != words.end()) return text;
    std::vector<std::string> named;
    for (const std::string_view word : words) named.push_back(word.empty() ? "empty" : fmt::format("'{}'", word));
    const std::string last = named.back();
    named.pop_back();
    throw CellError(cell, fmt::format("'{}' is not {}{}{}", Abridged(text), fmt::join(named, ", "),
                                      named.empty() ? "" : " or ", last));
}

std::vector<int> TableRow::Steps(int cell, int mostSteps) const {
    std::vector<int> amounts;
    const std::string_view text = Text(cell);
    if (text.empty()) return amounts;
    for (const std::string& part : Split(text, '-')) {
        const std::optional<int> amount = ParseInt(part);
        // The first character must be a digit, so a sign or a space in front is refused whatever
        // ParseInt makes of it. The cast is needed because isdigit is undefined for a negative
        // char.
        if (!amount || part.empty() || !std::isdigit(static_cast<unsigned char>(part.front())))
            throw CellError(cell, fmt::format("'{}' is not a list of amounts, as 0-2-5", Abridged(text)));
        if (*amount > kMostOfANeed) throw CellError(cell, fmt::format("{} is more than {}", *amount, kMostOfANeed));
        amounts.push_back(*amount);
    }
    if (std::ssize(amounts) > mostSteps)
        throw CellError(cell,
                        fmt::format("'{}' has {} steps, more than {}", Abridged(text), amounts.size(), mostSteps));
    return amounts;
}

// `file` and `text` are made from the member `path`, so `path` must stay declared before them.
Table::Table(std::string resourcePath, int headerLines)
    : path(std::move(resourcePath)), file(Resources::FileOf(path, kExtension).string()),
      text(Resources::ReadText(path, kExtension)) {
    if (!text && StrictContent::IsOn()) throw ContentError(Resources::Unreadable(path, kExtension));
    if (!text) return;
    std::string_view rest = *text;
    // With three header lines and five lines in all, the rows get numbers 4 and 5, and endLine
    // stops at 6.
    for (; !rest.empty(); ++endLine) {
        const std::string_view content = TakeLine(rest);
        if (endLine > headerLines) rows.emplace_back(content, endLine);
    }
    const auto holdsNothing = [](const TableRow& row) {
        return Trim(row.TextOrEmpty(0)).empty() && row.CellCount() == 1;
    };
    // all_of also holds for no rows, so a header alone is refused like a header with only blank
    // lines after it. A line of bare commas has several cells and counts as a row.
    if (StrictContent::IsOn() && std::ranges::all_of(rows, holdsNothing))
        throw ContentError(fmt::format("{}, line {}: the table has no rows after its header", File(), endLine));
}

// Returns when StrictContent is off, so callers must be able to go on after it.
void Table::Refuse(int line, std::string_view problem) const {
    if (StrictContent::IsOn()) throw ContentError(fmt::format("{}, line {}: {}", File(), line, problem));
    NoteFault(fmt::format("{}, line {}: {}", path, line, problem));
    Log::Error(fmt::format("{}, line {}: {}", path, line, problem));
}

void Table::NotePicture(const TableRow& row, int cell, std::string name) const {
    if (StrictContent::IsOn()) ContentNames::Picture(std::move(name), PlaceOf(row, cell));
}

void Table::NoteFrames(const TableRow& row, int cell, std::string prefix) const {
    if (StrictContent::IsOn()) ContentNames::Frames(std::move(prefix), PlaceOf(row, cell));
}

void Table::NoteText(const TableRow& row, int cell, std::string key) const {
    if (StrictContent::IsOn()) ContentNames::Text(std::move(key), PlaceOf(row, cell));
}

void Table::NoteFault(const std::string& fault) {
    if (faults++ == 0) firstFault = fault;
}

std::optional<std::string> Table::RemoteText(const TableRow& row, std::string_view key, int keyCell) const {
    // These two cases pass without a log line; each refusal below leaves one.
    if (!remoteRows || !RemoteSettings::HasKey(key)) return std::nullopt;
    std::optional<std::string> text = RemoteSettings::GetText(key);
    if (!text) {
        LeaveOutRemoteRow(row, key, fmt::format("{} is not a row", RemoteSettings::Written(key)));
        return std::nullopt;
    }
    if (text->empty()) {
        LeaveOutRemoteRow(row, key, "the row is empty");
        return std::nullopt;
    }
    const TableRow remote(*text, row.Line());
    if (remote.CellCount() != row.CellCount()) {
        LeaveOutRemoteRow(
            row, key, fmt::format("the row has {} cells where the file's has {}", remote.CellCount(), row.CellCount()));
        return std::nullopt;
    }
    // In a wave table this cell is the level's number, which decides the grouping, so a remote row
    // cannot move its level.
    if (remote.TextOrEmpty(keyCell) != row.TextOrEmpty(keyCell)) {
        LeaveOutRemoteRow(row, key,
                          fmt::format("cell {} is '{}' where the file's is '{}'", keyCell, remote.TextOrEmpty(keyCell),
                                      row.TextOrEmpty(keyCell)));
        return std::nullopt;
    }
    return text;
}

// Reached for a row of the wrong shape and, from Read, for one whose cells `parse` rejects. Read
// then parses the file's row instead.
void Table::LeaveOutRemoteRow(const TableRow& row, std::string_view key, std::string_view why) const {
    RemoteSettings::Refuse(key, fmt::format("{}, and line {} of {} is kept", why, row.Line(), path));
}
