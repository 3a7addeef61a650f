#pragma once

#include "battle/board/rules/Board.h"

#include <string>

namespace BoardRules {

// A board in writing, for tests and tools: five words, the top row first. A piece is R, Y, B, P or G for its colour,
// H for a heart, @ for slime, # for a brick or . for none. After it, * makes it a power tile, = chained, ! exploding.

std::string ToText(const Board& board);
/// Throws std::invalid_argument for a text that is not a whole board.
Board FromText(std::string_view text);

} // namespace BoardRules
