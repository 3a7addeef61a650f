/*
 * Plays as someone who looks in every eight hours: chores, the campaign, the arena, missing stars,
 * loot, and chores again. A visit fights only where energy, stars and the record of earlier
 * setbacks allow it, then the clock is moved on. The loop ends when the goal level has a star, or
 * fails after too many days without a new win. Spending follows the goal's campaign throughout,
 * while the arena is judged by the light team.
 */
#include "campaign/PatientPlayer.h"

#include "Command.h"
#include "Player.h"
#include "campaign/Diary.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "data/tables/ArenaDB.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

constexpr int kSecondsBetweenVisits = 8 * 3600;
constexpr int kDaysAtAWall = 14;
constexpr float kNoticeableGrowth = 1.04f;
constexpr float kWorthOfSpiceLoot = 150;
constexpr int kReplaysPerVisit = 2;
// After so many days a level is tried again with no better a team.
constexpr int kDaysBeforeRetry = 1;
constexpr int kDaysBeforeReplay = 5;

bool CanPayFor(const Place& place) {
    return UserProfile::Energy() >= place.Level().EnergyCost;
}

bool IsArenaFloorOpen() {
    if (!UserProfile::IsArenaPossible() || UserProfile::ArenaRemainingSecs() < 3600) return false;
    return UserProfile::IsArenaAffordable() && UserProfile::ArenaProgress() < std::ssize(ArenaDB::GetAllArenas());
}

} // namespace

bool PatientPlayer::Setback::IsWorthAnotherTry(int powerNow, int days) const {
    // After a try at power 1000 the level is worth another at 1040, or once `days` have passed,
    // whichever comes first.
    return powerNow >= power * kNoticeableGrowth || Diary::Day() >= day + days;
}

void PatientPlayer::PlayUntilWon(const Place& level) {
    goal = level;
    lastDayOfProgress = Diary::Day();
    if (goal.dark && !UserProfile::IsDarkModeUnlocked()) throw Failure("the dark campaign is still locked");
    for (Visit(); !IsGoalWon(); Visit()) {
        // Progress on day 3 allows tries up to and including day 17. The goal is not won here, so
        // there is a next level to name.
        if (Diary::Day() > lastDayOfProgress + kDaysAtAWall) throw Failure(NextLevel()->Name() + " is a wall");
        StayAway();
    }
}

bool PatientPlayer::IsGoalWon() const {
    // Going to the lobby first clears results and popups, so this question takes game time and
    // changes the screen.
    GoToLobby(goal.dark);
    return goal.Stars() > 0;
}

void PatientPlayer::Visit() {
    // Chores come first to strengthen the team for the fights, and again at the end to spend what
    // they brought in.
    DoChores();
    Advance();
    if (IsGoalWon()) return;
    ClimbArena();
    EarnStars();
    SpendEnergyOnLoot();
    DoChores();
}

void PatientPlayer::DoChores() {
    GoToLobby(goal.dark);
    TendStalls();
    OpenChests(goal.dark);
    TrainHeroes(goal.dark);
    GoToMarket(goal.dark);
    if (goal.dark) RaiseAmulets();
}

void PatientPlayer::Advance() {
    while (!IsGoalWon()) {
        const Place next = *NextLevel();
        if (!CanPayFor(next) || !HasStarsFor(next)) return;
        if (!setbacks[next].IsWorthAnotherTry(TeamPower(goal.dark), kDaysBeforeRetry)) return;
        if (PlayLevel(next)) lastDayOfProgress = Diary::Day();
        // Power is noted before the chores, so upgrades bought with the spoils can already count
        // as growth and allow another try in the same visit.
        setbacks[next] = {TeamPower(goal.dark), Diary::Day()};
        DoChores();
    }
}

void PatientPlayer::ClimbArena() {
    // A floor that is won leads straight to the next; a loss is noted and holds the climb back.
    while (IsArenaFloorOpen() && arenaSetback.IsWorthAnotherTry(TeamPower(false), kDaysBeforeReplay))
        if (!PlayArenaFloor()) arenaSetback = {TeamPower(false), Diary::Day()};
}

/// Only a level with three stars can be looted, and each chapter asks for a number of them.
void PatientPlayer::EarnStars() {
    GoToLobby(goal.dark);
    // Decided once, before any replay. When stars bar the way, the limit of two replays is lifted
    // and levels are retried after one day instead of five.
    const bool isHeldUp = !HasStarsFor(*NextLevel());
    int replays = 0;
    for (const Place& place : LevelsShortOfStars()) {
        if (!CanPayFor(place) || (replays == kReplaysPerVisit && !isHeldUp)) return;
        if (!setbacks[place].IsWorthAnotherTry(TeamPower(goal.dark), isHeldUp ? kDaysBeforeRetry : kDaysBeforeReplay))
            continue;
        PlayLevel(place);
        setbacks[place] = {TeamPower(goal.dark), Diary::Day()};
        ++replays;
    }
}

/// The dark team lives on what the stalls earn, and they on spices from the light campaign.
void PatientPlayer::SpendEnergyOnLoot() {
    const auto lootIn = [this](bool dark, float leastWorth) {
        GoToLobby(dark);
        // Asked again after each loot, as energy and drops have changed. `dark` chooses the lobby,
        // but the loot is picked for and booked to the goal's campaign.
        while (const std::optional<Place> place = BestLoot(goal.dark, leastWorth)) {
            Loot(*place);
            Diary::NoteLoot(goal.dark);
        }
    };
    // The dark campaign has first call on the energy, but only for loot worth at least 150; the
    // light one then takes whatever is left.
    if (goal.dark) lootIn(true, kWorthOfSpiceLoot);
    lootIn(false, 0);
}

void PatientPlayer::StayAway() {
    // The clock jumps while the app is paused, so the game meets the eight hours as a return from
    // the background.
    Application::SetPaused(true);
    Clock::Advance(kSecondsBetweenVisits);
    Application::SetPaused(false);
    RunSeconds(2);
}

} // namespace drive
