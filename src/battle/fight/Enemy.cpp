// Taking its place in a wave, counting down and being chosen as the target.

#include "battle/fight/Enemy.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/fight/LevelManager.h"
#include "battle/fight/rules/EnemyRules.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "engine/render/Atlases.h"
#include "profile/UserProfile.h"

using Enums::BattleType;

REGISTER_COMPONENT(Enemy);

namespace {

constexpr int kIdleFps = 8;
constexpr float kOffStage = 700;
constexpr float kBarInset = 5;
/// The countdown stands this far above the head, where the alarm and the damage number take its place.
constexpr float kHudAboveHead = 24;
constexpr float kHighestNumber = 120;
constexpr float kShadowAlpha = 0.2f;
constexpr float kShadowHeight = 7;

// Standard battles never draw the other coins and bosses elsewhere always do; the rest roll
// against the odds of their battle. InitEnemy rolls once and keeps the answer until DropCoins.
bool DrawsAlternativeCoins(BattleType battle, bool boss) {
    if (battle == BattleType::Standard) return false;
    return boss ||
           Random::Value() < (battle == BattleType::Dark ? Tuning::DarkCoinsDropOdds : Tuning::ArenaCoinsDropOdds);
}

} // namespace

// The arena is tested first, so it wins even when DarkMode is set.
BattleType Enemy::PresentBattle() {
    if (StateManager::IsArenaBattle()) return BattleType::Arena;
    return StateManager::DarkMode ? BattleType::Dark : BattleType::Standard;
}

void Enemy::OnEnable() {
    Events::Instance->On_Enemy_Killed.Subscribe(this, &Enemy::OnEnemyKilled);
    Events::Instance->On_Enemy_Attack.Subscribe(this, &Enemy::OnEnemyAttack);
    Events::Instance->On_Move_Finish.Subscribe(this, &Enemy::OnMoveFinish);
    RegisterButton(tapArea, &Enemy::OnTapped, false);
}

void Enemy::OnDisable() {
    // The event hub can be gone before the enemy is disabled, and then there is nothing to
    // unsubscribe from.
    if (!Events::Instance) return;
    Events::Instance->On_Enemy_Killed.Unsubscribe(this, &Enemy::OnEnemyKilled);
    Events::Instance->On_Enemy_Attack.Unsubscribe(this, &Enemy::OnEnemyAttack);
    Events::Instance->On_Move_Finish.Unsubscribe(this, &Enemy::OnMoveFinish);
}

// Makes a pooled enemy ready for a new life. The order matters: type and darkness decide the look,
// the stats need the record, and the fitting needs the sprite's first frame. An unknown type
// returns before any field is touched.
void Enemy::InitEnemy(Enums::EnemyType type, Vec2 pos, const LevelData& level) {
    const EnemyData* record = EnemyDB::GetEnemyData(type);
    if (!record) {
        Log::Error("ENEMY DATA IS NULL. ERROR: LA732");
        return;
    }
    Data = record;
    EnemyType = type;
    Active = true;
    EnemyAnimationCounter = 0;
    deathRow = stuned = false;
    // An enemy placed after the game has started arrives during a move, and OnMoveFinish lets that
    // one move pass without counting it.
    firstsy = GameManager::GameHasStarted;
    isDark = StateManager::IsDarkBattle();
    _damageCounter = 0;
    SetActive(true);
    ResetLook();
    dropAlternativeCoins = DrawsAlternativeCoins(PresentBattle(), IsBoss());

    const EnemyRules::Stats stats = EnemyRules::Scale(*Data, level, PresentBattle(), UserProfile::IsDiagonals());
    damage = stats.damage;
    // The cap has to be in place first, since SetHealth clamps to it.
    _hCap = stats.health;
    SetHealth(_hCap);
    StartCountdown();
    // Half of the enemies open with their skill; from then on PerformAttack alternates.
    skillTime = Random::Value() < 0.5f;

    ChooseAtlas();
    SetupFrameAnimator(Stem(), kIdleFps, true);
    FitToSprite();
    ShowLilyPad();
    OriginalLocalPos = pos;
    // It waits 700 units to the right of its place until AnimateEnemyEntrance brings it in.
    GetNode().position = pos + Vec2(kOffStage, 0);
}

// Undoes what the last life left behind: Die fades the sprite and hides the HUD and health group,
// and a stun leaves its own node showing. Needs Data and EnemyType to be set.
void Enemy::ResetLook() {
    Tweens::Kill(EnemySprite);
    EnemySprite->color = EnemyColor();
    EnemyShaker->SetEnabled(true);
    EnemyHUD->SetAlpha(1);
    for (const Ref<Node>& shown : {EnemyHUD, healthGroup}) shown->SetActive(true);
    StunNode->SetActive(false);
    DarkFire->SetActive(StateManager::IsDarkBattle() && !IsBoss());
    DamageCounterLabel->SetAlpha(0);
    FitHealthBar();
    SelectionHighlight->color = targetMark->color = ColorList::GetFontColor(Data->TileType);
    MarkAsTarget(false);
}

namespace {

/// The pool of an arena battle is drawn from its own atlas from the start.
std::string AtlasFor(Enums::EnemyType type) {
    if (StateManager::IsArenaBattle()) return "ArenaAtlas";
    // Bosses and common enemies are drawn from separate atlases, both chosen by LevelManager.
    return EnemyDB::IsIn(EnemyDB::BossList, type) ? LevelManager::BossAtlas : LevelManager::DarkPointAtlas;
}

} // namespace

void Enemy::ChooseAtlas() {
    // The arena sprite already has its atlas. FramesOf still needs the name, which is why AtlasFor
    // answers for the arena too.
    if (StateManager::IsArenaBattle()) return;
    EnemySprite->SetAtlas(AtlasFor(EnemyType));
}

std::vector<const SpriteFrame*> Enemy::FramesOf(Enums::EnemyType type) {
    const EnemyData* record = EnemyDB::GetEnemyData(type);
    if (!record) return {};
    // The underscore ends the name, so a stem such as "imp" does not also collect the frames of
    // "imp2".
    return Atlases::WithPrefix(record->Stem(StateManager::IsDarkBattle()) + '_', AtlasFor(type));
}

// The shaker's scale is included, so parts placed by this size match the picture as drawn.
Vec2 Enemy::FigureSize() const {
    return EnemySprite->Size() * EnemyShaker->GetNode().scale;
}

/// The hit area is halfway up the picture, right under the countdown, which stands over its head.
void Enemy::FitToSprite() {
    // Everything below hangs on the size of the current frame, so this has to follow a change of
    // atlas or animation.
    const Vec2 size = FigureSize();
    HitArea->position = {0, size.y / 2};
    overhead->position = {0, size.y};
    EnemyHUD->position = {0, size.y + kHudAboveHead};
    tapArea->SetSize({size.x - 12, size.y - tapArea->position.y});
    // Over a boss it would run into the skills' titles.
    DamageCounterLabel->Parent()->position.y = std::min(size.y, kHighestNumber);
    DamageCounterLabel->fontSize = IsBoss() ? 46 : 36;
    FitShadow();
}

void Enemy::FitHealthBar() {
    HealthBarSprite->SetSprite("enemy_bar_" + ToString(Data->TileType));
    // The left end is fixed 5 units inside the track; SetHealth then changes only the width.
    HealthBarSprite->position.x = kBarInset - healthTrack->Width() / 2;
}

/// Without a size of its own the shadow is as wide as the picture and a little more; an entry that gives no width
/// makes it half as wide.
void Enemy::FitShadow() {
    const auto special = EnemyDB::ShadowSpecs.find(EnemyType);
    const bool listed = special != EnemyDB::ShadowSpecs.end();
    const EnemyDB::ShadowSpec spec = listed ? special->second : EnemyDB::ShadowSpec{};
    // Dividing by the parent's scale turns the figure's width into the shadow's own units. With a
    // figure of 100, an unlisted enemy gets 106 and a listed one without a width gets 56.
    const float figure = FigureSize().x / Shadow->Parent()->scale.x;
    const float usualWidth = listed ? figure / 2 + 6 : figure + 6;
    Tweens::Kill(Shadow);
    Shadow->SetAlpha(kShadowAlpha);
    Shadow->SetSize({spec.width > 0 ? spec.width : usualWidth, spec.height > 0 ? spec.height : kShadowHeight});
    Shadow->position = {spec.x, spec.y};
}

void Enemy::ShowLilyPad() {
    // The pad needs all three: a campaign battle, the swamp stage and an enemy that floats.
    const bool afloat = StateManager::IsCampaignBattle() && LevelManager::CurrentStage == Enums::StageType::Swamp &&
                        EnemyRules::Floats(EnemyType);
    LilyPad->SetActive(afloat);
    if (afloat) LilyPad->Restart(IsBoss() ? "lotus_big_" : "lotus_small_", LilyPad->framesPerSecond, true);
}

Sequence Enemy::AnimateEnemyEntrance(float delay) {
    if (delay > 0) co_await Seconds(delay);
    EnemyShaker->Restart();
    _spriteAnimation->Restart();
    PlaySfx(Enums::SoundClips::Jump);
    MoveTo(this, OriginalLocalPos, 0.6f);
}

bool Enemy::IsBoss() const {
    return EnemyDB::IsIn(EnemyDB::BossList, EnemyType);
}

// In the last wave the sprites take the night colour, so whatever resets a sprite should use this
// and not plain white.
Color Enemy::EnemyColor() const {
    return LevelManager::IsLastWave() ? NightColor : Color::White;
}

// Keeps health between 0 and the cap, so callers may pass overkill or overhealing. With 100 units
// inside the insets, 30 of 120 health draws a bar of 25.
void Enemy::SetHealth(int value) {
    _health = std::clamp(value, 0, _hCap);
    HealthBarSprite->SetActive(_health > 0);
    // The test also keeps a cap of 0 out of the division, since health cannot then be above 0.
    if (_health > 0) HealthBarSprite->SetWidth((healthTrack->Width() - 2 * kBarInset) * _health / _hCap);
}

/// A wave's enemies fall due one turn apart; after the first wave, and in every third level, a turn sooner.
void Enemy::StartCountdown() {
    // A pace of 3 in position 1 starts at 4, or at 3 when hurried.
    SetAttackTurn(Data->AttackPace + PositionInBattle);
    // Levels 3, 6, 9 and so on are hurried unless they are boss levels. A later wave in such a
    // level still loses only one turn.
    const bool hurriedLevel = (LevelManager::CurrentLevelIndex + 1) % 3 == 0 && !LevelManager::IsBossLevel;
    if (LevelManager::currentWaveIndex > 0 || hurriedLevel) SetAttackTurn(_attackTurn - 1);
}

void Enemy::SetAttackTurn(int value) {
    if (!Data) return;
    // Counting below 1 starts the next round at the full pace, so the turn after a 1 reads as the
    // pace again. A hurried enemy with pace 1 in position 0 therefore stays at 1.
    _attackTurn = value > 0 ? value : Data->AttackPace;
    AttackTurnBlinker->SetActive(_attackTurn == 1);
    AttackTurnArrow->color = AttackTurnLabel->color = IndicatorColor();
    AttackTurnLabel->SetText(std::to_string(_attackTurn));
}

Color Enemy::IndicatorColor() const {
    switch (_attackTurn) {
    case 0: return ColorList::Transparent;
    case 1: return ColorList::AttackTurnDanger;
    case 2: return ColorList::AttackTurnWarning;
    default: return ColorList::AttackTurnNormal;
    }
}

// Ends a move for this enemy: the countdown drops by one, and a stun wears off. Both flags are
// cleared as they are read, so each holds for one move.
void Enemy::OnMoveFinish() {
    if (!Active) return;
    if (!std::exchange(firstsy, false)) SetAttackTurn(_attackTurn - 1);
    if (!std::exchange(stuned, false)) return;

    StunNode->SetActive(false);
    EnemyHUD->SetActive(true);
    // The running tween is finished first so that it cannot disturb the flash of waking up.
    Tweens::Complete(EnemySprite);
    Tint(EnemySprite, ColorList::Bleach, EnemyColor(), 0.1f);
    _spriteAnimation->Play();
}

// The added turn cancels the one that the end of the move takes away. An enemy at 2 goes to 3 and
// is back at 2 when it wakes.
void Enemy::StunEnemy() {
    SetAttackTurn(_attackTurn + 1);
    EnemyHUD->SetActive(false);
    StunNode->SetActive(true);
    stuned = true;
}

// Tapping an enemy makes it the target, and tapping the target again clears it. Boss fights take
// no choice.
void Enemy::OnTapped() {
    if (!Active || SelectionManager::SelectionIsBlocked() || LevelManager::IsBossTime()) return;
    PlaySfx(Enums::SoundClips::Click);

    // The old target is cleared before the new one is set, so at most one enemy carries the mark.
    const Ref<Enemy> previous = std::exchange(LevelManager::TargetedEnemy, nullptr);
    if (previous) previous->MarkAsTarget(false);
    if (previous == this) return;
    LevelManager::TargetedEnemy = this;
    MarkAsTarget(true);
    Tweens::Complete(SelectionHighlight);
    PunchScale(SelectionHighlight, 0.3f, 0.3f);
}

// Changes only the marks; LevelManager::TargetedEnemy is kept by the callers.
void Enemy::MarkAsTarget(bool marked) {
    SelectionHighlight->SetActive(marked);
    targetMark->SetActive(marked);
}
