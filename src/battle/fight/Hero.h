#pragma once

#include "battle/fight/LevelManager.h"
#include "engine/tween/PropertyTween.h"

/// One hero's card in battle. It collects the tiles of its colour, previews and fires its attack, charges and plays its
/// skill, and can be paralysed.
class Hero : public PopupHelper {
public:
    /// Running previews, attacks and skills, which the turn waits for.
    static inline int HeroAnimationCounter = 0;
    /// Running attacks and enemy damage counters; no enemy strikes before they are over.
    static inline int HeroAttackCounter = 0;
    /// The colour of the latest action, which effects take as their tint.
    static inline Enums::TileType LastType = Enums::TileType::Red;
    /// A skill has cleared the wave, so no move's end will hand the board back.
    static inline bool SkillKill = false;

    void InitHero(HeroPtr data, int posIndex);
    Enums::TileType Colour() const { return Data->TileType; }

    /// A tile's icon has landed on the card.
    void AbsorbTile();
    /// `combo` is 0 for a landed tile, otherwise the combo step being counted in.
    void UpdateDamageFeedback(int combo);
    void ShowMultiplierFeedback(int counter);
    void ResetDmg();
    Sequence Attack(LevelManager::AttackData attackData);

    void GrayOut(bool state);
    /// Raises the portrait in full colour, or lowers and greys it.
    void HighlightHero(bool state);

    void Paralyze();
    bool IsParalyzed() const { return ParalyzeTurn > 0; }

    bool IsSkillReady() const;
    /// Whether a tap now would fire the skill.
    bool CanUseSkill() const;
    void HeroClick();

    HeroPtr Data;
    int ArenaBonus = 1;
    int ParalyzeTurn = 0;
    /// The card's frame, which takes the tap.
    const Ref<Sprite> HeroBg = Child<Sprite>("HeroBg");

private:
    void DressFrame();
    void TintWidgets();
    void ShowStars();
    void ShowArenaBonus();
    Sequence AnimateEntrance();
    void FadeSkillGlow(float alpha, float seconds);
    void PlayChargedFlourish();
    void OnMoveFinish();
    void CountDownParalysis();
    void ChargeSkill();
    Sequence AbsorbFlash();

    Sequence PreviewDamage();
    float ScoredDamage() const;
    void StepPreviewValue(float scored);
    void AnimatePreview(Vec2 labelHome);
    void ShowPreview(float damage);
    Sequence Fire(LevelManager::AttackData attackData);
    Sequence AttackEnemy(Ref<Enemy> enemy, int damage, bool kill, float duration);
    Sequence FlyProjectile(Ref<Node> projectile, Ref<Enemy> enemy);

    Sequence UseSkill();
    void StageSkill();
    Sequence PerformSkill();
    Sequence DamageOneSkill(bool stun);
    Sequence DamageAllSkill();
    Sequence DamageRandomSkill();
    Sequence HealSkill();
    void DrainSkillBarFiller();
    std::string GetHeroSkillName() const;
    float SkillDamage() const;
    void BurstPixels(const Enemy& enemy, int particles) const;

    Ref<Node> Fader = Child("Fader");
    Ref<Sprite> HeroSprite = Child<Sprite>("HeroSprite");
    Ref<Node> moonGlow = Child("moonGlow");
    Ref<Node> SlotBorder = Child("SlotBorder");
    Ref<Node> FrameHighlight = Child("FrameHighlight");
    Ref<Sprite> AttackIcon = Child<Sprite>("AttackIcon");
    Ref<Sprite> Stars = Child<Sprite>("Stars");
    Ref<Sprite> SixthStar = Child<Sprite>("SixthStar");
    Ref<Sprite> ProgressBar = Child<Sprite>("ProgressBar");
    Ref<Node> SkillGlowFader = Child("SkillGlowFader");
    Ref<Node> readyFader = Child("readyFader");
    Ref<Node> SkillGlow = Child("SkillGlow");
    Ref<Node> SkillBorder = Child("SkillBorder");
    Ref<Node> SkillHighlight = Child("SkillHighlight");
    Ref<Node> DamageFader = Child("DamageFader");
    Ref<Label> DamageLabels = Child<Label>("DamageLabels");
    Ref<Node> DamageGlow = Child("DamageGlow");
    Ref<Node> Arrow = Child("Arrow");
    Ref<Node> ArrowGlow = Child("ArrowGlow");
    Ref<Label> MultiplierTopLabels = Child<Label>("MultiplierTopLabels");
    Ref<Node> MultiplierTopGlow = Child("MultiplierTopGlow");
    Ref<Node> Projectile = Child("Projectile");
    Ref<Node> ProjectileSprite = Child("ProjectileSprite");
    Ref<Node> ProjectileGlow = Child("ProjectileGlow");
    Ref<Node> ParalyzeNode = Child("ParalyzeNode");
    Ref<Label> ParalyzeLabels = Child<Label>("ParalyzeLabels");
    Ref<Label> ArenaBonusLabels = Child<Label>("ArenaBonusLabels");
    Ref<Node> ArenaBonusGlow = Child("ArenaBonusGlow");
    Ref<Node> ArenaBonusGlowBorder = Child("ArenaBonusGlowBorder");
    std::vector<Ref<Node>> projectiles;

    int _posIndex = 0;
    Vec2 originalPos = HeroSprite->position;
    float emptyBar = ProgressBar->Width();
    Color idleColor;
    Color offColor;
    bool highlighted = false;
    bool justParalyzed = false;

    int skillProgress = 0;
    /// The skill has become ready and its flourish is still to come.
    bool showSkill = false;
    SequenceHandle flash;
    float flashT = 0;

    /// This card's running preview and projectiles.
    int _attackCounter = 0;
    SequenceHandle DamageFeedbackCoroutine;
    float dmgT = 0;
    float dmgCombo = 0;
    int dmgValue = 0;
};
