#pragma once

#include "battle/board/rules/Board.h"

namespace BoardRules {

using Weights = OrderedMap<Enums::TileType, int>;

/// Draws by weight, and makes the drawn colour a little rarer.
Enums::TileType DrawColour(Weights& weights);

/// A piece comes down into the cell `to`: from a cell above it, or new from the sky.
struct Fall {
    std::optional<int> from;
    int to;

    bool operator==(const Fall&) const = default;
};

/// The falls that fill every gap, lowest first. With `obstaclesStay`, pieces fall past the destructible ones.
std::vector<Fall> Gravity(Board board, bool obstaclesStay);

/// Deals the moveable pieces anew over their cells until the board is playable, or a hundred tries have failed.
void Shuffle(Board& board, bool diagonals);

/// The last resort when dealing gives up: recolours ordinary pieces, and turns others into ordinary ones only if that
/// is not enough. Leaves a playable board as it is. `colours` holds two at least.
void MakePlayable(Board& board, const std::vector<Enums::TileType>& colours, bool diagonals);

} // namespace BoardRules
