#include "Command.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace drive {
namespace {

std::vector<Command>& Registered() {
    static std::vector<Command> commands;
    return commands;
}

bool IsChoice(const std::string& term) {
    return term.find('|') != std::string::npos;
}

bool IsKeyword(const std::string& term) {
    return std::islower(static_cast<unsigned char>(term.front())) && !IsChoice(term);
}

/// The arguments among `words`, if they follow `usage`.
std::optional<Arguments> Fit(const std::string& usage, const std::vector<std::string>& words) {
    Arguments arguments;
    auto word = words.begin();
    for (std::string term : engine::Words(usage)) {
        const bool optional = term.starts_with('[');
        if (optional) term = term.substr(1, term.size() - 2);
        if (word == words.end()) return optional ? std::optional(arguments) : std::nullopt;

        const std::vector<std::string> choices = engine::Split(term, '|');
        if ((IsKeyword(term) || IsChoice(term)) && std::count(choices.begin(), choices.end(), *word) == 0)
            return std::nullopt;
        if (!IsKeyword(term)) arguments.push_back(*word);
        ++word;
    }
    return word == words.end() ? std::optional(arguments) : std::nullopt;
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// Takes a value off the front of `rest`, which starts with its opening quote. \n is a line's end and \xFF a byte of
/// that value, as a damaged file may hold; a backslash before any other character keeps just the character.
std::string TakeQuoted(std::string_view& rest) {
    std::string value;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return value;
        }
        const bool escape = rest[i] == '\\' && ++i < rest.size();
        if (escape && rest[i] == 'x' && i + 2 < rest.size() && IsHexDigit(rest[i + 1]) && IsHexDigit(rest[i + 2])) {
            value += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else if (i < rest.size()) {
            value += escape && rest[i] == 'n' ? '\n' : rest[i];
        }
    }
    throw Failure("a quote is not closed");
}

std::string TakeBare(std::string_view& rest) {
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest.remove_prefix(word.size());
    return word;
}

} // namespace

CommandSet::CommandSet(std::initializer_list<Command> commands) {
    Registered().insert(Registered().end(), commands);
}

Call Call::Match(const std::vector<std::string>& words) {
    std::vector<std::string> nearest;
    for (const Command& command : Registered()) {
        if (std::optional<Arguments> arguments = Fit(command.usage, words)) return {command, std::move(*arguments)};
        if (engine::Words(command.usage).front() == words.front()) nearest.push_back(command.usage);
    }
    if (nearest.empty()) throw Failure("no such command; --help lists them");
    throw Failure(fmt::format("usage: {}", fmt::join(nearest, "; ")));
}

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> words;
    for (line = engine::Trim(line); !line.empty() && line.front() != '#'; line = engine::Trim(line))
        words.push_back(line.front() == '"' ? TakeQuoted(line) : TakeBare(line));
    return words;
}

std::string DescribeCommands() {
    std::vector<std::string> lines;
    for (const Command& command : Registered())
        lines.push_back(fmt::format("  {:<34}  {}", command.usage, command.help));
    std::sort(lines.begin(), lines.end());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

int ToInteger(const std::string& argument) {
    if (const std::optional<int> value = engine::ParseInt(argument)) return *value;
    throw Failure(fmt::format("\"{}\" is not a whole number", argument));
}

float ToNumber(const std::string& argument) {
    if (const std::optional<float> value = engine::ParseFloat(argument)) return *value;
    throw Failure(fmt::format("\"{}\" is not a number", argument));
}

void ExpectEqual(const std::string& what, const std::string& actual, const std::string& expected) {
    if (actual != expected) throw Failure(fmt::format("{} is \"{}\", not \"{}\"", what, actual, expected));
}

void Print(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

} // namespace drive
