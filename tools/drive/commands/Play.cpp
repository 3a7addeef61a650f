// What a player does, and the passing of time.

#include "Command.h"
#include "Player.h"
#include "Sight.h"

namespace drive {
namespace {

// Turns commands into pointer, wheel, text and key input, and moves the game's time on. A target
// is given as coordinates, read in pairs by PointFrom, or as a node that is resolved to a point at
// once. Input is fed first and a frame is run after it, so that the game has seen it before the
// next command. The pointer's state lasts between commands: hold, move and lift together make one
// gesture.
Vec2 PointFrom(const Arguments& a, int first) {
    return {ToNumber(a[first]), ToNumber(a[first + 1])};
}

void MoveClock(const Arguments& a) {
    // A float would lose seconds of a jump of years.
    const std::optional<int> whole = ParseInt(a[0]);
    // Whole numbers go straight to double; a float is exact only up to 16777216, about 194 days of
    // seconds. Text that is no int, such as 0.5, takes the other way.
    Clock::Advance(whole ? static_cast<double>(*whole) : ToNumber(a[0]));
}

void DragBetweenNodes(const Arguments& a) {
    // The start must be open to a tap, but the end is simply the other node's centre, covered or
    // not.
    Drag(TapPoint(*ShownNode(a[0])), CentreOf(*ShownNode(a[1])));
}

void DragNodeBy(const Arguments& a) {
    const Vec2 from = CentreOf(*ShownNode(a[0]));
    Drag(from, from + PointFrom(a, 1));
}

// No release is fed, so the pointer stays down until a later lift.
void Hold(const Arguments& a) {
    Input::FeedPress(PointFrom(a, 0));
    RunFrames(1);
}

void Move(const Arguments& a) {
    Input::FeedMove(PointFrom(a, 0));
    RunFrames(1);
}

void Lift(const Arguments& a) {
    // The move comes first so that the game sees the pointer arrive at the point where it is
    // released.
    Input::FeedMove(PointFrom(a, 0));
    Input::FeedRelease(PointFrom(a, 0));
    RunFrames(1);
}

void TurnWheel(const Arguments& a) {
    // The wheel has no place of its own, so the pointer is first put over the node.
    Input::FeedMove(CentreOf(*ShownNode(a[0])));
    Input::FeedWheel(ToNumber(a[1]));
    RunFrames(1);
}

void Type(const Arguments& a) {
    Input::FeedText(a[0]);
    RunFrames(1);
}

void PressNamedKey(const Arguments& a) {
    PressKey(a[0] == "enter" ? Input::Key::Enter : Input::Key::Backspace);
}

void PressShortcut(const Arguments& a) {
    // All keys go down before the first frame and come up before the second, so they are held
    // together for one frame. "Left Shift+X" splits into "Left Shift" and "X".
    for (const bool down : {true, false}) {
        for (const std::string& key : Split(a[0], '+')) Input::FeedKey(key, down);
        RunFrames(1);
    }
}

// The forms of tap and drag differ in their number of arguments: one or two for tap, and two,
// three or four for drag.
const CommandSet commands{
    {"wait SECONDS", Runs::InGame, [](const Arguments& a) { RunSeconds(ToNumber(a[0])); }, "run frames"},
    {"clock SECONDS", Runs::Anywhere, MoveClock, "move the wall clock, either way"},
    {"tap NODE", Runs::InGame, [](const Arguments& a) { Tap(TapPoint(*ShownNode(a[0]))); },
     "tap a node; fails if it is covered"},
    {"tap X Y", Runs::InGame, [](const Arguments& a) { Tap(PointFrom(a, 0)); },
     "tap a point, in units from the centre with y up"},
    {"drag FROM TO", Runs::InGame, DragBetweenNodes, "drag one node onto another"},
    {"drag NODE DX DY", Runs::InGame, DragNodeBy, "drag from a node's middle by so much"},
    {"drag X1 Y1 X2 Y2", Runs::InGame, [](const Arguments& a) { Drag(PointFrom(a, 0), PointFrom(a, 2)); },
     "drag between two points"},
    {"hold X Y", Runs::InGame, Hold, "put the pointer down there, and keep it down"},
    {"move X Y", Runs::InGame, Move, "move the pointer there, down or not"},
    {"lift X Y", Runs::InGame, Lift, "move the pointer there and lift it, within one frame"},
    {"wheel NODE NOTCHES", Runs::InGame, TurnWheel, "turn the mouse wheel over a node"},
    {"type TEXT", Runs::InGame, Type, "type into the field that was tapped"},
    {"key enter|backspace", Runs::InGame, PressNamedKey, "press a key"},
    {"shortcut KEYS", Runs::InGame, PressShortcut, "press keys together, for --editor: \"Left Shift+X\""},
    {"back", Runs::InGame, [](const Arguments&) { PressKey(Input::Key::Back); }, "press the back key"},
    {"pause", Runs::InGame, [](const Arguments&) { Application::SetPaused(true); }, "minimise the window"},
    {"resume", Runs::InGame, [](const Arguments&) { Application::SetPaused(false); }, "restore it"},
    {"close", Runs::InGame, [](const Arguments&) { Application::Quit(); },
     "press the window's close button and run no frame; the game closes in a later one"},
};

} // namespace
} // namespace drive
