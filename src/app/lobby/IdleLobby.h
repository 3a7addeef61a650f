#pragma once

/// The main lobby shows with no popup, prompt, tutorial or logo over it: the moment to hand over what is owed.
bool IsLobbyIdle();
/// A prompt or the tutorial has the player's attention, so the lobby's corner buttons keep still.
bool IsPlayerOccupied();
