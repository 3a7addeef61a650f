#pragma once

#include "app/popups/PopupHelper.h"
#include "battle/fight/rules/AttackPlan.h"
#include "data/records/HeroData.h"
#include "data/tables/LevelDB.h"
#include "engine/ui/Label.h"

class Enemy;
class Hero;
class UI_ComboCounter;

/// Sets a battle's level up, brings in its waves, plans the heroes' attacks and settles a win. Its statics carry the
/// chosen level from the map into the battle, and the outcome to the results. It must start before the board does.
class LevelManager : public PopupHelper {
public:
    /// What one hero does in an attack phase.
    struct AttackData {
        void AddEnemiesToKill(Ref<Enemy> enemy) { EnemiesToKill.push_back(enemy); }

        OrderedMap<Ref<Enemy>, int> AttackList;
        std::vector<Ref<Enemy>> EnemiesToKill;
    };

    using Team = std::vector<Ref<Hero>>;
    using EnemyList = std::vector<Ref<Enemy>>;

    static inline Ref<LevelManager> Instance;

    // The choice, written before the battle's scene loads.
    static inline Enums::StageType& CurrentStage = LevelDB::CurrentStage;
    static inline int& CurrentLevelIndex = LevelDB::CurrentLevelIndex;
    static inline Enums::LevelDrop& SelectedLevelDrop = LevelDB::SelectedLevelDrop;
    static inline int Chapter = 0;
    static inline bool IsBossLevel = false;

    // The battle.
    /// The level had been won before this battle began.
    static inline bool IsCurrentLevelUnlocked = false;
    /// The level's record, with the boss as the last wave of a boss level.
    static inline LevelData LevelNewData;
    static inline LevelData::Wave CurrentWave;
    /// -1 before the first wave.
    static inline int currentWaveIndex = -1;
    /// In slot order.
    static inline Team Heroes;
    /// The whole pool, of which those that are `Active` fight.
    static inline EnemyList Enemies;
    /// Killed in this wave; their prizes are still to be shown.
    static inline EnemyList DeadEnemies;
    static inline Ref<Enemy> TargetedEnemy;
    /// Weakens a team of fewer than five.
    static inline float DeckSizeModifier = 1;
    /// The odds of each colour for new tiles. Every draw lowers the drawn colour's.
    static inline OrderedMap<Enums::TileType, int> TileWeights;
    // The atlases of this battle's boss and dark enemies; empty when it needs none.
    static inline std::string BossAtlas;
    static inline std::string DarkPointAtlas;

    // The outcome.
    /// Bubbles captured, by enemy family.
    static inline EnemyCounts DefeatedEnemies;
    static inline int Stars = 0;
    static inline bool ArenaSuccess = false;

    static Enums::EnemyType GetBoss(bool arena);
    /// The family whose bubbles the chosen chapter's boss yields.
    static Enums::EnemyType GetBossType(bool arena);
    static std::string GetStageName(Enums::StageType type, bool dark);
    static int RandomEnemyType();
    static int WaveCount() { return static_cast<int>(LevelNewData.Waves.size()); }
    static bool IsLastWave() { return currentWaveIndex + 1 == WaveCount(); }
    static bool IsBossTime() { return IsBossLevel && IsLastWave(); }
    static bool IsLevelBeat() { return currentWaveIndex >= WaveCount() - 1; }
    static bool IsGameOver();
    static bool IsChestResultForced() { return !IsCurrentLevelUnlocked && LevelNewData.ForceChest > 0; }

    static EnemyList GetActiveEnemies();
    /// Those whose countdown is due.
    static EnemyList AttackingEnemies();
    static std::vector<AttackPlan::Target> AsTargets(const EnemyList& enemies);
    static void ResetTileWeights() { TileWeights = _twBackup; }

    /// The heroes of that colour who are not paralysed.
    static Team GetHeroes(Enums::TileType type);
    static bool IsTileUnlocked(Enums::TileType type) { return !GetHeroes(type).empty(); }
    /// Some hero's colour has scored in this turn.
    static bool IsAttacking();
    static void GiveHeroesBonus(int combo);
    /// Greys every hero but this one, or brings them back.
    static void HighlightHero(Ref<Hero> hero, bool state);

    void NextWave();
    /// Starts the boss music if the next wave is the last.
    void BossCheck();
    void LoadResultsPopup();
    /// Hides `screen` once the blackout is down, and leaves through the logo.
    void LoadLobbyScene(NodeArg screen);
    /// Tells the publisher that the level was lost or quit.
    static void SendFailureDots();

    Ref<UI_ComboCounter> ComboCounter;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void ForgetLastBattle();
    void SetupHeroes();
    void SetupTileWeights();
    void CreateEnemyPool();
    void SetupSubLevel();
    void SetupAmulets();

    void OnEnemyKilled(Ref<Enemy> enemy);
    void OnMoveFinish();
    void OnSublevelBeat();
    void CheckForUnlocks();
    Sequence LeaveThroughLogo(Ref<Node> screen);

    void OnAttack() { Run(QueueAttacks()); }
    Sequence QueueAttacks();
    AttackPlan::Attacker AsAttacker(const Hero& hero) const;
    OrderedMap<Ref<Hero>, AttackData> CalculateAttackData(const Team& attackHeroes);

    static inline OrderedMap<Enums::TileType, int> _twBackup;

    Ref<Hero> HeroModel;
    Ref<Node> EnemyNest = Child("EnemyNest");
    Ref<Node> EnemyPosLeft = Child("EnemyPosLeft");
    Ref<Node> EnemyPosRight = Child("EnemyPosRight");
    Ref<Label> wavesLabels = Child<Label>("WaveHudLabels");
    OrderedMap<Enums::HeroClass, float> AmuletBoosts;
};
