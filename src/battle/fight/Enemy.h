#pragma once

#include "data/records/EnemyData.h"
#include "data/records/LevelData.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "fx/FrameAnimator.h"

/// One enemy of a wave, from its entrance to the prize under its tombstone. The objects are pooled: a hidden one is
/// free. It stands on its node's origin.
class Enemy : public FrameAnimator {
public:
    /// Running hits, deaths, attacks and tile infections, which the turn and the board wait for.
    static inline int EnemyAnimationCounter = 0;

    /// `PositionInBattle` must be set. It then waits off screen for its entrance.
    void InitEnemy(Enums::EnemyType type, Vec2 pos, const LevelData& level);
    Sequence AnimateEnemyEntrance(float delay);

    int Health() const { return _health; }
    int MaxHealth() const { return _hCap; }
    void SetHealth(int value);
    /// It strikes in the turn in which this reads 1.
    int AttackTurn() const { return _attackTurn; }
    void SetAttackTurn(int value);

    /// The attacker decides `kill`; running out of health alone kills nobody.
    void GetHit(int amount, bool kill) { Run(TakeHit(amount, kill)); }
    void StunEnemy();
    bool IsStunned() const { return stuned; }
    Sequence RevealPrize();

    bool IsBoss() const;
    /// The frames that an enemy of `type` is drawn with in the present battle: none for an enemy the tables lack.
    static std::vector<const SpriteFrame*> FramesOf(Enums::EnemyType type);
    /// In world units.
    Vec2 HitPosition() const { return HitArea->WorldPosition(); }
    void ShowEffect(Enums::AnimatedFXtype effect, int above = 0) const;

    const EnemyData* Data = nullptr;
    Enums::EnemyType EnemyType = Enums::EnemyType::None;
    int PositionInBattle = 0;
    /// Alive in the present wave.
    bool Active = false;
    /// Of a plain blow.
    int damage = 0;
    /// Its next attack is its skill.
    bool skillTime = false;
    const Ref<Sprite> EnemySprite = Child<Sprite>("EnemySprite");
    const Ref<Node> HitArea = Child("HitArea");

private:
    static Enums::BattleType PresentBattle();

    void OnEnable() override;
    void OnDisable() override;

    void ResetLook();
    void ChooseAtlas();
    void StartCountdown();
    /// The picture as it stands in the enemy's own space.
    Vec2 FigureSize() const;
    void FitToSprite();
    void FitShadow();
    void FitHealthBar();
    void ShowLilyPad();
    std::string Stem() const { return Data->Stem(isDark); }
    Color EnemyColor() const;
    Color IndicatorColor() const;
    void OnMoveFinish();
    void OnTapped();
    void MarkAsTarget(bool marked);

    Sequence TakeHit(int amount, bool kill);
    Sequence FlashWhite();
    void Freeze();
    void ShowHurtFace();
    void AddToDamageCounter(int amount);
    Sequence CountUp();
    Sequence SettleDamageCounter();
    void OnEnemyKilled(Ref<Enemy> enemy);
    Sequence Die();
    Tween DropTombstone();
    void ReleaseBubbles(Vec2 from);
    void DropCoins();

    void OnEnemyAttack(Ref<Enemy> enemy);
    Sequence PerformAttack();
    Sequence WindUp();
    Sequence AttackPlayer();
    Sequence SkillSelect();
    Sequence Sting();
    Sequence ParalyzeHero();
    Sequence AttackBoard();
    Sequence Spit(Ref<Node> target);
    Sequence HealEnemies(int amount);
    void ShowAttackAnimation(AnimationType type);
    Sequence WaitForAttackEnd();
    void HurtHeroes() const;
    static void ShowUserDamageFX();

    Ref<Node> OffsetNode = Child("OffsetNode");
    Ref<PropertyTween> EnemyShaker = Child<PropertyTween>("EnemyShaker");
    Ref<Node> tapArea = Child("tapArea");
    Ref<Node> Shadow = Child("Shadow");
    Ref<Node> SelectionHighlight = Child("SelectionHighlight");
    Ref<Node> targetMark = Child("targetMark");
    Ref<Node> overhead = Child("overhead");
    Ref<Node> EnemyHUD = Child("EnemyHUD");
    Ref<Node> healthGroup = Child("healthGroup");
    Ref<Node> healthTrack = Child("healthTrack");
    Ref<Sprite> HealthBarSprite = Child<Sprite>("HealthBarSprite");
    Ref<Node> AttackTurnNode = Child("AttackTurnNode");
    Ref<Label> AttackTurnLabel = Child<Label>("AttackTurnLabel");
    Ref<Node> AttackTurnArrow = Child("AttackTurnArrow");
    Ref<Node> AttackTurnBlinker = Child("AttackTurnBlinker");
    Ref<Node> AttackAlarmNode = Child("AttackAlarmNode");
    Ref<Label> DamageCounterLabel = Child<Label>("DamageCounterLabel");
    Ref<Node> StunNode = Child("StunNode");
    Ref<SpriteAnimation> LilyPad = Child<SpriteAnimation>("LilyPad");
    Ref<Node> Tombstone = Child("Tombstone");
    Ref<Node> tombstoneSprite = Child("tombstoneSprite");
    Ref<Node> TombstoneShadow = Child("TombstoneShadow");
    Ref<Node> DarkFire = Child("DarkFire");
    Color NightColor = Setting<Color>("NightColor");

    bool isDark = false;
    Vec2 OriginalLocalPos;
    int _health = 0;
    int _hCap = 0;
    int _attackTurn = 0;
    /// It came in during a move, whose end does not count against it.
    bool firstsy = false;
    bool deathRow = false;
    bool stuned = false;
    bool dropAlternativeCoins = false;

    SequenceHandle counting;
    SequenceHandle labelCoroutine;
    int _damageCounter = 0;
    float dmgT = 0;
};
