/*
 * Pairs each light member of the shared `state` with its dark twin, so that code for either
 * campaign can be written once against a `Campaign`. Nothing is copied: a write through the result
 * changes the profile in memory, and storing it is left to the caller.
 */
#include "profile/ProfileState.h"

#include "app/StateManager.h"
#include "data/tables/HeroDB.h"

namespace profile {

Campaign CampaignOf(bool isDark) {
    // The `auto&` return type matters: plain `auto` would return copies, to which the reference
    // members could not bind.
    auto twin = [isDark](auto& light, auto& dark) -> auto& { return isDark ? dark : light; };
    // Designated initialisers must follow the order in which `Campaign` declares its members.
    return {
        .gold = twin(state._gold, state._darkgold),
        .keys = twin(state._keys, state._dark_keys),
        .gemKeys = twin(state._gemKeys, state._dark_gemKeys),
        .superGemKeys = twin(state._superGemKeys, state._dark_superGemKeys),
        .deck = twin(state._deck, state._darkdeck),
        .starCount = twin(state._starCount, state._starCount_Dark),
        .levels = twin(state._levelProgress_Light, state._levelProgress_Dark),
        .chapters = twin(state._chapterProgress, state._chapterProgress_Dark),
        .chapterRewards = twin(state._chapterRewards, state._chapterRewardsDark),
        .dropTime = twin(state._dropTime, state._dark_dropTime),
        .market = twin(state._marketSlots, state._dark_marketSlots),
        .hourlyGiftTime = twin(state._hourlyGiftTime, state._hourlyGiftTime_Dark),
        .bundle = twin(state._bundleData, state._bundleData_Dark),
        .bundleType = twin(state._bundleType, state._bundleType_Dark),
        .bundleIndex = twin(state._bundleDataIndex, state._bundleDataIndex_Dark),
        .chestBundlesBought = twin(state._bundleChestIndex, state._bundleChestIndexDark),
        .starterBundleAvailable = twin(state._starterBundleAvailable, state._starterBundleAvailable_Dark),
        .bundlePurchased = twin(UserProfile::BundlePurchased, UserProfile::BundlePurchased_Dark),
        .bundleHistory = twin(state._bundleHistory, state._bundleHistory_Dark),
    };
}

// The mode is read once, at the call: a result held across a mode switch still refers to the
// earlier campaign.
Campaign CurrentCampaign() {
    return CampaignOf(StateManager::DarkMode);
}

std::vector<int> HeroesShortOfFigurines(bool isDark) {
    std::vector<int> indices;
    // A locked hero who is ready to unlock is left out, so the list can be empty.
    for (const HeroPtr& hero : HeroDB::GetCampaignData(isDark))
        if (hero->IsLocked() && !hero->IsReadyToUnlock()) indices.push_back(hero->Index);
    return indices;
}

} // namespace profile
