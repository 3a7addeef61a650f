// The game's navigation state.

#include "Command.h"
#include "Player.h"
#include "app/StateManager.h"

namespace drive {
namespace {

std::string StateName() {
    return ToString(StateManager::ScreenState);
}

void AwaitState(const Arguments& a) {
    if (!ParseEnum<Enums::ScreenState>(a[0])) throw Failure("there is no such state");
    RunUntil([&] { return StateName() == a[0]; }, [] { return "the state is " + StateName(); });
}

const CommandSet commands{
    {"until state NAME", Runs::InGame, AwaitState, "run until the game is in this state"},
    {"print state", Runs::InGame, [](const Arguments&) { Print(StateName()); }, "the state's name"},
    {"expect state NAME", Runs::InGame, [](const Arguments& a) { ExpectEqual("the state", StateName(), a[0]); },
     "the game is in this state"},
};

} // namespace
} // namespace drive
