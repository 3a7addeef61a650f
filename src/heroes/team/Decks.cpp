/*
 * Turns lists of hero indices into records, and picks heroes for a deck. `HeroesOf` is the base:
 * it keeps one result for each entry, nulls included, so positions match the deck, whereas
 * `TeamOf` drops the nulls.
 */
#include "heroes/team/Decks.h"

#include "data/Core.h"
#include "data/records/WhispData.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

HeroList Decks::HeroesOf(const std::vector<int>& deck) {
    std::vector colours(WhispData::WhispsTypes.begin(), WhispData::WhispsTypes.end());
    HeroList heroes;
    for (const int entry : deck) {
        // Each entry strikes its colour off, whisps too, so two whisps in a row differ. Once no
        // colour is left, further whisps get the first one.
        const Enums::TileType free = colours.empty() ? WhispData::WhispsTypes.front() : colours.front();
        const HeroPtr hero = entry == WhispData::Index ? WhispData::GetWhispData(free) : HeroDB::GetData(entry);
        if (hero)
            std::erase(colours, hero->TileType);
        else
            Core::LogWarning("DATA NULL: index: ", entry);
        heroes.push_back(hero);
    }
    return heroes;
}

HeroList Decks::TeamOf(const std::vector<int>& deck) {
    HeroList team = HeroesOf(deck);
    std::erase(team, nullptr);
    // Boosts are checked on the records themselves, so they outlast the returned list.
    if (const HeroPtr leader = LeaderOf(deck))
        for (const HeroPtr& hero : team) hero->CheckForBoosts(*leader);
    return team;
}

HeroPtr Decks::LeaderOf(const std::vector<int>& deck) {
    return deck.empty() || deck.front() == WhispData::Index ? nullptr : HeroDB::GetData(deck.front());
}

bool Decks::IsDark(const std::vector<int>& deck) {
    return std::ranges::any_of(HeroesOf(deck), [](const HeroPtr& hero) { return hero && hero->IsDark; });
}

HeroList Decks::Reserves(const std::vector<int>& deck, bool isDark) {
    HeroList heroes = HeroDB::GetCampaignData(isDark);
    std::erase_if(heroes,
                  [&](const HeroPtr& hero) { return hero->IsLocked() || std::ranges::count(deck, hero->Index) > 0; });
    return heroes;
}

std::vector<int> Decks::ForArena() {
    std::vector<int> deck = UserProfile::ArenaDeck();
    if (!deck.empty()) return deck;

    // An empty deck leaves nobody out, so these are all the unlocked light heroes. With exactly
    // five, `UserProfile::Deck` is returned as it is, unsorted. Otherwise the five strongest are
    // taken, strongest first, and fewer heroes make a shorter deck.
    HeroList heroes = Reserves({}, false);
    if (heroes.size() == kSlots) return UserProfile::Deck();
    std::ranges::stable_sort(heroes, std::greater{}, &HeroData::PowerRawArena);
    for (const HeroPtr& hero : heroes)
        if (deck.size() < kSlots) deck.push_back(hero->Index);
    return deck;
}
