// Setting a level up, and its waves.

#include "battle/fight/LevelManager.h"

#include <array>

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/fight/LevelDots.h"
#include "battle/fight/rules/LevelRules.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_ComboCounter.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "engine/render/Atlases.h"
#include "heroes/team/Decks.h"
#include "heroes/team/TeamTotals.h"
#include "profile/UserProfile.h"

using Enums::SoundClips;

REGISTER_COMPONENT(LevelManager);

namespace {

constexpr float kHeroSpacing = 126;
constexpr int kFirstEnemyDepth = 6;
constexpr int kGradesPerFamily = 3;
constexpr int kArenaBosses = 5;

// An arena battle falls back to the ordinary deck while the arena deck is empty. The arena is
// asked about first, so DarkMode has no say there.
std::vector<int> BattleDeck() {
    if (StateManager::IsArenaBattle())
        return UserProfile::ArenaDeck().empty() ? UserProfile::Deck() : UserProfile::ArenaDeck();
    return StateManager::DarkMode ? UserProfile::DarkDeck() : UserProfile::Deck();
}

SoundClips OpeningSong() {
    if (StateManager::IsArenaBattle()) return SoundClips::ArenaSong;
    return StateManager::DarkMode ? SoundClips::DarkBattleSong : SoundClips::BattleSong;
}

/// Drawn only as the battle goes on: the sparks, bursts and trails of matches and skills, the results and their chests.
constexpr std::array kAtlasesShownLater{"Effects", "AdditiveEffects", "Results", "Items"};

/// What the battle shows is there as it was baked, or the game closes before the level's first frame: nothing is
/// spent on a battle that cannot be shown. That is what stands in the scene, every enemy that its waves bring in,
/// its boss too, and what plays and its end draw later.
bool CanShowBattle() {
    // LevelNewData is read here, so SetupSubLevel must have filled it in by now, with the boss
    // already put in as the last wave. A frame may be listed more than once.
    std::vector<const SpriteFrame*> frames;
    for (const Ref<Sprite>& sprite : Scenes::Root().GetAll<Sprite>()) frames.push_back(sprite->Frame());
    for (const auto& wave : LevelManager::LevelNewData.Waves)
        for (const Enums::EnemyType type : wave) std::ranges::copy(Enemy::FramesOf(type), std::back_inserter(frames));
    for (const char* atlas : kAtlasesShownLater)
        std::ranges::copy(Atlases::FramesIn(atlas), std::back_inserter(frames));
    return Atlases::ProvePages(frames);
}

// EnergyCost is one number with two meanings: keys in the arena, energy everywhere else. The
// charge is skipped altogether when the battle cannot be shown.
void PayFor(const LevelData& level) {
    if (!CanShowBattle()) return;
    if (StateManager::IsArenaBattle())
        UserProfile::SetArenaKeys(UserProfile::ArenaKeys() - level.EnergyCost);
    else
        UserProfile::SetEnergy(UserProfile::Energy() - level.EnergyCost);
}

/// Counted through all stages.
int ChosenChapter() {
    return ToInt(LevelManager::CurrentStage) * Tuning::ChaptersPerStage + LevelManager::Chapter;
}

} // namespace

Enums::EnemyType LevelManager::GetBoss(bool arena) {
    // The arena bosses come round in a circle: progress 7 gives 7 % 5 = 2, the third of them, and
    // progress 10 starts again with the first.
    if (arena) return Enums::EnemyType{UserProfile::ArenaProgress() % kArenaBosses + Enums::ArenaBossIndexStart};
    // A chapter beyond the end of the list is not an error that stops the battle: it logs a
    // warning and gets the first boss.
    if (ChosenChapter() < std::ssize(EnemyDB::BossList)) return EnemyDB::BossList.at(ChosenChapter());
    Core::LogWarning("BOSS NOT FOUND: ", ChosenChapter());
    return EnemyDB::BossList.front();
}

Enums::EnemyType LevelManager::GetBossType(bool arena) {
    // A family takes up three EnemyType values in a row, so the chapter times three is the first
    // of its family: chapter 4 gives 12.
    return arena ? GetBoss(true) : Enums::EnemyType{ChosenChapter() * kGradesPerFamily};
}

std::string LevelManager::GetStageName(Enums::StageType type, bool dark) {
    // A stage outside Forest to Desert gets a fixed text before any language key is built from its
    // name.
    if (type < Enums::StageType::Forest || type > Enums::StageType::Desert) return "DEFAULT";
    return LanguageManager::Get("level_" + ToLower(ToString(type)) + (dark ? "_dark" : ""));
}

int LevelManager::RandomEnemyType() {
    return ToInt(Random::Pick(EnumValues<Enums::EnemyType>()));
}

bool LevelManager::IsGameOver() {
    return BattleStatsProfile::CurrentHealth() <= 0;
}

LevelManager::EnemyList LevelManager::GetActiveEnemies() {
    // This is a copy, so leaving out the inactive ones does not touch the pool itself.
    EnemyList active = Enemies;
    std::erase_if(active, [](const Ref<Enemy>& enemy) { return !enemy->Active; });
    return active;
}

LevelManager::EnemyList LevelManager::AttackingEnemies() {
    EnemyList due = GetActiveEnemies();
    // Only a countdown of exactly 1 is due. Any other value, 0 included, leaves the enemy out.
    std::erase_if(due, [](const Ref<Enemy>& enemy) { return enemy->AttackTurn() != 1; });
    return due;
}

void LevelManager::Wake() {
    StateManager::GoTo(Enums::ScreenState::Gameplay);
    Instance = this;
    HeroModel = Scenes::Find<Hero>("HeroModel");
    // The scene must hold a combo counter: at(0) throws if there is none.
    ComboCounter = Scenes::Current().GetAll<UI_ComboCounter>().at(0);
}

void LevelManager::Start() {
    Events::Instance->On_Enemy_Killed.Subscribe(this, &LevelManager::OnEnemyKilled);
    Events::Instance->On_Attack.Subscribe(this, &LevelManager::OnAttack);
    Events::Instance->On_Move_Finish.Subscribe(this, &LevelManager::OnMoveFinish);
    Events::Instance->On_Sublevel_Beat.Subscribe(this, &LevelManager::OnSublevelBeat);

    // The order matters from here on. The statics still hold the last battle until they are
    // cleared, and the tile weights are worked out from the colours of heroes that SetupHeroes has
    // to have initialised.
    ForgetLastBattle();
    SetupHeroes();
    SetupTileWeights();
    CreateEnemyPool();
    SetupSubLevel();
    SetupAmulets();
    SetupHelper();
    // Read now and kept, because a win is stored in the profile by OnSublevelBeat, while
    // IsChestResultForced must still know how things stood before the battle.
    IsCurrentLevelUnlocked = UserProfile::IsCurrentLevelUnlocked();
}

void LevelManager::OnDestroy() {
    // SetupSubLevel sets these names only for battles that need them and does not empty them
    // otherwise, so a name left here would carry over into the next battle.
    BossAtlas.clear();
    DarkPointAtlas.clear();
    // The lists are static and outlive this component. Emptying them lets go of the heroes and
    // enemies of a scene that is being left.
    Heroes.clear();
    Enemies.clear();
}

/// It may have been quit in the middle of a turn.
void LevelManager::ForgetLastBattle() {
    ArenaSuccess = false;
    Tuning::ResetTimerValues();
    DefeatedEnemies.clear();
    DeadEnemies.clear();
    TargetedEnemy = nullptr;
    // NextWave raises the index before using it, so -1 makes the first wave number 0.
    currentWaveIndex = -1;
    // QueueAttacks takes a raised animation counter for a preview in progress, and waits for as
    // long as the combo counter says that it is animating. Values left over from an abandoned turn
    // would mislead it.
    Hero::HeroAnimationCounter = Hero::HeroAttackCounter = Enemy::EnemyAnimationCounter = 0;
    UI_ComboCounter::Animating = false;
}

void LevelManager::SetupHeroes() {
    const HeroList team = Decks::TeamOf(BattleDeck());
    const int size = static_cast<int>(team.size());
    DeckSizeModifier = LevelRules::DeckSizeModifier(size);
    // The team screen keeps these too, but not every way into a battle leads past it.
    const TeamTotals totals = TeamTotals::Of(team, StateManager::IsArenaBattle());
    BattleStatsProfile::TeamHealth = totals.Health;
    BattleStatsProfile::TeamRecovery = totals.Recovery;

    // The model from the scene is itself the hero of slot 0; only the other slots get clones.
    Heroes = {HeroModel};
    while (std::ssize(Heroes) < size) Heroes.push_back(HeroModel->GetNode().Clone()->Require<Hero>());
    for (int slot = 0; slot < size; ++slot) {
        // Centres the row on 0 whatever its size: five heroes stand at -252, -126, 0, 126 and 252,
        // four at -189, -63, 63 and 189. Dividing by a float keeps the half step that an even team
        // needs.
        Heroes[slot]->GetNode().position.x = (slot - (size - 1) / 2.0f) * kHeroSpacing;
        Heroes[slot]->InitHero(team[slot], slot);
    }
}

void LevelManager::SetupTileWeights() {
    std::vector<Enums::TileType> colours;
    for (const Ref<Hero>& hero : Heroes) colours.push_back(hero->Colour());
    // The backup keeps the full odds, since draws lower TileWeights itself. ResetTileWeights
    // copies it back.
    _twBackup = LevelRules::TileWeights(colours, StateManager::DarkMode);
    ResetTileWeights();
}

void LevelManager::CreateEnemyPool() {
    Enemies.clear();
    // The whole pool is built here, asleep, and NextWave only wakes enemies from it. MaxEnemies is
    // therefore also the most that can stand in one wave.
    while (std::ssize(Enemies) < Tuning::MaxEnemies) {
        const Ref<Enemy> enemy =
            Layout::Instantiate(Layout::Named<"Prefabs/Battle/Enemy">, EnemyNest)->Require<Enemy>();
        enemy->SetActive(false);
        if (StateManager::IsArenaBattle()) enemy->EnemySprite->SetAtlas("ArenaAtlas");
        Enemies.push_back(enemy);
    }
}

void LevelManager::SetupSubLevel() {
    const bool arena = StateManager::IsArenaBattle();
    const bool dark = StateManager::IsDarkBattle();
    const LevelPtr leveldata = arena ? ArenaDB::GetCurrentArenaLevel() : LevelDB::GetCurrentSubLevel();
    // Not the last battle's, if this one is refused.
    LevelNewData = {};
    if (!leveldata) throw std::runtime_error("the chosen level does not exist");
    // The tables open every level with its first wave; one without is not played, nor charged.
    if (leveldata->Waves.empty()) throw std::runtime_error("the chosen level has no waves");

    // A copy, so that putting in the boss below leaves the table's own record as it is.
    LevelNewData = *leveldata;
    // The boss replaces the whole last wave and stands alone in it. back() is valid because a
    // level without waves has been refused above.
    if (IsBossLevel) LevelNewData.Waves.back() = {GetBoss(arena)};
    if (IsBossLevel && !arena) BossAtlas = dark ? "DarkBossAtlas" : "BossAtlas";
    if (dark) DarkPointAtlas = "DarkPointAtlas";
    // OnMoveFinish counts up from here, and the stars are worked out from the total.
    BattleStatsProfile::Turns = 0;

    // Charged once the whole scene stands: a battle whose board or enemies cannot be built ends before it starts.
    Scenes::Loaded.Subscribe(this, [level = *leveldata](int) { PayFor(level); });
    SoundManager::Instance->PlayMusic(OpeningSong());
    LevelDots::LevelStarted();
}

void LevelManager::SetupAmulets() {
    if (!UserProfile::IsDarkModeUnlocked()) return;
    // One boost is kept for each hero class, so of several unlocked amulets for the same class the
    // last one read counts. A class without an entry fights without the amulet factor.
    for (const AmuletPtr& amulet : AmuletDB::GetAllData())
        if (amulet->IsUnlocked()) AmuletBoosts[amulet->Class] = amulet->GetBoost(false);
}

void LevelManager::NextWave() {
    // Without waves the modulo below would divide by zero. SetupSubLevel leaves the record empty
    // when it refuses a level.
    if (WaveCount() == 0) {
        Log::Error("The level has no waves to play: back to the lobby");
        return Scenes::Load(SceneIndex::kLobby);
    }
    ++currentWaveIndex;
    LevelDots::WaveStarted();
    // The modulo starts over after the last wave: with three waves, index 3 brings in wave 0
    // again.
    CurrentWave = LevelNewData.Waves.at(currentWaveIndex % WaveCount());

    const int count = static_cast<int>(CurrentWave.size());
    for (int i = 0; i < count; ++i) {
        const auto free = std::ranges::find_if(Enemies, [](const auto& enemy) { return !enemy->IsActiveInTree(); });
        // A wave larger than what is free in the pool is cut short, and the battle goes on with
        // those already placed.
        if (free == Enemies.end()) {
            Core::LogWarning("ENEMY POOL IS EMPTY! RETURNING NULL");
            break;
        }
        Enemy& enemy = **free;
        // Spreads the wave evenly and leaves a gap at both ends: one enemy stands halfway, three
        // stand at 1/4, 2/4 and 3/4 of the way.
        const Vec2 place = Lerp(EnemyPosLeft->position, EnemyPosRight->position, (i + 1.0f) / (count + 1));
        enemy.PositionInBattle = i;
        enemy.InitEnemy(CurrentWave[i], place, LevelNewData);
        // Three enemies get depths 6, 7 and 8, so neighbours that overlap are drawn in a fixed
        // order.
        enemy.EnemySprite->depth = kFirstEnemyDepth + i;
    }

    wavesLabels->SetText(fmt::format("{}/{}", currentWaveIndex + 1, WaveCount()));
    PunchScale(wavesLabels, 0.5f, 0.2f);
}

void LevelManager::BossCheck() {
    // Must be asked before NextWave raises the index: with five waves it holds at index 3, and
    // with a single wave at -1. It goes by the wave count alone, not by IsBossLevel.
    if (currentWaveIndex + 2 != WaveCount()) return;
    SoundManager::Instance->PlayMusic(StateManager::DarkMode ? SoundClips::DarkBossSong : SoundClips::BossSong);
}
