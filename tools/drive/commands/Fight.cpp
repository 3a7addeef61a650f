// Entering a level, arranging a fight, and how it stands.

#include "Command.h"
#include "Player.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "desktop/TestStore.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/Purchaser.h"
#include "profile/UserProfile.h"
#include "sdk/core/OsvarinSDKManager.h"

namespace drive {
namespace {

// Turns a name from the script into an enumerator. `ParseEnum` gives an empty result for a name it
// doesn't know, which becomes a failure here, so callers can use the value without checking it.
template <NamedEnum E>
E Named(const std::string& name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) throw Failure("nothing is called " + name);
    return *value;
}

// Sets up the statics that describe the level and only then loads the battle scene. Scripts count
// levels from 1 and the game from 0, so `level Arena 3` works with index 2.
void EnterLevel(const Arguments& a) {
    const auto stage = Named<Enums::StageType>(a[0]);
    const int index = ToInteger(a[1]) - 1;
    const bool arena = stage == Enums::StageType::Arena;
    // Without a third word the mode stays as the last command or the game left it; any word but
    // "dark" means light.
    if (a.size() > 2) StateManager::DarkMode = a[2] == "dark";
    // `GetCurrentArenaLevel` takes no index, so the floor has to be in the profile before the
    // lookup below. An empty arena deck is filled from the ordinary one.
    if (arena) UserProfile::SetArenaLevelProgress(index);
    if (arena && UserProfile::ArenaDeck().empty()) UserProfile::SetArenaDeck(UserProfile::Deck());
    const LevelPtr level = arena ? ArenaDB::GetCurrentArenaLevel() : LevelDB::GetSubLevel(stage, index);
    if (!level) throw Failure("there is no such level");

    // Set for both kinds of level, so that an ordinary one entered after an Arena floor clears the
    // status again.
    StateManager::SetArenaBattleStatus(arena);
    LevelManager::CurrentStage = stage;
    LevelManager::CurrentLevelIndex = index;
    LevelManager::IsBossLevel = level->IsBoss();
    if (!arena) {
        LevelManager::Chapter = LevelDB::GetChapterIndex(stage, index);
        LevelManager::SelectedLevelDrop = level->Drop;
    }
    Tweens::CompleteAll();
    Scenes::Load(arena ? SceneIndex::kArenaBattle : SceneIndex::kBattle);
    RunFrames(2);
}

void RequireBattle() {
    if (!LevelManager::Instance) throw Failure("no battle is on");
}

// The wave index is below zero until the first wave comes. Waves and boosts may be changed only in
// that time, while the `wave` fact reads 0.
void RequireOpening() {
    RequireBattle();
    if (LevelManager::currentWaveIndex >= 0) throw Failure("the first wave has come already");
}

// Commas part the waves and words the enemies within one: "Blob Bee, Boss_Crab" makes a first wave
// of two enemies and a second of one.
void ReplaceWaves(const Arguments& a) {
    RequireOpening();
    LevelManager::LevelNewData.Waves.clear();
    for (const std::string& names : Split(a[0], ',')) {
        LevelData::Wave& wave = LevelManager::LevelNewData.Waves.emplace_back();
        for (const std::string& name : Words(names)) wave.push_back(Named<Enums::EnemyType>(name));
    }
}

// Puts the given factors in place of the level's own rather than multiplying them, so repeating
// the command doesn't add up.
void BoostEnemies(const Arguments& a) {
    RequireOpening();
    LevelManager::LevelNewData.HealthBoost = ToNumber(a[0]);
    LevelManager::LevelNewData.AttackBoost = ToNumber(a[1]);
}

void MakeEnemiesDue(const Arguments& a) {
    RequireBattle();
    for (const Ref<Enemy>& enemy : LevelManager::GetActiveEnemies()) {
        enemy->SetAttackTurn(1);
        // Assigned for either word, so `enemies due blow` also takes back an earlier `enemies due
        // skill`.
        enemy->skillTime = a[0] == "skill";
    }
}

Hero& HeroIn(const std::string& slot) {
    RequireBattle();
    return *LevelManager::Heroes.at(ToInteger(slot) - 1);
}

// Feeds the hero tiles one at a time through `AbsorbTile`, as many as a skill requires, instead of
// writing to the bar. The full number is given even to a hero who is partly charged.
void ChargeHero(const Arguments& a) {
    Hero& hero = HeroIn(a[0]);
    for (int tile = 0; tile < Tuning::SkillRequirement; ++tile) hero.AbsorbTile();
    hero.HighlightHero(false);
    hero.GrayOut(false);
}

/// The places, from 1, of those for whom `holds` is true: "1 3", or "none".
template <class List, class Test>
std::string Which(const List& list, Test holds) {
    std::string places;
    // `std::invoke` lets the test be a member function, a data member such as `&Enemy::Active`, or
    // a lambda. Entries are dereferenced unchecked, so the list must hold no null.
    for (size_t i = 0; i < list.size(); ++i)
        if (std::invoke(holds, *list[i])) places += (places.empty() ? "" : " ") + std::to_string(i + 1);
    return places.empty() ? "none" : places;
}

// Scores are kept by colour, so heroes who share a colour get the same answer.
bool HasScored(const Hero& hero) {
    return BattleStatsProfile::TileScore.Contains(hero.Colour());
}

bool HitsAll(const Hero& hero) {
    return std::ranges::count(BattleStatsProfile::AttackAllList, hero.Colour()) > 0;
}

// Reads everything afresh at each call, as text that scripts can compare. Enemies' places count
// through the whole list, inactive ones included, so `alive` may read "2 3".
OrderedMap<std::string, std::string> Facts() {
    RequireBattle();
    const auto& enemies = LevelManager::Enemies;
    // With a team health of 100, 70 left and a first enemy that deals 12, 30 is lost and `blows`
    // reads "2.50". An enemy without damage counts as dealing 1, which avoids a division by zero.
    const float lost = BattleStatsProfile::TeamHealth - BattleStatsProfile::CurrentHealth();
    return {
        {"wave", std::to_string(LevelManager::currentWaveIndex + 1)},
        {"turns", std::to_string(BattleStatsProfile::Turns)},
        {"team", LevelManager::IsGameOver() ? "down"
                 : lost == 0                ? "whole"
                                            : "hurt"},
        // What the team lacks, in plain blows of the first enemy.
        {"blows", fmt::format("{:.2f}", lost / std::max(1, enemies.front()->damage))},
        {"charged", Which(LevelManager::Heroes, &Hero::IsSkillReady)},
        {"castable", Which(LevelManager::Heroes, &Hero::CanUseSkill)},
        {"scored", Which(LevelManager::Heroes, HasScored)},
        {"sweeping", Which(LevelManager::Heroes, HitsAll)},
        {"paralysed", std::to_string(std::ranges::count(LevelManager::Heroes, true, &Hero::IsParalyzed))},
        {"alive", Which(enemies, &Enemy::Active)},
        {"bosses", Which(enemies, [](const Enemy& enemy) { return enemy.Active && enemy.IsBoss(); })},
        {"wounded",
         Which(enemies, [](const Enemy& enemy) { return enemy.Active && enemy.Health() < enemy.MaxHealth(); })},
        {"stunned", Which(enemies, [](const Enemy& enemy) { return enemy.Active && enemy.IsStunned(); })},
        {"targeted", Which(enemies, [](const Enemy& enemy) { return LevelManager::TargetedEnemy == &enemy; })},
        {"board", ToString(GameManager::GameplayState())},
        // Picked up in this battle, and not yet paid out.
        {"gold", std::to_string(BattleStatsProfile::Gold())},
        {"darkgold", std::to_string(BattleStatsProfile::DarkGold())},
        // The fuse's burn time in seconds, and the strength of its next refill.
        {"fuse", fmt::format("{:g}", Tuning::TimerLength)},
        {"refill", fmt::format("{:g}", Tuning::TimerIncremental)},
    };
}

std::string Fact(const std::string& name) {
    const auto facts = Facts();
    if (!facts.Contains(name)) throw Failure("`print fight` lists the facts that there are");
    return facts.At(name);
}

void PrintFacts(const Arguments&) {
    for (const auto& [name, value] : Facts()) Print(name + '\t' + value);
}

// The fact is read again at each check and compared as text, so the value must be written as
// `print fight` shows it: "2.5" never matches "2.50".
void AwaitFact(const Arguments& a) {
    RunUntil([&] { return Fact(a[0]) == a[1]; }, [&] { return a[0] + " is " + Fact(a[0]); });
}

/// The store's id of the gem pack, or the bundle of the mode, that the battle hears of by its index.
std::string ProductId(bool bundle, int index) {
    const std::string dark = StateManager::DarkMode ? "_dark" : "";
    // Only bundles depend on the mode: in the dark, index 2 gives "bundle02_dark" and a negative
    // index "starterbundle_dark", while gem pack 3 is "gems03" in both.
    const std::string name = !bundle     ? fmt::format("gems{:02}", index)
                             : index < 0 ? "starterbundle" + dark
                                         : fmt::format("bundle{:02}{}", index, dark);
    return "com.tarnvel.gorvenne." + name;
}

/// As the store answers a payment made in a battle or in the lobby: the order is stored, answered, and offered again at
/// every start until the game takes it. An index that no product has still makes an order, with no action number.
void AnnouncePayment(const Arguments& a) {
    const bool bundle = a[0] == "bundle";
    const int index = ToInteger(a[1]);
    // Chosen before `CallPay`, so that the store already knows its answer when the payment reaches
    // it.
    TestStore::GetInstance()->nextPayment = TestStore::Outcome::Accept;
    // The callbacks capture by value because they may run after this function has returned. The
    // purchase event is raised inside `Purchaser::Credits`, whose result is the answer to the
    // order.
    OsvarinSDKManager::Instance()->CallPay(
        Gorvenne_PayConfig::GetPayIDByPayName(ProductId(bundle, index)),
        [=] { return Purchaser::Credits([=] { Events::Instance->UI_FINISH_PURCHASE(index, true, bundle, ""); }); },
        nullptr);
    RunFrames(2);
}

// The words in capitals, and choices such as `blow|skill`, arrive as `a[0]`, `a[1]` and so on; an
// optional one shows only in `a.size()`. A fact added to `Facts` is at once open to `print`,
// `expect` and `until`, with no change here.
const CommandSet commands{
    {"level STAGE N [light|dark]", Runs::InGame, EnterLevel, "enter a level, or an Arena floor, counted from 1"},
    {"waves ENEMIES", Runs::InGame, ReplaceWaves, "straight after `level`: other waves, as \"Blob Bee, Boss_Crab\""},
    {"boost HEALTH ATTACK", Runs::InGame, BoostEnemies, "straight after `level`: other factors for its enemies"},
    {"enemies due blow|skill", Runs::InGame, MakeEnemiesDue, "every enemy strikes after the next move"},
    {"charge SLOT", Runs::InGame, ChargeHero, "fill the skill bar of a hero, counted from 1"},
    {"paralyse SLOT", Runs::InGame, [](const Arguments& a) { HeroIn(a[0]).Paralyze(); }, "as a spider would"},
    {"team health POINTS", Runs::InGame,
     [](const Arguments& a) { BattleStatsProfile::SetCurrentHealth(ToInteger(a[0])); }, "set what the team has left"},
    {"paid gems|bundle INDEX", Runs::InGame, AnnouncePayment, "a paid order arrives, in a battle or in the lobby"},
    {"print fight", Runs::InGame, PrintFacts, "facts about the heroes and the enemies"},
    {"expect fight FACT VALUE", Runs::InGame, [](const Arguments& a) { ExpectEqual(a[0], Fact(a[0]), a[1]); },
     "one of those facts reads so"},
    {"until fight FACT VALUE", Runs::InGame, AwaitFact, "run until it does"},
};

} // namespace
} // namespace drive
