#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A character of a text, with the colour that markup gave it, if any.
struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 text as it stands. Damaged bytes become replacement characters.
std::vector<Letter> ParsePlain(std::string_view text);

/// Reads UTF-8 text in which [RRGGBB] and [RRGGBBAA] open a colour and [-] returns to the one before. Colours nest and
/// need not be closed; anything else in square brackets is text.
std::vector<Letter> ParseMarkup(std::string_view text);

/// The text as it is read on screen, without its colour tags.
std::string StripMarkup(std::string_view text);

/// Why the colour tags of a text do not pair up, "[-] closes no colour" or "the colour [ff8000] is never closed";
/// nothing when they do. Reading takes either, but a text that the game is given should say where its colours end.
std::optional<std::string> MarkupProblem(std::string_view text);

} // namespace engine
