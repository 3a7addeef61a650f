/*
 * Runs the choice between paying gems to fight on and giving up. Paying either starts the revival,
 * which fires BATTLE_REVIVE and removes the popup, or, when gems are short, leads through the shop
 * and back to the same offer. Giving up hands over to LevelManager for the results. Both buttons
 * share the `clicked` lock, which is also held during the entrance and the shop visit.
 * RevivedCount is static, so the price carries on from one popup to the next.
 */
#include "battle/fight/UI_RevivePopup.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/Tile.h"
#include "battle/fight/LevelManager.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

using Enums::SoundClips;

REGISTER_COMPONENT(UI_RevivePopup);

namespace {

// The entrance replaces the battle's music, so a revival has to pick it again, by campaign and by
// whether this is the last wave.
SoundClips SongOfThisWave() {
    if (StateManager::DarkMode)
        return LevelManager::IsLastWave() ? SoundClips::DarkBossSong : SoundClips::DarkBattleSong;
    return LevelManager::IsLastWave() ? SoundClips::BossSong : SoundClips::BattleSong;
}

void RippleBoard() {
    int cell = 0;
    // Each tile starts 0.05 seconds after the one before: the first at 0.2, the second at 0.25,
    // the eleventh at 0.7.
    for (const Ref<Tile>& tile : Grid::AllTiles()) tile->AnimateRevive(cell++ / 20.0f + 0.2f);
}

/// A player who has lost for the first time is shown how to grow stronger.
void QueueQuickLootLesson() {
    constexpr auto kMoment = Enums::TutorialMoment::Quickloot;
    // Skipped while the main tutorial is unfinished, when the lesson has been given before, or
    // when the first hero in the table can already level up.
    if (!TutorialManager::IsTutorialAvailable || TutorialManager::TutorialFlow != Enums::TutorialFlow::Finished ||
        TutorialManager::IsTutorialized(kMoment) || HeroDB::GetData(0)->IsReadyToLevelUp())
        return;
    UserProfile::ResetLootTimer(true);
    TutorialManager::SetTutorialMoment(kMoment);
}

} // namespace

int UI_RevivePopup::cost() {
    // ldexp multiplies by two to the power of RevivedCount: a base price of 10 would give 10, 20,
    // 40 and so on.
    return TruncateToInt(std::ldexp(Tuning::ReviveCost, RevivedCount));
}

void UI_RevivePopup::Start() {
    IsOn = true;
    gemCostLabels->SetText(std::to_string(cost()));
    ShowGems();
    RegisterButton(gotoButton, &UI_RevivePopup::ReviveClicked);
    RegisterButton(cancelButton, &UI_RevivePopup::GiveUpClicked);
    Run(AnimateEntrance());
}

void UI_RevivePopup::ShowGems() {
    UpdateGemFontColor();
    gemHudLabels->SetText(Core::GroupThousands(UserProfile::Gems()));
    reviveHighlight->SetActive(UserProfile::Gems() >= cost());
}

void UI_RevivePopup::UpdateGemFontColor() {
    gemCostLabels->color = UserProfile::Gems() < cost() ? Color::Red : gemColor;
}

Sequence UI_RevivePopup::AnimateEntrance() {
    // Locks both buttons until the popup has faded in, so a tap meant for the board does not
    // choose anything.
    clicked = true;
    Tint(blackout, blackoutColorLight, blackoutColor, 0.7f);
    PunchScale(fader, 0.4f, 0.4f, 5, 0.5f);
    Fade(border, 1, 0, 1.5f);
    co_await Fade(fader, 0, 1, 0.3f).Ease(Ease::InQuart);
    SoundManager::Instance->PlayMusic(SoundClips::GameOverShimmer);
    clicked = false;
}

void UI_RevivePopup::ReviveClicked() {
    if (std::exchange(clicked, true)) return;
    // Taken once, before RevivedCount goes up: calling cost() after that would give the doubled
    // price.
    const int price = cost();
    if (UserProfile::Gems() < price) {
        Run(VisitShop());
        return;
    }
    // Revive begins by waiting a frame, so the gems are taken and the purchase is reported before
    // the battle resumes.
    Run(Revive());
    UserProfile::SetGems(UserProfile::Gems() - price);
    AnalyticsManager::ReportRevivePurchased(++RevivedCount, price);
}

Sequence UI_RevivePopup::VisitShop() {
    LoadPopup<Enums::Popups::ShopPopup>(GameManager::Instance->StoreNest);
    FadeTo(fader, 0, 0.2f);
    // The shop gets a frame to set its Instance; after that, the wait lasts until it is gone.
    co_await NextFrame();
    co_await While([] { return static_cast<bool>(UI_ShopPopup::Instance); });

    // The gems may have changed in the shop, so the total, the price colour and the highlight are
    // all brought up to date.
    ShowGems();
    FadeTo(fader, 1, 0.2f);
    co_await Seconds(0.2f);
    clicked = false;
}

Sequence UI_RevivePopup::Revive() {
    co_await NextFrame();
    SoundManager::Instance->PlayMusic(SongOfThisWave());
    PlaySfx(SoundClips::PowerTile);
    // The entrance tint may still be running and would write over the alpha set next.
    Tweens::Kill(blackout);
    blackout->SetAlpha(0);
    fader->SetAlpha(0);
    const Tween afterglow = Fade(flash, 1, 0, 0.5f);

    Events::Instance->BATTLE_REVIVE();
    RippleBoard();
    co_await afterglow;
    PlaySfx(SoundClips::PlayerHeal);
    Destroy();
}

void UI_RevivePopup::GiveUpClicked() {
    if (std::exchange(clicked, true)) return;
    QuitPopup(true);
    // Prizes of this wave's dead that are still to be shown are dropped.
    LevelManager::DeadEnemies.clear();
    LevelManager::Instance->LoadResultsPopup();
    QueueQuickLootLesson();
}
