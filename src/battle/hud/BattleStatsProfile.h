#pragma once

#include "app/popups/PopupHelper.h"

/// The battle's scoreboard. Its statics hold what a turn and a battle add up; its node shows the coins that are picked
/// up, and the pause button.
class BattleStatsProfile : public PopupHelper {
public:
    static inline Ref<BattleStatsProfile> Instance;

    // The deck's totals, worked out before the battle.
    static inline int TeamRecovery = 0;
    static inline int TeamHealth = 0;

    /// Lets `PauseGame` through in the middle of a move.
    static inline bool ForcePause = false;
    /// This turn's score of each colour. Read it with `Get`, which adds no entry.
    static inline OrderedMap<Enums::TileType, float> TileScore;
    /// The colours that hit every enemy in this turn.
    static inline std::vector<Enums::TileType> AttackAllList;
    /// Moves finished in this level.
    static inline int Turns = 0;

    static void ResetStats();
    static void ClaimTileStat(Enums::TileType type, int amount);
    static void AddToAttackAll(Enums::TileType type);

    static int CurrentHealth() { return _hp; }
    static void SetCurrentHealth(int value) { _hp = std::max(0, value); }
    static bool IsHealthFull() { return _hp == TeamHealth; }

    // Picked up in this battle. A setter also shows the value.
    static int Gold() { return _gold; }
    static void SetGold(int value);
    static int DarkGold() { return _darkgold; }
    static void SetDarkGold(int value);
    static int ArenaCoins() { return _arenaCoins; }
    static void SetArenaCoins(int value);
    /// Moves the gold and the dark gold into the profile.
    static void ClaimGold();

    /// Slides the counters in, until a second after the last call.
    void ShowCoinHUD();
    /// Where that kind of coin flies to, in the world: its counter, once that has slid in.
    Vec2 CoinCounterPos(Enums::BattleType coin) const;
    void PauseGame();

private:
    /// A coin beside a number, on a pill that fits it.
    struct CoinCounter {
        explicit CoinCounter(Ref<Node> root);
        void Show(int value) const;

        Ref<Node> root;
        Ref<Sprite> coin;
        Ref<Node> background;
        Ref<Label> label;
        float padding;
    };

    void Wake() override;
    void Start() override;
    void Update() override;

    void DressForDarkBattle();
    void OnMoveStart();
    Sequence SlideCoinsInAndOut();
    void ToggleSettingsButton(bool state);

    static inline int _hp = 0;
    static inline int _gold = 0;
    static inline int _darkgold = 0;
    static inline int _arenaCoins = 0;

    Ref<Node> PauseButton = Child("PauseButton");
    Ref<Node> CoinsHudNode = Child("CoinsHudNode");
    CoinCounter goldCounter{Child("goldCounter")};
    /// Arena coins or dark gold.
    CoinCounter secondCounter{Child("secondCounter")};
    float CoinHudPositionY = CoinsHudNode->position.y;
    float CoinHudPositionOffY = 120;

    SequenceHandle showcoins;
    /// Seconds since the last coin.
    float coinT = 0;
    bool settingsOn = false;
    int counter = 0;
};
