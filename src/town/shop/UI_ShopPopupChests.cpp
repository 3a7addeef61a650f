// The chests screen, and the stage that any page of the shop clears for a chest's opening.

#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "fx/results/UI_ResultsPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/OwedChests.h"
#include "profile/UserProfile.h"
#include "town/TownCalls.h"
#include "town/shop/ChestDisplay.h"
#include "town/shop/ChestLevelBar.h"
#include "town/shop/ShopPanel.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/Tutorial.h"

using Enums::TileType;

namespace {

// By page.
constexpr std::array kTitles{"chest_treasure_title", "chest_magic_title", "chest_mystic_title"};
// PageIndex() picks the entry here, so the order has to match the titles above and the chest
// pages.
constexpr std::array kDots{Dot::Gorvenne_OrdinaryBox, Dot::Gorvenne_MagicBox, Dot::Gorvenne_MysteriousBox};

/// A bundle's chest belongs to the campaign that it was bought for.
bool IsOpeningDarkChest() {
    // While a bundle's chest is being opened the first owed chest decides, even if the player has
    // since changed mode. In every other case, or with no chest owed, the current mode does.
    const std::optional<OwedChests::Chest> owed = OwedChests::First();
    return UI_ResultsPopup::IsBundleChest() && owed ? owed->isDark : StateManager::DarkMode;
}

} // namespace

void UI_ShopPopup::Ink::Apply(Label& label) const {
    label.color = color1;
    label.outlineColor = color2;
}

void UI_ShopPopup::SetupChestsScreen() {
    // A request is used up here, so it holds for one set-up. Without one, a running tutorial keeps
    // the page that was last set, and otherwise the screen starts on the gold chest.
    if (requestedPage)
        ChestsPage = *std::exchange(requestedPage, std::nullopt);
    else if (!Tutorial::Instance)
        ChestsPage = ChestsPages::GoldenChest;
    IsWaitingForReturn = true;

    for (int i = 0; i < std::ssize(chests); ++i) {
        // A page that is gliding out still has its button under the pointer.
        RegisterButton(chests[i]->chestButton, this, [this, i] {
            if (i == selection) OnChestClicked();
        });
    }
    UpdateChetsVisuals();
}

// Each table holds face and outline side by side, so entry n sits at 2n and 2n + 1: a gold chest
// at level 2 reads colours 4 and 5. Dark mode is tested first because its single pair serves every
// page. A table that is too short throws from at().
UI_ShopPopup::Ink UI_ShopPopup::ChestInk(ChestsPages page) const {
    const auto pair = [](const std::vector<Color>& colors, int index) {
        return Ink{colors.at(2 * index), colors.at(2 * index + 1)};
    };
    if (StateManager::DarkMode) return pair(darkNameColors, 0);
    if (page == ChestsPages::GoldenChest) return pair(ChestColors, UserProfile::ChestLevel());
    // The comparison serves as the index: false gives pair 0, and true gives pair 1 for
    // GemSuperChest.
    return pair(ChestLabelColors, page == ChestsPages::GemSuperChest);
}

void UI_ShopPopup::UpdateChetsVisuals() {
    const bool isDark = StateManager::DarkMode;
    // Chests and pages are walked with one index, so both lists must be in the order of
    // ChestsPages.
    for (int i = 0; i < std::ssize(chests); ++i) {
        const Ink ink = ChestInk(static_cast<ChestsPages>(i));
        ink.Apply(*pages[i]->title);
        chests[i]->chestGlow->color = ink.color1.WithAlpha(0.3f);
        chests[i]->Show(isDark);
    }
    // The new-level mark waits until the first intro is over, and stays off in dark mode or while
    // the results popup asks for the upgrade to be ignored.
    chests.front()->newLevel->SetActive(!firstsy && !isDark && UserProfile::IsChestLeveledUp() &&
                                        !UI_ResultsPopup::IgnoreChestUpgrade);
    // What follows shows the level of the gold chest, which dark mode does not use.
    if (isDark) return;

    const Color levelColor = ChestInk(ChestsPages::GoldenChest).color1;
    pages.front()->border->color = levelColor.WithAlpha(0);
    // The second colour is the face of the next level, at 2 * level + 2. At the top level that
    // would run past the end, so it stops at the last entry: with six colours, level 1 reads index
    // 4, and level 2 reads 5 instead of 6.
    levelBar->Show(levelColor,
                   ChestColors.at(std::min<int>(2 * UserProfile::ChestLevel() + 2, ChestColors.size() - 1)));
}

void UI_ShopPopup::UpdateChestPriceColors(bool ChestTutorial) {
    for (int i = 0; i < std::ssize(chests); ++i)
        chests[i]->UpdatePriceColor(ChestTutorial && static_cast<ChestsPages>(i) == ChestsPages::GemChest);
}

// The colours are kept in bundleInk until TitleRewards() uses them, so for a bundle this has to
// run before BuyChest().
void UI_ShopPopup::UpdateChestColors() {
    bundleInk = IsOpeningDarkChest()
                    ? Ink{ColorList::DarkGoldFontColor, Color::Grey}
                    : Ink{ColorList::GetFontColor(TileType::Purple), ColorList::GetIdleColor(TileType::Purple)};
}

void UI_ShopPopup::ShowTutorial_06_OpenGoldChest(bool value) {
    // The check comes first because front() needs a chest in the list.
    if (SellsChests()) chests.front()->chestButton->Child("HandScaler")->SetActive(value);
}

// Opening a chest

void UI_ShopPopup::OnChestClicked() {
    // isShowingChest stays set from ClearStage() to RestoreStage(), so a second press during a
    // reveal cannot pay again.
    if (isShowingChest || !isOn() || !SellsChests() || ChestsPage == ChestsPages::None) return;
    const ChestOffer offer = ChestOffer::For(ChestsPage, StateManager::DarkMode);
    const ChestOffer::Payment payment = offer.Pay();
    if (payment == ChestOffer::Payment::NoRoom) return UI_HUD::TellGoodsRefused();
    if (payment == ChestOffer::Payment::Refused)
        return offer.gemCost ? UI_ConfirmationPopup::Instance->LaunchOutOfGems() : chests[PageIndex()]->RefuseForKeys();

    // A chest with no gem cost is reported however it was paid for; one that has a gem cost is
    // reported only when gems paid for it.
    const bool tracked = !offer.gemCost || payment == ChestOffer::Payment::Gems;
    if (tracked && !StateManager::DarkMode) Gorvenne_PointConifg::Report(kDots.at(PageIndex()));
    Run(BuyChest());
}

/// Nothing waits before the prizes are granted, so the price and the prizes are stored together, and before the results
/// popup is built to show them.
Sequence UI_ShopPopup::BuyChest() {
    ClearStage();
    TitleRewards();
    // Decided once and handed on, so that the counter and the bar's animation agree even if the
    // page or mode changes during the reveal.
    const bool countsForLevel = ChestsPage == ChestsPages::GoldenChest && !StateManager::DarkMode;
    if (countsForLevel) UserProfile::AddToChestCounter();
    UI_ResultsPopup::GrantRewards();
    LoadPopup<Enums::Popups::ResultsPopup>();
    PlaySfx(Enums::SoundClips::MagicChest, true);
    co_await WaitForReturn(countsForLevel);
}

// RestoreStage() is the counterpart: what is hidden, blocked or tinted here has to be brought back
// there.
void UI_ShopPopup::ClearStage() {
    UI_HUD::Instance->TurnOff();
    isShowingChest = true;
    revealBlocker->SetActive(true);
    AllowScrolling(false);
    FadeTo(tray, 0, 0.3f);
    TintTo(blackout, blackoutColorDarker, 0.6f).Ease(Ease::InOutQuart);
    SlideBackButton(false, 0.3f, Ease::InQuart);
    for (const Ref<ShopPanel>& page : pages) FadeTo(page->fader, 0, 0.3f).Ease(Ease::InQuad);
    // The bar is an optional child, so a screen without one skips this.
    if (levelBar) FadeTo(levelBar->barFader, 0, 0.2f);
    Events::Instance->UI_CHEST_DROP(true);
}

void UI_ShopPopup::TitleRewards() {
    // The prefix does two jobs: it selects the dark text, such as "dark_chest_magic_title", and
    // when it is empty the title keeps its gradient.
    const std::string prefix = IsOpeningDarkChest() ? "dark_" : "";
    rewardsTitle->SetText(LanguageManager::Get(prefix + kTitles.at(static_cast<int>(ChestsPage))));
    rewardsTitle->gradient = prefix.empty();
    (UI_ResultsPopup::IsBundleChest() ? bundleInk : ChestInk(ChestsPage)).Apply(*rewardsTitle);
}

// Waits in two stages: until the results popup signals the end of the reveal, then until it has
// closed. The top bars and the title appear between the two.
Sequence UI_ShopPopup::WaitForReturn(bool countsForLevel) {
    // Gives the popup a frame to appear, since the wait below ends at once when there is no
    // Instance.
    co_await NextFrame();
    FadeTo(mountainsFader, 0, 0.5f);
    // The test for Instance keeps this from waiting forever if the popup goes without clearing the
    // flag.
    co_await While([] { return IsWaitingForReturn && UI_ResultsPopup::Instance; });

    UI_HUD::Instance->ShowAllTops();
    FadeTo(rewardsFader, 1, 0.4f);
    FadeTo(mountainsFader, 1, 0.5f);
    const bool barFull = countsForLevel && UserProfile::IsChestLeveledUp();
    if (countsForLevel) co_await levelBar->CountChest(barFull);
    co_await While([] { return static_cast<bool>(UI_ResultsPopup::Instance); });

    if (levelBar) FadeTo(levelBar->infoFader, 0, 0.1f);
    for (const Ref<ChestDisplay>& chest : chests) chest->UpdateKeys();
    UpdateChestPriceColors(false);
    // The new level's colours go on before the full bar is emptied.
    if (barFull) {
        UpdateChetsVisuals();
        co_await levelBar->Empty();
    }
    RestoreStage();
}

void UI_ShopPopup::RestoreStage() {
    isShowingChest = false;
    // Set again for the next opening, whose first wait would otherwise end immediately.
    IsWaitingForReturn = true;
    purchased = true;
    // A bundle's chest borrows the page's number.
    if (SellsChests()) ChestsPage = static_cast<ChestsPages>(selection);
    revealBlocker->SetActive(false);
    FadeTo(tray, 1, 0.15f);
    TintTo(blackout, blackoutColor, 0.6f).Ease(Ease::InOutQuart);
    SlideBackButton(true, 0.2f, Ease::OutBack);
    FadeTo(rewardsFader, 0, 0.2f);
    Run(AnimateIntro());
    Events::Instance->UI_CHEST_DROP(false);
}
