// The course of a turn, a wave and the battle.

#include "battle/fight/CinematicManager.h"

#include "app/GeneralManager.h"
#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/Hero.h"
#include "battle/fight/LevelDots.h"
#include "battle/hud/BattleStatsProfile.h"
#include "battle/hud/UI_ComboCounter.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "events/Purchaser.h"
#include "fx/FXManager.h"
#include "fx/UI_BattleBackground.h"
#include "profile/UserProfile.h"
#include "town/shop/UI_ShopPopup.h"

using Enums::SoundClips;
using Enums::TextTypes;

REGISTER_COMPONENT(CinematicManager);

namespace {

// Holds the sequence while the counter is not zero or the pause popup is on. The counter is
// captured by reference to be read afresh at each check, so it must outlive the wait.
Wait UntilIdleAndUnpaused(const int& counter) {
    return While([&counter] { return counter != 0 || UI_PausePopup::IsOn; });
}

// Empties the list as it takes it, so no enemy reveals its prize twice. The reveals run on the
// enemies themselves and are not waited for.
void RevealPrizes() {
    for (const Ref<Enemy>& enemy : std::exchange(LevelManager::DeadEnemies, {})) enemy->Run(enemy->RevealPrize());
}

} // namespace

void CinematicManager::Wake() {
    Instance = this;
    // Subscribed this early so that it hears the end of a move ahead of the board.
    Events& events = *Events::Instance;
    events.On_Gameplay_Start.Subscribe(this, &CinematicManager::OnGamePlayStart);
    events.On_Wave_Start.Subscribe(this, &CinematicManager::OnWaveStart);
    events.On_Wave_Finish.Subscribe(this, &CinematicManager::OnWaveFinish);
    events.On_Move_Start.Subscribe(this, &CinematicManager::OnMoveStart);
    events.On_Move_Finish.Subscribe(this, &CinematicManager::OnMoveFinish);
    events.On_Sublevel_Beat.Subscribe(this, &CinematicManager::OnLevelBeat);
    events.On_GameOver.Subscribe(this, &CinematicManager::OnGameOver);
    events.On_Revived.Subscribe(this, &CinematicManager::OnRevive);
    events.UI_On_PurchaseFinished.Subscribe(this, &CinematicManager::OnPurchaseFinished);

    BottomPanNode = Scenes::Find("BottomPanNode");
    GridBG = Scenes::Find("GridBg");
    // The scene must hold a background, as at(0) throws on an empty list.
    BattleBackground = Scenes::Current().GetAll<UI_BattleBackground>().at(0);
}

void CinematicManager::OnGamePlayStart() {
    Run(AnimateBottomUp());
    Run(AnimateLevelTitleIntro());
}

// The stages run strictly one after the other, and each waits for its animations, so the final
// check sees the result of both sides' attacks.
Sequence CinematicManager::PlayTurn(int matchCount) {
    if (LevelManager::Enemies.empty()) {
        Log::Warning("NO ENEMIES");
        co_return;
    }
    UI_ComboCounter::Ready = true;
    if (LevelManager::IsAttacking())
        co_await PlayHeroAttacks(matchCount);
    else
        co_await Seconds(0.1f);
    co_await PlayEnemyAttacks();
    co_await CheckForEndOfTurn();
}

Sequence CinematicManager::PlayHeroAttacks(int matchCount) {
    HighlightAction(true);
    co_await Seconds(0.3f);

    // The larger of the two counts is praised: with a matchCount of 2 and a MatchIndex of 5, the
    // text is for 5.
    if (const int feat = std::max(matchCount, GameManager::MatchIndex); feat >= Tuning::TextFeedbackRequirement) {
        FXManager::Instance->ShowComboText(feat);
        PlaySfx(SoundClips::StarFly);
    }
    co_await NextFrame();
    co_await While([] { return UI_ComboCounter::Animating || UI_PausePopup::IsOn; });

    Events::Instance->BATTLE_ATTACK();
    // Gives the attacks that the event sets off a frame to raise the counter. Read at once, it
    // could still be zero and end the wait too early.
    co_await NextFrame();
    co_await UntilIdleAndUnpaused(Hero::HeroAnimationCounter);
}

Sequence CinematicManager::PlayEnemyAttacks() {
    // The list is fetched once and kept for the whole sequence, so changes to the enemies during
    // the waits do not disturb the loop.
    const LevelManager::EnemyList attackers = LevelManager::AttackingEnemies();
    if (attackers.empty()) co_return;

    for (const Ref<Enemy>& enemy : attackers) {
        // Three attackers strike about 0.3, 1.6 and 2.9 seconds in. Their animations may overlap;
        // only after the last strike is the counter waited for.
        co_await Seconds(enemy == attackers.front() ? 0.3f : 1.3f);
        Events::Instance->BATTLE_ENEMY_ATTACK(enemy);
    }
    co_await NextFrame();
    co_await UntilIdleAndUnpaused(Enemy::EnemyAnimationCounter);
}

Sequence CinematicManager::CheckForEndOfTurn() {
    co_await NextFrame();
    co_await UntilIdleAndUnpaused(Enemy::EnemyAnimationCounter);
    co_await NextFrame();
    co_await UntilIdleAndUnpaused(Hero::HeroAnimationCounter);

    // Exactly one event closes the turn. A cleared wave comes before a defeat, and FinishWave then
    // asks about the defeat itself.
    if (LevelManager::GetActiveEnemies().empty())
        Events::Instance->BATTLE_FINISH_WAVE();
    else if (LevelManager::IsGameOver())
        Events::Instance->BATTLE_GAMEOVER();
    else
        Events::Instance->BATTLE_FINISH_MOVE();
}

void CinematicManager::OnMoveFinish() {
    HighlightAction(false);
    // Handlers subscribed later, as the board's is, run after this one and can still set another
    // state.
    GameManager::SetGameplayState(Enums::GameplayState::Animating);
}

void CinematicManager::OnWaveStart() {
    // Must come first, since the loop and the wave index below are read for the new wave.
    LevelManager::Instance->NextWave();
    // Entrances are staggered by place in the list: 0.5 seconds for the first, 0.7 for the third.
    // An inactive enemy still takes up its place.
    for (int i = 0; i < std::ssize(LevelManager::Enemies); ++i)
        if (Enemy& enemy = *LevelManager::Enemies[i]; enemy.Active)
            enemy.Run(enemy.AnimateEnemyEntrance(0.5f + 0.1f * i));
    if (LevelManager::currentWaveIndex > 0) ChangeScenery();
}

// Runs for every wave but the first, while MoveOnToNextWave has the tinter black. The fade at the
// end uncovers the new scenery.
void CinematicManager::ChangeScenery() {
    BattleBackground->Run(BattleBackground->AnimateIntroParallax(0, Tuning::AnimBattleParallaxDuration * 0.5f));
    if (LevelManager::IsLastWave() && StateManager::IsArenaBattle()) BattleBackground->TurnToArenaBossNight();
    if (LevelManager::IsLastWave() && StateManager::IsCampaignBattle()) BattleBackground->TurnNight();
    // Stops a tint that is still running, which would otherwise work against the fade.
    Tweens::Kill(Tinter);
    FadeTo(Tinter, 0, 0.5f);
}

void CinematicManager::OnWaveFinish() {
    Run(FinishWave());
    LevelManager::Instance->BossCheck();
}

// Prizes are revealed before the outcome is looked at, so a wave cleared in defeat still shows
// them. Defeat is tested before victory, and the next wave comes only if neither holds.
Sequence CinematicManager::FinishWave() {
    PutWaveCounterAway();
    co_await While([] { return UI_PausePopup::IsOn; });
    RevealPrizes();

    if (LevelManager::IsGameOver()) {
        co_await Seconds(1.5f);
        Events::Instance->BATTLE_GAMEOVER();
        co_return;
    }
    co_await Seconds(1);
    if (LevelManager::IsLevelBeat()) {
        co_await Seconds(0.4f);
        Events::Instance->BATTLE_COMPLETE_LEVEL();
        co_return;
    }
    co_await MoveOnToNextWave();
}

Sequence CinematicManager::MoveOnToNextWave() {
    FXManager::Instance->ShowText(LanguageManager::Get("level_clearwave"), Screen::ToWorld({0, 300}), TextTypes::White);
    PlaySfx(SoundClips::XPCollect);
    co_await Seconds(0.3f);

    Tweens::Kill(Tinter);
    // Black is reached after 0.5 seconds and the wave starts after 0.9, so the change of scenery
    // happens out of sight.
    Tint(Tinter, Color::Clear, Color::Black, 0.5f);
    co_await Seconds(0.9f);
    Events::Instance->BATTLE_START_WAVE();
    co_await Seconds(0.3f);
    Run(DisplayWaveTitle());
    co_await Seconds(0.7f);
    // The move that cleared the wave ends only now.
    Events::Instance->BATTLE_FINISH_MOVE();
}

void CinematicManager::OnLevelBeat() {
    Run(AnimateLevelCompletion());
    SoundManager::Instance->FadeMusic(true);
}

Sequence CinematicManager::AnimateLevelCompletion() {
    PlaySfx(SoundClips::VictoryJingle);
    if (StateManager::IsArenaBattle()) {
        Hero::LastType = Enums::TileType::Purple;
        Announce(LanguageManager::Get("arena_level_beat"), TextTypes::Colored);
    } else {
        Announce(LanguageManager::Get("level_youwin"), isDark ? TextTypes::White : TextTypes::Yellow);
    }
    co_await Seconds(0.6f);
    // The fade lasts one second and the results come 1.1 seconds after it begins, so the tint is
    // gone by then.
    FadeTo(Tinter, 0, 1).Ease(Ease::InQuint);
    co_await Seconds(1.1f);
    LevelManager::Instance->LoadResultsPopup();
    PlaySfx(SoundClips::Slide);
}

void CinematicManager::OnGameOver() {
    // Cleared before the sequence starts, as that may go on to load the results.
    LevelManager::Stars = 0;
    Run(AnimateLevelFailed());
    SoundManager::Instance->FadeMusic(true);
}

Sequence CinematicManager::AnimateLevelFailed() {
    Announce(LanguageManager::Get("level_defeated"), TextTypes::Red);
    PlaySfx(SoundClips::GameOverJingle);
    co_await NextFrame();
    Tweens::Kill(Tinter);
    TintTo(Tinter, {0.7f, 0.1f, 0.1f, 0.2f}, 0.55f);
    co_await Seconds(1.8f);
    LevelDots::LevelFailed();
    // If the offer opens, the sequence ends here and the dead enemies stay listed, so a revived
    // battle can still reveal their prizes.
    if (PopupHelper::LoadPopup<Enums::Popups::RevivePopup>(GameManager::Instance->PopupNest)) co_return;
    // Without the offer, the battle is given up.
    LevelManager::DeadEnemies.clear();
    LevelManager::Instance->LoadResultsPopup();
}

void CinematicManager::OnRevive() {
    FadeTo(Tinter, 0, 1);
    Announce(LanguageManager::Get("level_revived"), TextTypes::White);
    // Heals by the whole team health. The finish event that follows closes the move, which
    // CheckForEndOfTurn had ended with a game over instead.
    Events::Instance->BATTLE_HEAL_MATCH(BattleStatsProfile::TeamHealth);
    Events::Instance->BATTLE_FINISH_MOVE();
}

void CinematicManager::AttemptGemsPurchase(int index) {
    // Sets the flag and reads its old value in one step. Further requests are ignored until
    // OnPurchaseFinished clears it.
    if (std::exchange(attempting, true)) return;
    Tweens::Kill(MainBlackout);
    FadeTo(MainBlackout, 0.6f, 0.5f);
    GeneralManager::Purchaser->BuyConsumable(index);
}

void CinematicManager::OnPurchaseFinished(int index, bool success, bool bundle, std::string) {
    // A bundle that was paid for earlier is the lobby's to deliver.
    if (success && bundle) return;

    // Cleared for a failed purchase too, so that the player can try again.
    attempting = false;
    Tweens::Kill(MainBlackout);
    FadeTo(MainBlackout, 0, 0.2f);
    if (!success) {
        PlaySfx(SoundClips::Error);
        return;
    }
    // An order for a pack that is not sold is owed nothing. It is taken all the same, or it would come back at
    // every start.
    Purchaser::MarkCredited();
    const Tuning::IntList packs = Tuning::ShopGemPackages();
    // The index comes with the order, so it is checked before it is used on the list of packs.
    if (index < 0 || index >= std::ssize(packs)) {
        Log::Error(
            fmt::format("a paid order names gem pack {}, which is not sold; it gives and charges nothing", index));
        PlaySfx(SoundClips::Error);
        return;
    }
    // The sum stops at the limit of its type instead of overflowing.
    UserProfile::SetGems(SaturatingSum(UserProfile::Gems(), packs[index]));
    UserProfile::SetTotalPay(SaturatingSum(UserProfile::TotalPay(), Tuning::ShopGemPackagesPrice().at(index)));
    PlaySfx(SoundClips::GemCollect);
    // The shop may have been closed, or never opened, by the time the order arrives.
    if (UI_ShopPopup::Instance) UI_ShopPopup::Instance->OnBackButton();
}
