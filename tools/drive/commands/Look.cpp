// What is on the screen.

#include "Command.h"
#include "Player.h"
#include "Sight.h"

namespace drive {
namespace {

/// A label may touch the screen's edge.
constexpr float kEdgeTolerance = 1;

// Finds labels, sprites and nodes among what the screen currently shows, then prints, checks or
// awaits them. A handler turns its query into a node through ShownNode, ShownNodes or PresentNode,
// reads a value from it and compares that with the remaining arguments, mostly as formatted text.
// A check that fails throws Failure, and a wait hands its condition and its explanation to
// RunUntil. The handlers keep no state between commands, and the table at the end ties them to
// their wording.
std::string OneLine(const Label& label) {
    return ReplaceAll(label.PlainText(), "\n", "\\n");
}

// Labels with empty text are dropped, so they are neither printed nor judged for fit.
std::vector<Ref<Label>> ShownLabels() {
    std::vector<Ref<Label>> labels;
    for (const Ref<Node>& node : EverythingShown())
        if (const Ref<Label> label = node.As<Label>(); label && !label->Text().empty()) labels.push_back(label);
    return labels;
}

/// The label that the query names, or the first that shows inside the node that it names.
Ref<Label> LabelAt(const std::string& query) {
    const Ref<Node> node = ShownNode(query);
    // The node may hold labels that do not show, so each is tested and the first to pass wins. To
    // reach a later one, the query has to name it more closely.
    for (const Ref<Label>& label : node->GetAll<Label>())
        if (IsShown(*label)) return label;
    throw Failure(node->Path() + " shows no label");
}

/// What scrolls is meant to run off the screen.
bool LeavesScreen(const Label& label) {
    // The climb starts at the parent and goes up to the root. One ancestor that clips or has moved
    // its content is enough to excuse the label.
    for (Ref<Node> above = label.Parent(); above; above = above->Parent())
        if (above->clips || above->contentOffset != Vec2()) return false;
    // The tolerance is added twice to the size because the box grows about its centre: a screen
    // 1000 wide gives 1002, from -501 to 501.
    const Rect allowed = Rect::Around({}, Screen::Bounds().Size() + Vec2(2, 2) * kEdgeTolerance);
    // The union equals the allowed box only if the label adds nothing to it, which means that the
    // label lies within.
    return allowed.Union(label.ToScreen().Apply(label.PrintedBox())) != allowed;
}

// Gives the first flaw found, or an empty string for a label that fits, which ExpectLabelsFit
// relies on. A label with two flaws reports just the earlier one in this order.
std::string FlawOf(const Label& label) {
    const TextLayout& printed = label.Printed();
    if (printed.lacksGlyph) return "lacks a glyph";
    if (printed.overflows) return "leaves its box";
    if (printed.illegible) return fmt::format("shrank to size {}", printed.fontSize);
    return LeavesScreen(label) ? "leaves the screen" : "";
}

void ExpectLabelsFit(const Arguments& a) {
    const Node& within = a.empty() ? Scenes::Root() : *ShownNode(a[0]);
    std::string flaws;
    // Flaws are gathered from all labels before anything is thrown, so that one run names them
    // all.
    for (const Ref<Label>& label : ShownLabels())
        if (const std::string flaw = FlawOf(*label); !flaw.empty() && label->IsWithin(within))
            flaws += fmt::format("\n  {} {}: {}", label->Path(), flaw, OneLine(*label));
    if (!flaws.empty()) throw Failure("not all do:" + flaws);
}

// A line break inside a label is printed as a backslash and an n, so each label keeps to one line
// of output.
void PrintLabels(const Arguments&) {
    for (const Ref<Label>& label : ShownLabels()) Print(label->Path() + '\t' + OneLine(*label));
}

void PrintButtons(const Arguments&) {
    for (const Ref<Node>& node : EverythingShown())
        if (ButtonPoint(*node)) Print(node->Path());
}

// Values are added only where they differ from the plain case: a zero size, a scale of 1 1 and an
// alpha of 1 are left out. A plain button might read: buyButton  at 0 -120  size 200 80  hit.
std::string Describe(const Node& node) {
    std::string line = node.name.empty() ? "-" : node.name;
    // A hidden node gets no further details, and PrintTree does not go below it either.
    if (!node.IsActive()) return line + " (hidden)";
    line += fmt::format("  at {:.0f} {:.0f}", node.ScreenPosition().x, node.ScreenPosition().y);
    if (node.Size() != Vec2()) line += fmt::format("  size {:.0f} {:.0f}", node.Width(), node.Height());
    if (node.scale != Vec2(1, 1)) line += fmt::format("  scale {:.2f} {:.2f}", node.scale.x, node.scale.y);
    if (node.Alpha() != 1) line += fmt::format("  alpha {:.2f}", node.Alpha());
    if (node.collider.enabled) line += "  hit";
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) line += "  image " + sprite->SpriteName();
    if (const Ref<Label> label = node.Get<Label>()) line += "  \"" + OneLine(*label) + '"';
    for (const Ref<Component>& component : node.Components()) {
        const Component& behaviour = *component;
        // Applied to a reference to a polymorphic object, typeid gives the type of the object
        // itself, so the derived behaviour is named and not Component.
        line += "  <" + TypeName(typeid(behaviour)) + '>';
    }
    return line;
}

// Goes depth first, with each level two spaces further in than its parent.
void PrintTree(const Node& node, int indent) {
    Print(std::string(indent, ' ') + Describe(node));
    if (!node.IsActive()) return;
    for (const auto& child : node.OwnedChildren()) PrintTree(*child, indent + 2);
}

// Asks for the list, where absence is merely an empty result, so it can serve as a condition that
// is tested again and again.
bool Shows(const std::string& query) {
    return !ShownNodes(query).empty();
}

void AwaitShown(const Arguments& a) {
    RunUntil([&] { return Shows(a[0]); }, [&] { return ExplainAbsence(a[0]); });
}

void AwaitGone(const Arguments& a) {
    // The explanation may call ShownNode because it is wanted only when the node still shows.
    RunUntil([&] { return !Shows(a[0]); }, [&] { return ShownNode(a[0])->Path() + " still shows"; });
}

void AwaitTappable(const Arguments& a) {
    // This runs every frame, so what stands in the way is worked out only once it is clear that the wait fails.
    const auto tappable = [&] {
        // One tappable node among all that match is enough, while the explanation below speaks of
        // the single node that ShownNode picks.
        return std::ranges::any_of(ShownNodes(a[0]),
                                   [](const Ref<Node>& node) { return FindTapPoint(*node).has_value(); });
    };
    const auto obstacle = [&] {
        try {
            // Called for the Failure it throws, whose text says what is in the way. ShownNode
            // stands inside the same try, so a node that does not show is explained likewise.
            TapPoint(*ShownNode(a[0]));
            return std::string("it can be tapped now");
        } catch (const Failure& failure) {
            // The text is copied into a string because the exception, and the characters that
            // what() points to, end with the handler.
            return std::string(failure.what());
        }
    };
    RunUntil(tappable, obstacle);
}

void ExpectGone(const Arguments& a) {
    if (Shows(a[0])) throw Failure(ShownNode(a[0])->Path() + " shows");
}

void ExpectLabel(const Arguments& a) {
    const Ref<Label> label = LabelAt(a[0]);
    // Line breaks are compared as they are, not in the escaped form that print labels gives.
    ExpectEqual(label->Path(), label->PlainText(), a[1]);
}

/// The seconds that a countdown such as 6:59, 2:59:58 or "Left 24855:03:14:07" ends with; of four fields, the first
/// is days.
std::optional<std::int64_t> CountdownSeconds(const std::string& text) {
    // Without a space, find_last_of returns npos, and adding 1 wraps to 0, so the whole text is
    // split. "Left 6:59" leaves "6:59".
    const std::vector<std::string> fields = Split(text.substr(text.find_last_of(' ') + 1), ':');
    if (fields.size() < 2 || fields.size() > 4) return std::nullopt;
    constexpr std::int64_t kUnits[] = {86400, 3600, 60, 1};
    std::int64_t seconds = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> value = ParseInt(fields[i]);
        if (!value || *value < 0) return std::nullopt;
        // Units are matched from the right: two fields start at kUnits[2], so 6:59 is 6 * 60 + 59
        // = 419. The 64-bit unit widens the product; 24855:03:14:07 comes to 2147483647, the
        // largest 32-bit int, and anything longer needs the room.
        seconds += *value * kUnits[4 - fields.size() + i];
    }
    return seconds;
}

void ExpectCountdown(const Arguments& a) {
    const Ref<Label> label = LabelAt(a[0]);
    const std::optional<std::int64_t> seconds = CountdownSeconds(label->PlainText());
    if (!seconds) throw Failure(fmt::format("{} reads {}, which is no countdown", label->Path(), OneLine(*label)));
    // Only the upper limit is checked, since the countdown goes on while frames run: 6:59 passes
    // against 420, and so does any smaller value.
    if (*seconds > ToNumber(a[1]))
        throw Failure(fmt::format("{} reads {}, more than {} seconds", label->Path(), OneLine(*label), a[1]));
}

void ExpectImage(const Arguments& a) {
    const Ref<Sprite> sprite = ShownNode(a[0])->Require<Sprite>();
    ExpectEqual(sprite->Path(), sprite->SpriteName(), a[1]);
}

// PresentNode is used so that a node can still be examined when it has faded out. Both sides are
// rounded to two places and compared as text, so 0.333 passes for 0.33 and "1" is read as 1.00.
void ExpectAlpha(const Arguments& a) {
    const Ref<Node> node = PresentNode(a[0]);
    ExpectEqual(node->Path() + "'s alpha", fmt::format("{:.2f}", node->Alpha()), fmt::format("{:.2f}", ToNumber(a[1])));
}

void ExpectScale(const Arguments& a) {
    const Ref<Node> node = PresentNode(a[0]);
    // Only x is compared; a different scale in y goes unnoticed.
    ExpectEqual(node->Path() + "'s scale", fmt::format("{:.2f}", node->scale.x), fmt::format("{:.2f}", ToNumber(a[1])));
}

// The colour's own alpha is not compared.
void ExpectTint(const Arguments& a) {
    const Ref<Node> node = PresentNode(a[0]);
    const Color tint = node->color;
    ExpectEqual(node->Path() + "'s tint", fmt::format("{:.2f} {:.2f} {:.2f}", tint.r, tint.g, tint.b),
                fmt::format("{:.2f} {:.2f} {:.2f}", ToNumber(a[1]), ToNumber(a[2]), ToNumber(a[3])));
}

// Both places are rounded to whole units first, so 119.6 passes for 120.
void ExpectAt(const Arguments& a) {
    const Ref<Node> node = ShownNode(a[0]);
    const Vec2 at = node->ScreenPosition();
    ExpectEqual(node->Path() + "'s place", fmt::format("{:.0f} {:.0f}", at.x, at.y),
                fmt::format("{:.0f} {:.0f}", ToNumber(a[1]), ToNumber(a[2])));
}

// Taking each box through its node's ToScreen puts boxes from different parents into the same
// coordinates, which the two checks below need.
Rect DrawnBox(const Node& node) {
    return node.ToScreen().Apply(node.Box());
}

std::string Spans(const Node& node, const Rect& box) {
    return fmt::format("{} spans {:.0f} {:.0f} to {:.0f} {:.0f}", node.Path(), box.min.x, box.min.y, box.max.x,
                       box.max.y);
}

void ExpectInside(const Arguments& a) {
    const Ref<Node> inner = ShownNode(a[0]), outer = ShownNode(a[1]);
    const Rect box = DrawnBox(*inner), room = DrawnBox(*outer);
    // A copy of the outer box, one unit larger on each side: if it spans -50 to 50, an edge at
    // 50.6 still passes. The message shows the box without this margin.
    const Rect allowed = Rect::Around(room.Centre(), room.Size() + Vec2(2, 2) * kEdgeTolerance);
    if (allowed.Union(box) != allowed)
        throw Failure(fmt::format("{}, outside {}", Spans(*inner, box), Spans(*outer, room)));
}

void ExpectApart(const Arguments& a) {
    const Ref<Node> one = ShownNode(a[0]), other = ShownNode(a[1]);
    const Rect box = DrawnBox(*one), room = DrawnBox(*other);
    // No tolerance is applied here, unlike in ExpectInside.
    if (box.Overlaps(room)) throw Failure(fmt::format("{}, over {}", Spans(*one, box), Spans(*other, room)));
}

// An argument in brackets may be missing, so those handlers test a.empty() before reading a[0].
// For "expect shown" the lookup is the whole check, and its result is dropped.
const CommandSet commands{
    {"shot FILE", Runs::InGame, [](const Arguments& a) { SaveShot(a[0]); }, "save the screen as a PNG file"},
    {"until shown NODE", Runs::InGame, AwaitShown, "run until the node shows"},
    {"until gone NODE", Runs::InGame, AwaitGone, "run until no such node shows"},
    {"until tappable NODE", Runs::InGame, AwaitTappable, "run until a tap would reach the node"},
    {"print labels", Runs::InGame, PrintLabels, "path, tab and text of each label that shows"},
    {"print buttons", Runs::InGame, PrintButtons, "the path of each node that a tap would reach"},
    {"print tree [NODE]", Runs::InGame,
     [](const Arguments& a) { PrintTree(a.empty() ? Scenes::Root() : *ShownNode(a[0]), 0); },
     "the nodes, with their places on the screen"},
    {"expect shown NODE", Runs::InGame, [](const Arguments& a) { ShownNode(a[0]); }, "the node shows"},
    {"expect gone NODE", Runs::InGame, ExpectGone, "no such node shows"},
    {"expect label NODE TEXT", Runs::InGame, ExpectLabel,
     "the label, or the first in the node, reads so without markup"},
    {"expect countdown NODE SECONDS", Runs::InGame, ExpectCountdown,
     "the label, or the first in the node, counts down from no more than so many seconds"},
    {"expect image NODE NAME", Runs::InGame, ExpectImage, "the sprite shows the picture of this name"},
    {"expect alpha NODE VALUE", Runs::InGame, ExpectAlpha,
     "the node's own alpha, to two places; it may have faded out"},
    {"expect scale NODE VALUE", Runs::InGame, ExpectScale,
     "the node's own scale across, to two places; it may have faded out"},
    {"expect tint NODE R G B", Runs::InGame, ExpectTint,
     "the node's own colour, each part to two places, 1 being full: a blink or a flash shows in it"},
    {"expect at NODE X Y", Runs::InGame, ExpectAt, "the node stands there, in units from the centre with y up"},
    {"expect inside NODE OUTER", Runs::InGame, ExpectInside, "the node's box lies within the other's, as drawn"},
    {"expect apart NODE OTHER", Runs::InGame, ExpectApart, "the two nodes' boxes, as drawn, do not overlap"},
    {"expect labels fit [NODE]", Runs::InGame, ExpectLabelsFit,
     "no label leaves its box or the screen, shrinks too far or lacks a glyph"},
};

} // namespace
} // namespace drive
