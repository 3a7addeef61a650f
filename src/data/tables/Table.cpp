#include "data/tables/Table.h"

namespace {

/// Takes the first line off `text`. Lines end with LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text) {
    const auto end = std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    const std::string_view line(text.begin(), end);
    text.remove_prefix(line.size());
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}

} // namespace

TableRow::CellError::CellError(int cell, std::string_view problem)
    : std::runtime_error(fmt::format("cell {}: {}", cell, problem)) {}

TableRow::TableRow(std::string_view text, int line) : line(line) {
    cells.reserve(std::count(text.begin(), text.end(), ',') + 1);
    for (size_t comma; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1))
        cells.push_back(text.substr(0, comma));
    cells.push_back(text);
}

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

std::vector<int> TableRow::Steps(int cell) const {
    std::vector<int> amounts;
    if (Text(cell).empty()) return amounts;
    for (const std::string& part : Split(Text(cell), '-')) {
        if (part.empty()) continue;
        const std::optional<int> amount = ParseInt(part);
        if (!amount) throw CellError(cell, fmt::format("'{}' is not a list of amounts", Text(cell)));
        if (*amount > kMostOfANeed) throw CellError(cell, fmt::format("{} is more than {}", *amount, kMostOfANeed));
        amounts.push_back(*amount);
    }
    return amounts;
}

Table::Table(std::string resourcePath, int headerLines)
    : path(std::move(resourcePath)), file(Resources::FileOf(path, kExtension).string()),
      text(Resources::ReadText(path, kExtension)) {
    if (!text && StrictContent::IsOn()) throw ContentError(File() + " is missing");
    if (!text) return;
    std::string_view rest = *text;
    for (; !rest.empty(); ++endLine) {
        const std::string_view content = TakeLine(rest);
        if (endLine > headerLines) rows.emplace_back(content, endLine);
    }
}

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
