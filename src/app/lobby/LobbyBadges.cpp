/*
 * Works out the lobby's badges from the profile, the hero tables and the tuning values, and keeps
 * no state of its own, so each call reads afresh.
 */
#include "app/lobby/LobbyBadges.h"

#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

namespace LobbyBadges {

Heroes ForHeroes(bool isDark) {
    const HeroList heroes = HeroDB::GetCampaignData(isDark);
    // The whole list is searched for an unlock or evolution before level-ups are looked at, so a
    // late hero ready to evolve outranks an earlier one ready to level up.
    for (const HeroPtr& hero : heroes)
        if (hero->IsReadyToUnlock() || hero->IsReadyToEvolve()) return Heroes::UnlockOrEvolve;

    const std::vector<int> deck = isDark ? UserProfile::DarkDeck() : UserProfile::Deck();
    for (const HeroPtr& hero : heroes)
        if (hero->IsReadyToLevelUp() && std::ranges::count(deck, hero->Index) > 0) return Heroes::LevelUp;
    return Heroes::None;
}

// Enough keys of one kind will do; the kinds are not added together.
bool ForChests(bool isDark) {
    if (isDark)
        return UserProfile::DarkKeys() >= Tuning::GoldChestCostInDarkKeys ||
               UserProfile::DarkGemKeys() >= Tuning::GemChestCostInDarkKeys ||
               UserProfile::DarkSuperGemKeys() >= Tuning::GemSuperChestCostInDarkKeys;
    return UserProfile::Keys() >= Tuning::GoldChestCostInKeys || UserProfile::GemKeys() >= Tuning::GemChestCostInKeys ||
           UserProfile::SuperGemKeys() >= Tuning::GemSuperChestCostInKeys;
}

bool ForShop() {
    const bool marketIsNew = TutorialManager::IsTutorialAvailable && !TutorialManager::IsTutorialOn() &&
                             Tuning::IsMarketUnlocked() &&
                             !TutorialManager::IsTutorialized(Enums::TutorialMoment::MarketUnlock);
    // With no saved "bundle_notify" the bundle badge may still show, as the default is true.
    return marketIsNew || (UserProfile::XPLevel() > Tuning::BundleNotiXpFilter &&
                           !UserProfile::CheckForBundleCooldown() && BoolPrefs::GetBool("bundle_notify", true));
}

} // namespace LobbyBadges
