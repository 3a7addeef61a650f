#include "Sight.h"

#include "Command.h"
#include "engine/ui/PaintOrder.h"

namespace drive {
namespace {

constexpr float kTransparent = 0.002f;
/// Where a node is tried, as shares of its box. The middle comes first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

Rect ScreenBox(const Node& node) {
    return node.ToScreen().Apply(node.collider.enabled ? PaintOrder::ColliderBox(node) : node.Box());
}

/// The part of the screen that the node's ancestors leave it.
Rect ViewOf(const Node& node) {
    Rect view = Screen::Bounds();
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        if (above->clips) view = view.Intersection(above->ToScreen().Apply(above->Box()));
    return view;
}

Rect VisibleBox(const Node& node) {
    const Rect box = ScreenBox(node);
    return box.IsEmpty() ? box : box.Intersection(ViewOf(node));
}

/// Adds the nodes of that name below `parent`, of which `all` may hold some already: its children, or with `anyDepth`
/// all its descendants. A nameless node is no step of a path, so the search always goes through it. With `activeOnly`
/// it passes over hidden subtrees, which are most of the tree; the waits search it every frame.
void Collect(const Node& parent, const std::string& name, bool anyDepth, bool activeOnly, std::vector<Ref<Node>>& all) {
    for (const auto& child : parent.OwnedChildren()) {
        if (activeOnly && !child->IsActiveInTree()) continue;
        if (child->name == name && std::find(all.begin(), all.end(), child.get()) == all.end())
            all.emplace_back(child.get());
        if (anyDepth || child->name.empty()) Collect(*child, name, anyDepth, activeOnly, all);
    }
}

void KeepShown(std::vector<Ref<Node>>& nodes) {
    std::erase_if(nodes, [](const Ref<Node>& node) { return !IsShown(*node); });
}

/// With `loosely`, each name may be any depth below the one before, as a hint for a query that finds nothing.
std::vector<Ref<Node>> Matches(const std::string& query, bool activeOnly, bool loosely = false) {
    std::vector<Ref<Node>> found{&Scenes::Root()};
    const std::vector<std::string> steps = Split(query, '/');
    for (size_t index = 0; index < steps.size(); ++index) {
        const std::vector<std::string> nameAndNumber = Split(steps[index], '#');
        // The tail may begin anywhere; below that, each name is the next one down.
        for (const Ref<Node>& parent : std::exchange(found, {}))
            Collect(*parent, nameAndNumber.front(), loosely || index == 0, activeOnly, found);
        if (nameAndNumber.size() == 1) continue;

        KeepShown(found);
        const int number = ToInteger(nameAndNumber.back());
        if (number < 1 || number > std::ssize(found)) return {};
        found = {found[number - 1]};
    }
    return found;
}

std::optional<Vec2> Probe(const Node& node, const std::function<bool(const Node& hit)>& accepts) {
    const Rect box = VisibleBox(node);
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            if (const Ref<Node> hit = Input::NodeAt(point); hit && accepts(*hit)) return point;
        }
    }
    return std::nullopt;
}

/// The nearest ancestor that takes the pointer, if the node is a mere part of it, like a button's caption. A node
/// that has listeners is a button of its own, also while its collider is off.
const Node* ButtonAround(const Node& node) {
    if (node.clicked.HasListeners() || node.pressed.HasListeners() || node.collider.enabled) return nullptr;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        if (above->collider.enabled || above->clicked.HasListeners()) return above.Get();
    return nullptr;
}

} // namespace

bool IsShown(const Node& node) {
    if (!node.IsActiveInTree() || node.ToScreen().Determinant() == 0) return false;
    if (node.EffectiveAlpha() < kTransparent && !(node.collider.enabled && node.collider.atAnyAlpha)) return false;
    return ScreenBox(node).IsEmpty() || !VisibleBox(node).IsEmpty();
}

std::vector<Ref<Node>> ShownNodes(const std::string& query) {
    std::vector<Ref<Node>> nodes = Matches(query, true);
    KeepShown(nodes);
    return nodes;
}

Ref<Node> ShownNode(const std::string& query) {
    const std::vector<Ref<Node>> nodes = ShownNodes(query);
    if (nodes.empty()) throw Failure(ExplainAbsence(query));
    if (nodes.size() == 1) return nodes.front();
    const auto reachable = std::find_if(nodes.rbegin(), nodes.rend(), [](auto& node) { return FindTapPoint(*node); });
    return reachable != nodes.rend() ? *reachable : nodes.back();
}

Ref<Node> PresentNode(const std::string& query) {
    if (!ShownNodes(query).empty()) return ShownNode(query);
    const std::vector<Ref<Node>> nodes = Matches(query, true);
    if (nodes.empty()) throw Failure(ExplainAbsence(query));
    return nodes.back();
}

/// The node's path from the last step that is named `first`.
std::string TailFrom(const Node& node, const std::string& first) {
    const std::vector<std::string> steps = Split(node.Path(), '/');
    const auto start = std::find(steps.rbegin(), steps.rend(), Split(first, '#').front());
    std::string tail;
    for (auto step = start == steps.rend() ? steps.begin() : std::prev(start.base()); step != steps.end(); ++step)
        tail += (tail.empty() ? "" : "/") + *step;
    return tail;
}

std::string ExplainAbsence(const std::string& query) {
    const std::vector<Ref<Node>> nodes = Matches(query, false);
    if (nodes.empty()) {
        std::vector<Ref<Node>> loose = Matches(query, true, true);
        KeepShown(loose);
        if (loose.empty() || query.find('/') == std::string::npos) return "there is no node " + query;
        return fmt::format("there is no node {}; did you mean {}?", query,
                           TailFrom(*loose.back(), query.substr(0, query.find('/'))));
    }
    const Node& node = *nodes.back();
    if (!node.IsActiveInTree()) return node.Path() + " is hidden";
    return node.Path() + (node.EffectiveAlpha() < kTransparent ? " is transparent" : " is out of view");
}

Vec2 CentreOf(const Node& node) {
    return VisibleBox(node).Centre();
}

std::optional<Vec2> ButtonPoint(const Node& node) {
    if (!node.collider.enabled || !IsShown(node)) return std::nullopt;
    return Probe(node, [&](const Node& hit) { return &hit == &node; });
}

std::optional<Vec2> FindTapPoint(const Node& node) {
    if (node.collider.enabled) return ButtonPoint(node);
    for (const Ref<Node>& inner : node.GetAll<Node>())
        if (const std::optional<Vec2> point = ButtonPoint(*inner)) return point;
    const Node* button = ButtonAround(node);
    return Probe(node, [&](const Node& hit) { return &hit == button; });
}

Vec2 TapPoint(const Node& node) {
    if (const std::optional<Vec2> point = FindTapPoint(node)) return *point;
    const Ref<Node> hit = Input::NodeAt(CentreOf(node));
    if (hit && node.collider.enabled) throw Failure(node.Path() + " is covered by " + hit->Path());
    throw Failure(node.Path() + " takes no taps" + (hit ? "; one there would land on " + hit->Path() : ""));
}

std::vector<Ref<Node>> EverythingShown() {
    std::vector<Ref<Node>> nodes = Scenes::Root().GetAll<Node>();
    KeepShown(nodes);
    return nodes;
}

} // namespace drive
