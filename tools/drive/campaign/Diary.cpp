/*
 * Books every battle and loot under the light campaign, the dark one or the arenas, and prints a
 * line for each battle and tables on request. The last entry of a book is the open one: results
 * gather there until a boss falls for the first time, when `Close` stamps it with the day and the
 * player's strength and appends an empty one. The books are variables of this file and last as
 * long as the process.
 */
#include "campaign/Diary.h"

#include "Command.h"
#include "Options.h"
#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/LevelDB.h"
#include "profile/UserProfile.h"

#include <set>

namespace drive::Diary {
namespace {

constexpr int kSecondsPerDay = 24 * 3600;

/// The way through one chapter, or one arena.
struct Entry {
    // Empty while the entry is still open; `PrintTable` leaves such an entry out.
    std::string name;
    /// By level, the battles up to and including its first win.
    OrderedMap<int, int> attempts;
    // Sums the turns of first wins; lost battles and replays add nothing.
    int turnsToWin = 0;
    int replays = 0;
    int loots = 0;
    // As they were when the boss fell.
    int day = 0;
    int playerLevel = 0;
    int heroLevel = 0;
    int power = 0;
};

struct Book {
    std::string title;
    // Starts with one open entry, so that `back()` is valid before any boss has fallen.
    std::vector<Entry> entries{1};
    std::set<int> levelsWon;
};

Book light{"Light campaign"}, dark{"Dark campaign"}, arenas{"Arenas"};
int battles = 0;
bool lastWon = false;

int MeanHeroLevel(bool isDark) {
    int levels = 0, heroes = 0;
    for (const HeroPtr& hero : Team(isDark)) {
        if (hero->IsWhisp()) continue;
        levels += hero->Level;
        ++heroes;
    }
    // Levels 3, 4 and 4 give 11 / 3, about 3.67, before rounding. The `max` turns a team with no
    // countable hero into 0 instead of a division by zero.
    return RoundToInt(1.0f * levels / std::max(1, heroes));
}

void Close(Book& book, std::string name) {
    Entry& entry = book.entries.back();
    entry.name = std::move(name);
    entry.day = Day();
    entry.playerLevel = UserProfile::XPLevel();
    // The address tells which book this is; the arenas are measured by the light team.
    entry.heroLevel = MeanHeroLevel(&book == &dark);
    entry.power = TeamPower(&book == &dark);
    book.entries.emplace_back();
}

void PrintTable(const Book& book) {
    // With nothing but the open entry no boss has fallen yet, and there is no row to print.
    if (book.entries.size() == 1) return;
    Print(fmt::format("### {}\n", book.title));
    Print(
        "| | levels | won on day | attempts | most for one level | turns to win | replays | quick loots | player level "
        "| hero level | team power |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|");
    for (const Entry& entry : book.entries) {
        if (entry.name.empty()) continue;
        // A closed entry has at least its boss level among its attempts, so the average of turns
        // below never divides by zero.
        int attempts = 0, most = 0;
        for (const auto& [level, count] : entry.attempts) attempts += count, most = std::max(most, count);
        Print(fmt::format("| {} | {} | {} | {} | {} | {:.1f} | {} | {} | {} | {} | {} |", entry.name,
                          entry.attempts.size(), entry.day, attempts, most,
                          1.0f * entry.turnsToWin / entry.attempts.size(), entry.replays, entry.loots,
                          entry.playerLevel, entry.heroLevel, entry.power));
    }
    Print("");
}

} // namespace

void NoteBattle(float lowestHealth) {
    const LevelData& level = LevelManager::LevelNewData;
    const bool arena = StateManager::IsArenaBattle(), isDark = StateManager::IsDarkBattle();
    const Place place{isDark, LevelManager::CurrentStage, LevelManager::CurrentLevelIndex};
    const int floors = std::ssize(ArenaDB::GetCurrentArena());
    // With ten floors to an arena, global index 23 is floor 4 of "Arena 3".
    const std::string arenaName = fmt::format("Arena {}", level.GlobalIndex / floors + 1);
    ++battles;
    lastWon = lowestHealth > 0;
    Print(fmt::format("day {}: {}{} {} in {} turns; health down to {:.0f}%, power {}, player level {}", Day(),
                      arena ? fmt::format("{} floor {}", arenaName, level.GlobalIndex % floors + 1) : place.Name(),
                      level.IsBoss() ? " (boss)" : "", lastWon ? "won" : "lost", BattleStatsProfile::Turns,
                      100 * lowestHealth, TeamPower(isDark), UserProfile::XPLevel()));

    Book& book = arena ? arenas : isDark ? dark : light;
    Entry& entry = book.entries.back();
    // A level once won counts as a replay, won or lost. That also keeps a second win over a boss
    // from closing another entry.
    if (book.levelsWon.contains(level.GlobalIndex)) return void(++entry.replays);
    // Counted before the result is looked at, so the winning battle is included: two losses and a
    // win make 3.
    ++entry.attempts[level.GlobalIndex];
    if (!lastWon) return;
    book.levelsWon.insert(level.GlobalIndex);
    entry.turnsToWin += BattleStatsProfile::Turns;
    if (!level.IsBoss()) return;
    Close(book, arena ? arenaName
                      : fmt::format("{}, chapter {}", ToString(place.stage),
                                    LevelDB::GetChapterIndex(place.stage, place.index) + 1));
}

void NoteLoot(bool forDark) {
    ++(forDark ? dark : light).entries.back().loots;
}

int Battles() {
    return battles;
}

bool WasLastBattleWon() {
    return lastWon;
}

int Day() {
    // Whole days are counted from the start, not from midnight: 86399 seconds in it is still day
    // 1, at 86400 it is day 2.
    return 1 + Clock::SecondsSince(options.startTime) / kSecondsPerDay;
}

void PrintTables() {
    for (const Book* book : {&light, &dark, &arenas}) PrintTable(*book);
}

} // namespace drive::Diary
