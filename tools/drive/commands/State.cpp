// The game's navigation state.

#include "Command.h"
#include "Player.h"
#include "Sight.h"
#include "app/StateManager.h"

namespace drive {
namespace {

// The one text form of the state, shared by the wait, the print and the expectation, so a script's
// name must match it exactly.
std::string StateName() {
    return ToString(StateManager::ScreenState);
}

void AwaitState(const Arguments& a) {
    // A misspelt name would never equal StateName(), so it is turned away before the wait begins.
    if (!ParseEnum<Enums::ScreenState>(a[0])) throw Failure("there is no such state");
    RunUntil([&] { return StateName() == a[0]; }, [] { return "the state is " + StateName(); });
}

/// Back to the lobby, declining on the way a question that holds it back, as the rating does when its answer is lost.
void AwaitLobby(const Arguments&) {
    // Kept outside the condition, which is called again and again, so that at most one tap is
    // sent.
    bool declined = false;
    RunUntil(
        [&] {
            // Only a question shown during Loading is declined. While no button gives a point,
            // `declined` stays false and the next check looks again.
            if (!declined && StateManager::ScreenState == Enums::ScreenState::Loading)
                for (const Ref<Node>& button : ShownNodes("ConfirmationPopup/fader/top/rows/buttonRow/cancelButton"))
                    if (const std::optional<Vec2> point = ButtonPoint(*button)) {
                        Tap(*point);
                        declined = true;
                        break;
                    }
            // The tap alone does not end the wait; reaching the lobby does, with or without a
            // question.
            return StateManager::ScreenState == Enums::ScreenState::MainLobby;
        },
        [] { return "the state is " + StateName(); });
}

const CommandSet commands{
    {"until state NAME", Runs::InGame, AwaitState, "run until the game is in this state"},
    {"until lobby", Runs::InGame, AwaitLobby, "run until the main lobby, declining a question that holds it back"},
    {"print state", Runs::InGame, [](const Arguments&) { Print(StateName()); }, "the state's name"},
    {"expect state NAME", Runs::InGame, [](const Arguments& a) { ExpectEqual("the state", StateName(), a[0]); },
     "the game is in this state"},
};

} // namespace
} // namespace drive
