/*
 * Manages the light, dark and arena decks and the progress of heroes through unlocking, stars,
 * levels and amulets. A hero counts as unlocked once it has an entry in the shared progress map,
 * and star upgrades use that to choose between unlocking and evolving. Changes go to the profile
 * state first and are then pushed into the hero's table record through UpdateHeroStats, so both
 * must be kept in step. Signals are raised at set points between these writes, which decides
 * whether a listener sees old or new values.
 */
#include "app/StateManager.h"
#include "data/Core.h"
#include "data/records/WhispData.h"
#include "data/tables/HeroDB.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;

namespace {

// Turns an unknown index into an exception, so the upgrade methods can work with a reference and
// need no null checks.
HeroData& HeroAt(int heroIndex) {
    const HeroPtr hero = HeroDB::GetData(heroIndex);
    if (!hero) throw std::out_of_range(fmt::format("there is no hero {}", heroIndex));
    return *hero;
}

// Reading an empty deck rebuilds and saves it, so the deck getters can change the profile. The
// dark deck can still come back empty when no dark hero is unlocked.
std::vector<int> FilledDeck(bool isDark) {
    if (CampaignOf(isDark).deck.empty()) {
        UserProfile::RecreateDeck(true, isDark);
        Core::LogWarning("RecreateDeck!!!");
    }
    return CampaignOf(isDark).deck;
}

// Listeners receive the new deck while the state still holds the old one. The signal must also
// come before the move, which would leave nothing to send.
void ReplaceDeck(bool isDark, std::vector<int> deck) {
    ProfileSignals::DeckReplaced.Raise(deck);
    Store(CampaignOf(isDark).deck, std::move(deck));
}

// A dark hero replaces the first whisp, so the other places keep their positions; with no whisp
// left, the deck stays as it is. A light hero is appended while there is room, but not during
// loading.
void TakeFreeDeckSlot(const HeroData& hero) {
    if (hero.IsDark) {
        const auto whisp = std::ranges::find(state._darkdeck, WhispData::Index);
        if (whisp != state._darkdeck.end()) *whisp = hero.Index;
    } else if (StateManager::ScreenState != Enums::ScreenState::Loading && state._deck.size() < kDeckSize) {
        std::vector<int> deck = state._deck;
        deck.push_back(hero.Index);
        UserProfile::SetDeck(deck);
    }
}

void Unlock(const HeroData& hero) {
    TakeFreeDeckSlot(hero);
    // The hero still counts as locked here, so its tokens start to drop only after the next rebuild.
    if (hero.IsDark)
        UserProfile::SetupPossibleDarkDrops();
    else
        UserProfile::SetupPossibleDrops();
    ProfileSignals::HeroUnlock.Raise(hero.Index);
    state._heroProgress[hero.Index] = {.Stars = hero.StarStart, .Level = hero.LevelStart()};
}

void Evolve(const HeroData& hero) {
    for (const auto& [evo, need] : hero.EvoRequirements)
        if (!Consume(state._evos, evo, need)) Core::Log("UpgradeHeroStars not finding evos in DB");
    // The count is raised only on the next line, hence the + 1: a hero going from 2 to 3 stars is
    // announced with 3.
    ProfileSignals::HeroEvolution.Raise(hero.Index, hero.Stars + 1);
    ++state._heroProgress[hero.Index].Stars;
}

// Shared by single and multiple level-ups. Nothing here checks that gold or tokens cover the
// price, so that has to be settled before the call.
void RaiseLevel(HeroData& hero, int levels, int coins) {
    const int newLevel = state._heroProgress.At(hero.Index).Level + levels;
    // A reference into the campaign's gold, so the gold signal further down sends the balance
    // after payment.
    int& purse = CampaignOf(hero.IsDark).gold;
    Add(purse, -std::int64_t{coins});
    // Widened before multiplying, so that a large number of levels cannot overflow int.
    Consume(state._tokens, hero.Index, std::int64_t{levels} * hero.TokenCost());
    ProfileSignals::HeroUpgrade.Raise(hero.Name, coins);

    // Listeners of HeroUpgrade above still find the old level in the state; those of the gold and
    // level signals below find the new one.
    state._heroProgress[hero.Index].Level = newLevel;
    hero.UpdateHeroStats(UserProfile::GetHeroStars(hero.Index), newLevel);
    (hero.IsDark ? ProfileSignals::DarkGoldChanged : ProfileSignals::GoldChanged).Raise(purse);
    ProfileSignals::HeroLevelRaised.Raise(hero.LevelStart(), newLevel);
    UserProfile::Save();
}

} // namespace

std::vector<int> UserProfile::Deck() {
    return FilledDeck(false);
}

void UserProfile::SetDeck(std::vector<int> deck) {
    ReplaceDeck(false, std::move(deck));
}

std::vector<int> UserProfile::DarkDeck() {
    return FilledDeck(true);
}

void UserProfile::SetDarkDeck(std::vector<int> deck) {
    ReplaceDeck(true, std::move(deck));
}

std::vector<int> UserProfile::ArenaDeck() {
    return state._arenadeck;
}

void UserProfile::SetArenaDeck(std::vector<int> deck) {
    Store(state._arenadeck, std::move(deck));
}

// Picks the strongest unlocked heroes; the stable sort keeps table order between equals. A light
// campaign without unlocked heroes falls back to the starting heroes, while a dark one is left
// with an empty deck.
void UserProfile::RecreateDeck(bool autosave, bool isDark) {
    HeroList heroes = HeroDB::GetCampaignData(isDark);
    std::erase_if(heroes, [](const HeroPtr& hero) { return hero->IsLocked(); });
    if (heroes.empty() && !isDark) return UnlockFirstDeck(true);

    std::ranges::stable_sort(heroes, std::greater{}, &HeroData::PowerAmu);
    std::vector<int>& deck = CampaignOf(isDark).deck;
    deck.clear();
    for (const HeroPtr& hero : heroes)
        if (deck.size() < kDeckSize) deck.push_back(hero->Index);
    SaveIf(autosave);
}

void UserProfile::UnlockFirstDeck(bool autosave) {
    const HeroList heroes = HeroDB::GetAllData();
    std::vector<int> deck;
    for (size_t position = 0; position < heroes.size(); ++position) {
        const HeroData& hero = *heroes[position];
        if (hero.UnlockAt != 0) continue;
        // The limit applies to the position in the hero table, not to the number of heroes picked
        // so far, so a skipped hero among the first positions leaves the deck shorter.
        if (position < kDeckSize) deck.push_back(hero.Index);
        if (hero.IsLocked()) UpgradeHeroStars(hero.Index);
    }
    // Unlocking above may itself have appended heroes to the stored deck, so the locally built one
    // is written last and replaces it.
    state._deck = deck;
    SaveIf(autosave);
}

void UserProfile::SwapInDeck(int index1, int index2) {
    if (std::min(index1, index2) < 0 || std::max(index1, index2) >= std::ssize(state._deck))
        return Log::Warning("INVALID DECK");
    std::swap(state._deck[index1], state._deck[index2]);
    Save();
}

bool UserProfile::IsCharacterUnlocked(int heroIndex) {
    return state._heroProgress.Contains(heroIndex);
}

// The cap applies to the returned value only: 7 stored stars with a maximum of 5 read as 5, and
// the stored 7 remains. A hero missing from the table has no cap.
int UserProfile::GetHeroStars(int heroIndex) {
    const int stars = state._heroProgress.Get(heroIndex).Stars;
    const HeroPtr hero = HeroDB::GetData(heroIndex);
    return hero ? std::min(stars, hero->StarMax) : stars;
}

int UserProfile::GetHeroLevel(int heroIndex) {
    return state._heroProgress.Get(heroIndex, {.Level = 1}).Level;
}

void UserProfile::UpgradeHeroStars(int heroIndex) {
    HeroData& hero = HeroAt(heroIndex);
    if (IsCharacterUnlocked(heroIndex))
        Evolve(hero);
    else
        Unlock(hero);
    Save();
    // Stars and level are read again because either branch above has just changed the progress
    // entry.
    hero.UpdateHeroStats(GetHeroStars(heroIndex), GetHeroLevel(heroIndex));
}

void UserProfile::UpgradeHeroLevel(int heroIndex) {
    HeroData& hero = HeroAt(heroIndex);
    RaiseLevel(hero, 1, hero.CoinCost());
}

void UserProfile::UpgradeHeroMultipleLevels(int heroIndex, int levels) {
    HeroData& hero = HeroAt(heroIndex);
    int coins = 0;
    // Each level is priced on its own: three levels from level 5 cost the prices at 5, 6 and 7.
    for (int i = 0; i < levels; ++i) Add(coins, hero.GetCoinCostByLevel(hero.Level + i));
    RaiseLevel(hero, levels, coins);
}

// -1 means that the class has no amulet yet, so the first upgrade stores level 0.
int UserProfile::GetAmuletRawLevel(Enums::HeroClass amuletClass) {
    return state._amulets.Get(amuletClass, -1);
}

void UserProfile::UpgradeAmulet(Enums::HeroClass amuletClass) {
    const int level = GetAmuletRawLevel(amuletClass) + 1;
    Store(state._amulets[amuletClass], level);
}

void UserProfile::DEBUG_RESET_AMULETS() {
    if (Application::IsEditor) Store(state._amulets, {});
}
