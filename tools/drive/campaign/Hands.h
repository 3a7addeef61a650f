#pragma once

// Touches that may come too early: each does nothing, and answers false, while its node is out of reach.

#include "engine/Engine.h"

namespace drive {

bool TryTap(const Ref<Node>& button);
/// The first of the nodes that answer to the query and can be reached.
bool TryTap(const std::string& query);
bool IsWithinReach(const std::string& query);

/// Turns the wheel over the list that holds `item`. True once the list rests with the item as near its middle as it
/// goes.
bool ScrollTo(const Node& item);
/// Drags downwards first, since a row that scrolls takes a sideways drag for itself.
void PullOut(Vec2 from, Vec2 to);
/// Drags a carousel on by one page: to the next for a positive `direction`.
void TurnPage(int direction);

} // namespace drive
