#pragma once

// What a player can see of the scene tree, and reach in it.
//
// A query is a node's name or the tail of its path, as `Node::Path` writes it: "buttonRow/closeButton" is a
// closeButton whose parent is a buttonRow (nameless nodes between them do not count). With "#2" after a name, that
// name means the second such node that shows, in layout order.

#include "engine/Engine.h"

namespace drive {

/// Active and not transparent; and if it has a size, partly within the screen and all clipping ancestors.
bool IsShown(const Node& node);

/// The nodes that answer to a query and show, in layout order.
std::vector<Ref<Node>> ShownNodes(const std::string& query);
/// The one of those that a player would take it to mean: the last that is not covered. Fails if none shows.
Ref<Node> ShownNode(const std::string& query);
/// As that, but a node that is only transparent or out of view will do when none shows: one that has faded out is
/// still there to be checked.
Ref<Node> PresentNode(const std::string& query);
/// Why a query finds nothing that shows.
std::string ExplainAbsence(const std::string& query);

/// The middle of the part of a node that is in view.
Vec2 CentreOf(const Node& node);
/// A point at which the pointer reaches the node itself; nothing if it takes no taps or is covered.
std::optional<Vec2> ButtonPoint(const Node& node);
/// The same, but the tap may also land on a button inside the node or on the one that it is part of.
std::optional<Vec2> FindTapPoint(const Node& node);
/// As that, but fails, saying what is in the way, if there is no such point.
Vec2 TapPoint(const Node& node);

/// Every node that shows, in layout order.
std::vector<Ref<Node>> EverythingShown();

} // namespace drive
