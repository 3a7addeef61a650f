#pragma once

#include "app/popups/PoolingHelper.h"
#include "data/records/HeroData.h"
#include "fx/pooled/AnimatedFXobj.h"

class CollectionFXobj;
class DamageFXobj;
class Hero;
class MultiplierFXobj;
class TextFXobj;
class Tile;
class UI_CollectFeedback;

/// The effects service of a scene: bursts, numbers, words and flights, all played by pooled objects. Positions are in
/// the world. An effect whose pool this scene lacks logs an error and shows nothing.
class FXManager : public PoolingHelper {
public:
    static inline Ref<FXManager> Instance;
    /// The tint of the coloured sparkles. Set it just before showing them.
    static inline Color CurrentColor;
    /// Whose tokens or figurines fly. Set it before their flight.
    static inline HeroPtr FigData;
    static inline int FlyingFigCounter = 0;

    void ShowAnimatedFX(Enums::AnimatedFXtype type, Vec2 position);
    /// Dressed for that kind but still hidden: the caller shows it at once, plays it and hides it.
    Ref<AnimatedFXobj> GetAnimatedFXobj(Enums::AnimatedFXtype type);
    void ShakeCamera(int pixels, float duration);
    /// A flash and a sideways shake, for the caller to run.
    static Sequence AnimateDamageHit(Ref<Node> sprite, int shake);

    /// Shows a reward on its way to the counter that holds it. Granting it is up to the caller.
    void ShowFlyingItemFX(Vec2 startPos, Vec2 endPos, int amount, Enums::ItemType type);

    // The rest is for battles.

    void ShowDamageNumberFX(int damage, Vec2 position, Enums::TileType type, bool crit = false);
    void ShowExtraText(Vec2 position, Enums::TileType type, const std::string& text);
    void ShowMultiplierFX(Enums::TileType type, int multiplier, Vec2 position);
    void ShowMultiplierFeedback(int multiplier, Vec2 position, Enums::TileType type);
    /// A word that drops in, rests at the position and drops away.
    void ShowText(const std::string& text, Vec2 position, Enums::TextTypes type);
    void ShowComboText(int matchAmount);
    /// A word of praise: the longer the combo, the grander.
    static std::string FeedbackGreeting(int amount);

    /// Sends a claimed tile's icon to each hero of its colour, where it scores, or a heart to the health bar.
    void ShowFlyingItemFX(Ref<Tile> tile, int delay);
    /// Scatters coins, each of which is credited when it reaches the counter. The board waits for them.
    void ShowLootFX(Vec2 position, int amount, Enums::BattleType battleType);
    void ShowBubble(Vec2 position, Enums::EnemyType type, int amount);

private:
    static constexpr int kPraiseWords = 23;

    void Wake() override;

    /// A free member of the pool, still hidden; absent, and logged under `poolName`, if there is none.
    template <class T>
    Ref<T> Find(Pool<T>& pool, std::string_view poolName) {
        const Ref<T> found = FindPoolObj(pool);
        if (!found) Log::Error(fmt::format("THIS POOL IS BROKEN: {}", poolName));
        return found;
    }

    /// The same, taken by showing it.
    template <class T>
    Ref<T> Take(Pool<T>& pool, std::string_view poolName) {
        const Ref<T> found = Find(pool, poolName);
        if (found) found->SetActive(true);
        return found;
    }

    Sequence FloatWord(std::vector<Ref<TextFXobj>> letters, Vec2 position, float seconds);

    Sequence FlyToHero(Ref<CollectionFXobj> flyer, Ref<Tile> tile, Ref<Hero> hero, int delay);
    Sequence FlyToHealthBar(Ref<CollectionFXobj> flyer, Ref<Tile> tile, int delay);
    Sequence FlyCoin(Ref<CollectionFXobj> coin, Vec2 position, Enums::BattleType battleType);
    Sequence RaiseBubble(Ref<CollectionFXobj> bubble, std::string sprite, Vec2 position, int index);
    Sequence FlyReward(Ref<CollectionFXobj> particle, Vec2 startPos, Vec2 endPos, Enums::ItemType type);
    void PlayArrivalSound(Enums::ItemType type);

    /// The side to which the next multiplier badge drifts.
    static inline bool direction = false;

    bool inLobby = Setting("inLobby", false);
    std::string shakerName = Setting<std::string>("shaker", "CameraShaker");
    Ref<Node> FxNest = &GetNode();

    Pool<MultiplierFXobj> MultiplierFXPool;
    Pool<DamageFXobj> DamageFXPool;
    Pool<TextFXobj> TextFXPool;
    Pool<UI_CollectFeedback> FeedbackFXPool;
    Pool<CollectionFXobj> CollectionPool;
    Pool<AnimatedFXobj> AnimatedFXPool;
    /// Thins out the sounds of a swarm of rewards.
    bool alternateSound = true;
};
