/*
 * Runs the timed bundle offers, one for the light and one for the dark campaign, on a shared cycle
 * clock. A reset restarts the clock, creates the offers and saves them; once the cycle and its
 * cooldown have passed, CheckForBundleCooldown triggers the next reset. Only a type and an index
 * are kept beside each offer, and LoadBundles rebuilds the offers from these. Purchases mark the
 * side's offer as bought until the next reset.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "profile/BoolPrefs.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::BundleTypes;

namespace {

constexpr int kLastChestBundle = 3;

BundlePtr ChestBundle(bool isDark) {
    return std::make_shared<BundleData>(false, isDark);
}

bool MissesABundleOfFigurines(int heroIndex) {
    // The index must name a hero in HeroDB, since the record is read straight away. Both limits
    // count as inside: with a range of 10 to 50, 10 or 30 missing figurines pass and 9 do not.
    const HeroPtr hero = HeroDB::GetData(heroIndex);
    const auto* range = Tuning::FigBundleTierPackagesMinMax.Find(hero->Tier);
    const int missing = Sum(hero->FigCost(), -std::int64_t{UserProfile::GetFigurines(heroIndex)});
    return range && missing >= range->at(0) && missing <= range->at(1);
}

BundlePtr RebuildOffer(bool isDark) {
    // Campaign's members refer to the profile state, which is why other methods can write through
    // a const Campaign or a temporary one.
    const Campaign campaign = CampaignOf(isDark);
    if (campaign.bundleType == BundleTypes::None) return nullptr;
    // The index has two meanings: a hero for figurine bundles, otherwise the bundle's own number,
    // where a negative one stands for the starter pack.
    if (campaign.bundleType != BundleTypes::Fig) return std::make_shared<BundleData>(campaign.bundleIndex < 0, isDark);
    if (const HeroPtr hero = HeroDB::GetData(campaign.bundleIndex); hero && IsSoldInBundles(*hero))
        return std::make_shared<BundleData>(hero);
    Core::LogError("_bundleData = new BundleData(heroData) NULL!");
    return nullptr;
}

} // namespace

bool profile::IsSoldInBundles(const HeroData& hero) {
    return hero.Tier >= Enums::HeroTier::Common && hero.Tier <= Enums::HeroTier::Legendary;
}

BundlePtr UserProfile::GetBundleData(bool isDark) {
    if (const BundlePtr offer = CampaignOf(isDark).bundle) return offer;
    // Callers must accept null. A missing light offer resets the whole cycle and this call returns
    // null, while a missing dark one is replaced by a chest bundle without touching the clock.
    if (!isDark) {
        ResetBundles();
        return nullptr;
    }
    if (IsDarkModeUnlocked()) {
        state._bundleData_Dark = ChestBundle(true);
        SaveBundles();
    }
    return state._bundleData_Dark;
}

DateTime UserProfile::BundleStartTime() {
    return state._bundleStartTime;
}

void UserProfile::SetBundleStartTime(DateTime value) {
    Store(state._bundleStartTime, value);
}

int UserProfile::GetBundleRemainingSeconds() {
    return SecondsLeft(state._bundleStartTime, Tuning::BundleCycleInSecs);
}

bool UserProfile::CheckForBundleCooldown() {
    const int remaining = GetBundleRemainingSeconds();
    // Time left runs below zero during the cooldown. With a cooldown of 20 s, -10 reports a
    // cooldown, while -20 starts a new cycle and reports none.
    if (remaining >= 0) return false;
    if (remaining > -Tuning::BundleCooldownInSecs) return true;
    ResetBundles();
    return false;
}

void UserProfile::ResetBundles() {
    state._bundleStartTime = Clock::UtcNow();
    for (const bool isDark : {false, true}) {
        CampaignOf(isDark).bundlePurchased = false;
        // Skipped before its starter flag is cleared, so the dark starter pack is still waiting
        // when dark mode opens.
        if (isDark && !IsDarkModeUnlocked()) continue;
        CreateBundle(isDark);
        // Must follow CreateBundle, which reads the flag. The starter pack is thus offered for one
        // cycle, bought or not.
        CampaignOf(isDark).starterBundleAvailable = false;
    }
    BoolPrefs::SetBool("bundle_notify", true);
    if (XPLevel() > Tuning::BundleNotiXpFilter) ProfileSignals::NewBundlesOffered.Raise();
    SaveBundles();
}

/// The starter pack comes first; after it, figurine and chest bundles take turns while there are heroes to offer.
void UserProfile::CreateBundle(bool isDark) {
    const Campaign campaign = CampaignOf(isDark);
    if (campaign.starterBundleAvailable) {
        campaign.bundle = std::make_shared<BundleData>(true, isDark);
        return;
    }
    // bundleType still describes the previous offer here, because SaveBundles updates it only
    // after the new one exists. That is what makes the two kinds alternate.
    const HeroPtr hero = campaign.bundleType == BundleTypes::Fig ? nullptr : DrawBundleFig(isDark);
    campaign.bundle = hero ? std::make_shared<BundleData>(hero) : ChestBundle(isDark);
}

HeroPtr UserProfile::DrawBundleFig(bool isDark) {
    std::vector<int> candidates = HeroesShortOfFigurines(isDark);
    // With fewer than two heroes the history would soon rule out everyone, so it is cleared before
    // the filter to let the same hero return.
    if (candidates.size() < 2) ClearBundleHistory(isDark);
    std::erase_if(candidates, [&](int hero) {
        return std::ranges::count(CampaignOf(isDark).bundleHistory, hero) > 0 || !MissesABundleOfFigurines(hero);
    });
    // No hero fits, so the caller falls back to a chest bundle, and the next draw starts with an
    // empty history.
    if (candidates.empty()) {
        ClearBundleHistory(isDark);
        return nullptr;
    }
    const int drawn = Random::Pick(candidates);
    AddFigToBundleHistory(drawn, isDark);
    return HeroDB::GetData(drawn);
}

void UserProfile::ClearBundleHistory(bool isDark) {
    Core::Log("cleaning... dark ? ", isDark);
    Store(CampaignOf(isDark).bundleHistory, {});
}

void UserProfile::AddFigToBundleHistory(int heroIndex, bool isDark) {
    CampaignOf(isDark).bundleHistory.push_back(heroIndex);
    Save();
}

void UserProfile::SaveBundles() {
    for (const bool isDark : {false, true}) {
        const Campaign campaign = CampaignOf(isDark);
        const BundlePtr& offer = campaign.bundle;
        campaign.bundleType = offer ? offer->BundleType : BundleTypes::None;
        // Without an offer the type becomes None and the old index stays, which does no harm as
        // RebuildOffer tests the type first.
        if (offer) campaign.bundleIndex = offer->BundleType == BundleTypes::Fig ? offer->HeroIndex : offer->BundleIndex;
    }
    Save();
}

void UserProfile::LoadBundles() {
    state._bundleData = RebuildOffer(false);
    state._bundleData_Dark = RebuildOffer(true);
    // Only a light type of None starts a new cycle here. A figurine offer that could not be
    // rebuilt keeps its type and is replaced when GetBundleData finds it missing.
    if (state._bundleType == BundleTypes::None) ResetBundles();
}

bool UserProfile::isStarterPackAvailable(bool isDark) {
    return CampaignOf(isDark).starterBundleAvailable;
}

int UserProfile::BundleChestIndex() {
    return std::min(state._bundleChestIndex, kLastChestBundle);
}

int UserProfile::BundleChestIndexDark() {
    return std::min(state._bundleChestIndexDark, kLastChestBundle);
}

void UserProfile::PurchaseFigBundle(const BundleData& bundle) {
    AddFigurines(bundle.HeroIndex, bundle.FigReward, false);
    SetEnergy(Sum(Energy(), bundle.EnergyReward));
    if (bundle.IsDark)
        SetDarkGold(Sum(DarkGold(), bundle.GoldReward));
    else
        SetGold(Sum(Gold(), bundle.GoldReward));
    UpdateSoldOutBundle(bundle.IsDark);
    Save();
}

// Counts the purchase and marks the offer; the chest's contents are not added here.
void UserProfile::PurchaseChestBundle(bool isDark) {
    Add(CampaignOf(isDark).chestBundlesBought, 1);
    UpdateSoldOutBundle(isDark);
    Save();
}

void UserProfile::PurchaseStarterBundle(bool isDark) {
    CampaignOf(isDark).starterBundleAvailable = false;
    UpdateSoldOutBundle(isDark);
    Save();
}

void UserProfile::UpdateSoldOutBundle(bool isDark) {
    CampaignOf(isDark).bundlePurchased = true;
}

void UserProfile::DEBUG_CLEAN_BUNDLES() {
    if (!Application::IsEditor) return;
    for (const bool isDark : {false, true}) {
        const Campaign campaign = CampaignOf(isDark);
        // With None stored, a following LoadBundles starts a new cycle, and the restored flag
        // makes that cycle offer the starter pack.
        campaign.bundleType = BundleTypes::None;
        campaign.bundlePurchased = false;
        campaign.starterBundleAvailable = true;
        campaign.chestBundlesBought = 0;
    }
    Save();
}
