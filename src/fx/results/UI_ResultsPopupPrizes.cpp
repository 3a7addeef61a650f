/*
 * Chooses the chest, dresses it, and grants what is in it. CreateChest has to run first: it
 * settles chestType, darkChest and chestLevel, from which DressChest picks sprite and glow and the
 * two prize methods draw their contents. Prizes reach the profile as soon as they are drawn,
 * before the player has seen them on cards. Experience takes a path of its own through xpDue,
 * which holds the amount the screens have not heard of yet and is emptied by whichever method
 * tells them.
 */
#include "app/StateManager.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "fx/FXManager.h"
#include "fx/results/ChestRoll.h"
#include "fx/results/RewardChest.h"
#include "fx/results/RewardRow.h"
#include "fx/results/UI_ResultsPopup.h"
#include "fx/results/UI_RewardItem.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "map/UI_LevelInfo.h"
#include "profile/OwedChests.h"
#include "profile/UserProfile.h"
#include "sdk/services/GameServicesManager.h"
#include "town/UI_StoreButton.h"
#include "town/UI_StorePopup.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

using Enums::ChestTypes;
using Enums::LevelDrop;

namespace {

// Pages other than the two gem ones, None among them, fall through to the golden chest.
ChestTypes ChestOnPage(UI_ShopPopup::ChestsPages page) {
    using enum UI_ShopPopup::ChestsPages;
    return page == GemSuperChest ? ChestTypes::ShopSuperGem
           : page == GemChest    ? ChestTypes::ShopGem
                                 : ChestTypes::ShopGold;
}

/// The purchase that has just raised the golden chest's level still opens a chest of the level before.
int GoldenChestLevel() {
    // At chest level 4 with a count of 0, the chest opened is of level 3; with a count of 2 it is
    // of level 4. Daily chests and IgnoreChestUpgrade take no step back, and the lower bound keeps
    // level 0 from becoming -1.
    const bool justRaised =
        UserProfile::ChestCount() == 0 && !UI_ResultsPopup::IsDailyChest() && !UI_ResultsPopup::IgnoreChestUpgrade;
    return std::max(0, UserProfile::ChestLevel() - (justRaised ? 1 : 0));
}

std::string ChestSprite(ChestTypes type, bool dark, int level) {
    const std::string ending = dark ? "_dark" : "";
    switch (type) {
    case ChestTypes::ShopGem: return "magic_chest" + ending;
    case ChestTypes::ShopSuperGem: return "super_chest" + ending;
    // Golden chests have a picture for each level in the light look but a single dark one: level 3
    // gives "golden_chest_03", and dark gives "golden_chest_00_dark" at any level.
    case ChestTypes::ShopGold: return fmt::format("golden_chest_{:02}{}", dark ? 0 : level, ending);
    default: return fmt::format("chest_{:02}{}", ToInt(type), ending);
    }
}

/// The glow round a dark chest, and the light that comes out of it.
std::pair<Color, Color> DarkGlows(ChestTypes type) {
    constexpr Color kViolet{0.8f, 0.5f, 0.8f, 1};
    switch (type) {
    case ChestTypes::Bronze: return {Color::White * 0.3f, Color::White * 0.15f};
    case ChestTypes::Silver: return {Color::Grey, Color::White * 0.4f};
    case ChestTypes::Gold: return {Color::White.WithAlpha(0.25f), Color::White.WithAlpha(0.4f)};
    case ChestTypes::ShopGold:
        return {kViolet.WithAlpha(0.25f), ColorList::GetSecondaryColor(Enums::TileType::Red, 0.4f)};
    default: return {kViolet.WithAlpha(0.3f), ColorList::GetFontColor(Enums::TileType::Red, 0.4f)};
    }
}

} // namespace

bool UI_ResultsPopup::GetIsDark() {
    // The order matters. An open arena popup rules out dark whatever the mode, and an open daily
    // popup sets the mode aside, so that a daily chest follows the option chosen there.
    if (UI_ArenaPopup::Instance) return false;
    if (StateManager::DarkMode && !UI_DailyPopup::Instance) return true;
    return IsDailyChest() && UI_DailyPopup::IsDailyOptionDark();
}

bool UI_ResultsPopup::IsFirstBossKill() {
    return mode == Mode::Battle && LevelManager::IsBossLevel && !LevelManager::IsCurrentLevelUnlocked;
}

void UI_ResultsPopup::CreateChest() {
    // Cleared for every kind of chest, since the shop branch alone sets a level of its own.
    chestLevel = 0;
    if (mode != Mode::Chest) {
        chestType = RollLevelChest();
        darkChest = StateManager::DarkMode;
    } else if (IsBundleChest()) {
        // The debt is settled in the frame, and so in the commit, that grants the contents.
        chestType = UI_ShopPopup::BundleChestPurchased;
        const std::optional<OwedChests::Chest> owed = OwedChests::First();
        darkChest = owed ? owed->isDark : StateManager::DarkMode;
        if (owed) OwedChests::RemoveFirst();
    } else {
        // The default is written back to the shared page, so whoever reads ChestsPage later finds
        // the golden chest there too.
        if (UI_ShopPopup::ChestsPage == UI_ShopPopup::ChestsPages::None)
            UI_ShopPopup::ChestsPage = UI_ShopPopup::ChestsPages::GoldenChest;
        chestType = ChestOnPage(UI_ShopPopup::ChestsPage);
        chestLevel = GoldenChestLevel();
        darkChest = GetIsDark();
    }
}

ChestTypes UI_ResultsPopup::RollLevelChest() {
    // A forced chest comes before the tutorial, the boss and the draw. ForceChest counts from 1,
    // so 1 stands for the type of value 0, and anything above Gold is cut down to Gold.
    if (mode == Mode::Battle && LevelManager::IsChestResultForced())
        return std::min(static_cast<ChestTypes>(LevelManager::LevelNewData.ForceChest - 1), ChestTypes::Gold);
    if (TutorialManager::LastTutorialMoment == Enums::TutorialMoment::Quickloot || IsFirstBossKill())
        return ChestTypes::Gold;
    return ChestRoll::DrawLevelChestType();
}

void UI_ResultsPopup::DressChest() {
    const std::string sprite = ChestSprite(chestType, darkChest, chestLevel);
    chest->Dress(sprite, sprite);
    ChestFireNode->SetActive(darkChest);
    if (darkChest) {
        std::tie(chest->ChestGlow->color, chest->ChestOpenGlow->color) = DarkGlows(chestType);
        return;
    }
    // The table is indexed by the type's number, and at() throws for a type that has no colour in
    // it. Dark chests have returned by now, so the larger glows below belong to the light look.
    chest->ChestGlow->color = ChestGlowColors.at(ToInt(chestType));
    if (chestType == ChestTypes::ShopGem) chest->ChestGlow->SetScale(1.5f);
    if (chestType == ChestTypes::ShopSuperGem) chest->ChestGlow->SetScale(2);
}

void UI_ResultsPopup::CreateResultsPrizes() {
    if (mode == Mode::QuickLoot) PayForQuickLoot();

    const auto progress = UserProfile::GetCurrentLevelProgress();
    const LevelPtr level = LevelDB::GetCurrentSubLevel();
    const LevelDrop drop = level ? level->Drop : LevelDrop::None;
    // Both multipliers must be settled before LevelPrizes receives them. The reward cards read the
    // same static values later to print the factor.
    if (progress->DropAvailable && drop == LevelDrop::xp_2x) _xpMultiplier = ChestRoll::DropMultiplier(chestType);
    if (progress->DropAvailable && drop == LevelDrop::gold_2x) _goldMultiplier = ChestRoll::DropMultiplier(chestType);

    // Worked out before ClaimDrop, which acts on the same record. Quick loot hands out the level's
    // drop even if DropAvailable is false, but the multipliers above do not change for it then.
    const bool willDrop = mode == Mode::QuickLoot || progress->DropAvailable;
    if (willDrop) progress->ClaimDrop();
    prizes = ChestRoll::LevelPrizes({.type = chestType,
                                     .dark = darkChest,
                                     .drop = willDrop ? drop : LevelDrop::None,
                                     .xpMultiplier = _xpMultiplier,
                                     .goldMultiplier = _goldMultiplier});
    ChestRoll::Grant(prizes, darkChest);
    // Experience has to be the first prize: its amount is read here, and FinishCollection starts
    // the flight from the first card.
    xpDue = prizes.front().Amount;
    // The experience is stored with the rest. After a battle no screen is waiting to offer a level-up; over the lobby
    // it would offer one before the card has shown it, so the screens hear of it when the card closes.
    if (mode == Mode::Battle) GrantExperience();
    // After a battle xpDue is already 0 and this is skipped. In quick loot 40 points are stored
    // here while xpDue stays 40, which tells FinishCollection to announce them without adding them
    // again.
    if (xpDue > 0) UserProfile::StoreXP(SaturatingSum(UserProfile::XP(), xpDue));

    if (IsFirstBossKill() && GameServicesManager::Instance)
        GameServicesManager::Instance->BeatBossAchievement(LevelManager::GetBoss(false));
    if (mode == Mode::QuickLoot && chestType == ChestTypes::Gold) UI_MainScreen::Instance->UpdateAllNotifications();
}

void UI_ResultsPopup::PayForQuickLoot() {
    // The energy is not compared with the cost here, so that has to be settled before quick loot
    // begins.
    UserProfile::SetEnergy(UserProfile::Energy() - LevelDB::GetCurrentSubLevel()->EnergyCost);
    UserProfile::AddEnemyBubbles(UI_LevelInfo::CurrentEnemyList, false);
    UI_StoreButton::UpdateNotifications();
}

void UI_ResultsPopup::CreateShopPrizes() {
    prizes = ChestRoll::DrawShopPrizes({.type = chestType,
                                        .dark = darkChest,
                                        .level = chestLevel,
                                        .withGold = !IsBundleChest(),
                                        .tutorial = TutorialManager::IsTutorialAvailable});
    ChestRoll::Grant(prizes, darkChest);
}

void UI_ResultsPopup::GrantExperience() {
    // The exchange empties xpDue as it is read, so a second call adds nothing.
    if (xpDue > 0) UserProfile::SetXP(SaturatingSum(UserProfile::XP(), std::exchange(xpDue, 0)));
}

void UI_ResultsPopup::FinishCollection() {
    // Emptied first, so closing twice announces once. The points are in the profile by now, and
    // what follows only spreads the news.
    const int amount = std::exchange(xpDue, 0);
    if (amount > 0) UserProfile::AnnounceXP();
    if (amount > 0 && UserProfile::IsLevelingUp() && FXManager::Instance && FXManager::Instance->IsActiveInTree()) {
        const Vec2 xpCard = ItemsMover->items.front()->GetNode().WorldPosition();
        FXManager::Instance->ShowFlyingItemFX(VectorX::AddOffsetY(xpCard, 20), UI_XpLevelUpPopup::XpTargetPos, amount,
                                              Enums::ItemType::XP);
    }
    if (UI_StorePopup::Instance) UI_StorePopup::Instance->RefreshValues();
}
