#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every JSON text that comes from outside the program is read here: the content, the profile and the other states in
// the save, the remote settings, the publisher's replies and what it stores. Copying, comparing, writing and reading a
// value out of the library's values recurse once for each level of nesting, so a value nested some hundred thousand
// deep ends the program on its first copy; the bounds below make every value that this reader gives safe for all of
// them, and there is no other way into such a value from outside.

/// The most that a JSON text nests its arrays and objects: far beyond the few levels of the game's own, and well within
/// what reading, writing and comparing values can take.
inline constexpr int kMostJsonNesting = 100;
/// The most bytes of a JSON text, that of a language's texts or a table of gifts: far beyond the game's largest, and
/// nothing that the game writes into its save comes near it.
inline constexpr std::size_t kMostJsonBytes = 2 << 20;

/// The one JSON value that `text` holds, or nothing where it holds none, is larger than `kMostJsonBytes` or nests
/// deeper than `kMostJsonNesting`; `problem`, when given, then says why, as "line 2, column 112: the value is nested
/// more than 100 deep". `note` sees each value as it is read, as the library's parser callback does.
template <class Json>
std::optional<Json> ReadJson(std::string_view text, std::string* problem = nullptr,
                             typename Json::parser_callback_t note = nullptr);

/// "line 3, column 5: syntax error while parsing object - unexpected '}'" from what the library's reader threw. A byte
/// of what it quotes that is no UTF-8 is written as \xFF, so that the sentence can be shown.
std::string JsonSyntaxProblem(std::string_view readersMessage);

} // namespace engine
