#pragma once

#include "campaign/Plans.h"

/// What the patient player has been through since the game was started.
namespace drive::Diary {

/// Call it when the results show. `lowestHealth` is the least share of its health that the team had. Prints a line.
void NoteBattle(float lowestHealth);
/// Booked to the campaign that it is meant to help, wherever it was taken.
void NoteLoot(bool forDark);

int Battles();
bool WasLastBattleWon();
/// The script starts on day 1.
int Day();

/// A Markdown table for each campaign, with a row for each chapter, and one for the arenas.
void PrintTables();

} // namespace drive::Diary
