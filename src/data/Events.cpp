/*
 * Makes the newest hub current and pairs each move's start with its finish through one static
 * flag, which Wake resets.
 */
#include "data/Events.h"

REGISTER_COMPONENT(Events);

void Events::Wake() {
    Instance = this;
    MoveInProgress = false;
}

void Events::BATTLE_START_MOVE() {
    if (MoveInProgress || !On_Move_Start.HasListeners()) return;
    MoveInProgress = true;
    On_Move_Start.Raise();
}

void Events::BATTLE_FINISH_MOVE() {
    if (!MoveInProgress || !On_Move_Finish.HasListeners()) return;
    // Lowered before raising, so a listener can already start the next move.
    MoveInProgress = false;
    On_Move_Finish.Raise();
}
