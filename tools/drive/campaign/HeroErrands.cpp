/*
 * Spends what the player owns on heroes and amulets through the collection screen. Each purchase
 * is an errand of its own, which ends when the profile or the hero's data says that nothing more
 * is due, not when a button has been tapped. `Visit` holds the shared way to a hero's details, and
 * the purchases differ in their goal and in the button they press there.
 */
#include "Player.h"
#include "app/StateManager.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "campaign/Hands.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

using Enums::ScreenState;

/// One step towards the collection. True once it shows.
bool HeadForCollection(bool dark) {
    // The state can name the collection before the popup exists, so the instance decides.
    if (StateManager::ScreenState == ScreenState::Heroes && StateManager::DarkMode == dark)
        return bool(UI_HeroesPopup::Instance);
    HeadThroughLobby(dark, "teamButton");
    return false;
}

/// Opens a hero's details, and does `step` there until `isDone`.
void Visit(const HeroData& hero, const std::string& verb, std::function<bool()> isDone, std::function<void()> step) {
    Errand{verb + ' ' + hero.Name, std::move(isDone),
           [&] {
               // The details of another hero do not count: the step then leaves them and looks up
               // the right card.
               if (StateManager::ScreenState == ScreenState::HeroDetails &&
                   UI_CharacterInfo::SelectedHero == hero.Index)
                   return step();
               if (!HeadForCollection(hero.IsDark)) return;
               const Ref<Node> card = UI_HeroesPopup::Instance->GetNode().Child("hero_" + hero.Prefix);
               if (ScrollTo(*card)) TryTap(card->Child("ButtonBG"));
           }}
        .Run();
}

void Unlock(const HeroData& hero) {
    Visit(
        hero, "unlock", [&] { return hero.IsUnlocked(); }, [] { TryTap("LevelUpButton"); });
}

void LevelUp(const HeroData& hero, int level) {
    const auto isDone = [&] {
        // Besides reaching the level, running out of gold or of readiness ends the errand, so a
        // level that cannot be had does not leave the player stuck.
        return hero.Level >= level || !hero.IsReadyToLevelUp() ||
               hero.CoinCost() > (hero.IsDark ? UserProfile::DarkGold() : UserProfile::Gold());
    };
    Visit(hero, "level up", isDone, [&] {
        const int chosen = UI_CharacterInfo::MultiCounter;
        // Raises the counter by taps until it covers the levels still missing. From level 3 to 6,
        // a counter of 1 is raised to 2 and then 3, and the next step buys. If the arrow no longer
        // raises it, the levels chosen so far are bought.
        if (chosen < level - hero.Level && TryTap("ArrowUpButton") && UI_CharacterInfo::MultiCounter > chosen) return;
        TryTap("LevelUpButton");
    });
}

// The popup's button is tried first; when it is out of reach, the one that is left is
// "EvolveButton".
void Evolve(const HeroData& hero) {
    Visit(
        hero, "evolve", [&] { return !hero.IsReadyToEvolve(); },
        [] { TryTap("EvolutionPopup/buttonsNode/EvolveButtonNode/evolveButton") || TryTap("EvolveButton"); });
}

bool CanRaise(const AmuletData& amulet) {
    // While the dark heroes are short of gold the budget is 0, so an amulet that costs anything
    // has to wait.
    return amulet.IsReadyToUpgrade() && amulet.UpgradeCost() <= (IsShortOfGold(true) ? 0 : UserProfile::DarkGold());
}

void Raise(const AmuletData& amulet) {
    // Remembers that this amulet's widget was tapped. An amulet screen that was already open may
    // show another one, so it is not used for buying.
    bool chosen = false;
    Errand{"raise an amulet", [&] { return !CanRaise(amulet); },
           [&] {
               if (chosen && StateManager::ScreenState == ScreenState::Amulets)
                   TryTap("AmuletPopup/screenFader/upgradeFader/upgradeButton");
               else if (HeadForCollection(StateManager::DarkMode))
                   chosen = TryTap(fmt::format("HeroesPopup/amuletsAnchor/amuletWidget#{}", amulet.Index + 1));
           }}
        .Run();
}

} // namespace

void TrainHeroes(bool dark) {
    for (const HeroPtr& hero : HeroDB::GetCampaignData(dark))
        if (hero->IsReadyToUnlock()) Unlock(*hero);
    // Worked out after the unlocking, so it sees the new heroes and the gold that is left.
    // Evolving comes last, as levels gained here may make a hero ready for it.
    for (const auto& [index, level] : AffordableLevels(dark)) LevelUp(*HeroDB::GetData(index), level);
    for (const HeroPtr& hero : Favourites(dark))
        if (hero->IsReadyToEvolve()) Evolve(*hero);
}

void RaiseAmulets() {
    for (const HeroPtr& hero : Team(true))
        if (const AmuletPtr amulet = AmuletDB::GetData(hero->Class); amulet && !hero->IsWhisp() && CanRaise(*amulet))
            Raise(*amulet);
}

} // namespace drive
