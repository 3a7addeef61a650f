/*
 * Turns the wish to fight a level, loot it or climb the arena into single moves, which an errand
 * repeats until the diary or the player's progress shows the result. Each step looks afresh at the
 * screen and makes one move onwards: lobby, zone map, chapter, level details, team. A lesson or
 * prompt that breaks in therefore costs no more than some glances. The battle itself is fought
 * inside `Errand::Run`, so the steps here end at the button that leads into it.
 */
#include "Player.h"
#include "Sight.h"
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "campaign/Diary.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "campaign/Hands.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

#include <set>

namespace drive {
namespace {

using Enums::ScreenState;

// Looks below the zone popup alone, so it can be called only while that popup exists.
Ref<Node> OnMap(const std::string& name) {
    return UI_ZonePopup::Instance->GetNode().Child(name);
}

/// One step towards that page of a carousel. True once it rests in the middle.
bool HeadForPage(const std::string& carousel, const std::string& name) {
    const Ref<CenterOnChild> pager = OnMap(carousel)->Require<CenterOnChild>();
    if (!pager->Centred() || !pager->view->scrollable) return false;
    // Sibling order stands for page order. With the third page centred and the fifth wanted, `way`
    // is 2: one page is turned now, and the next glance measures again.
    const int way = OnMap(name)->SiblingIndex() - pager->Centred()->SiblingIndex();
    if (way != 0) TurnPage(way);
    return way == 0;
}

/// On the way it opens the chapter, or takes its prize.
void ChooseLevel(const Place& place) {
    // Indices count from 0 and node names from 1, so chapter index 0 is the node "chapter1".
    const std::string chapter = fmt::format("chapter{}", LevelDB::GetChapterIndex(place.stage, place.index) + 1);
    if (!HeadForPage("chapterCenterer", chapter)) return;
    const Ref<Node> page = OnMap(chapter);
    // A lock or a waiting prize comes before any level of the chapter. Returning after the tap
    // keeps the step to one touch.
    if (IsShown(*page->Child("lockNode"))) return void(TryTap(page->Child("unlockButton")));
    if (IsShown(*page->Child("collectNode"))) return void(TryTap(page->Child("progressWidget")));
    const Ref<Node> node = page->Child(fmt::format("level{}", place.index + 1));
    if (ScrollTo(*node)) TryTap(node);
}

/// One step towards a level's details. True once they show.
bool HeadFor(const Place& place) {
    // In the wrong campaign the state is read as None, which matches neither the level nor the
    // zone branch below. The step then goes through the lobby, where the campaign is switched. The
    // level map of another stage takes the same way.
    const ScreenState state = StateManager::DarkMode == place.dark ? StateManager::ScreenState : ScreenState::None;
    const bool isInStage = UI_ZonePopup::FocusedStage == place.stage;
    if (state == ScreenState::LevelDetails && isInStage && LevelDB::CurrentLevelIndex == place.index) return true;

    if (state == ScreenState::Levels && isInStage)
        ChooseLevel(place);
    else if (state != ScreenState::Zone)
        HeadThroughLobby(place.dark, "playButton");
    else if (HeadForPage("islandCenterer", ToString(place.stage)))
        TryTap(OnMap("mainButton"));
    return false;
}

/// On the team screen: brings in one hero who is missing, or confirms.
void ChangeTeam(const std::vector<int>& team) {
    // The confirm button serves as the sign that the screen has settled; until it can be reached,
    // nothing is dragged.
    if (!IsWithinReach("TeamPopup/TeamPopupFader/buttonsTray/confirmButton")) return;
    const Node& screen = UI_TeamPopup::Instance->GetNode();
    std::set<std::string> wanted;
    for (const int index : team) wanted.insert("card_" + HeroDB::GetData(index)->Prefix);

    Ref<Node> leaving;
    // Each card in the row strikes its name off `wanted`; a shown card with no name to strike is
    // free to go. If a, b and c are wanted and the row holds a, x and c, then b stays wanted and x
    // is `leaving`.
    for (const Ref<Node>& node : ShownNode(StateManager::DarkMode ? "deckRow_Dark" : "deckRow")->GetAll<Node>())
        if (node->name.starts_with("card_") && IsShown(*node) && wanted.erase(node->name) == 0) leaving = node;
    if (wanted.empty()) return void(TryTap("TeamPopup/TeamPopupFader/buttonsTray/confirmButton"));

    // The set is sorted, so the same hero is chosen at every glance until the card is in.
    // `leaving` is tested before `ScrollTo`, so that the list is not scrolled with no card to swap
    // out. While it scrolls, the drag waits for a later glance.
    for (const Ref<Node>& card : screen.GetAll<Node>())
        if (card->name == *wanted.begin() && card->IsActiveInTree() && leaving && ScrollTo(*card))
            return PullOut(CentreOf(*card), CentreOf(*leaving));
}

// Order does not matter, and the deck may hold others besides.
bool IsFielded(const std::vector<int>& team, bool dark) {
    const std::vector<int> deck = dark ? UserProfile::DarkDeck() : UserProfile::Deck();
    return std::ranges::all_of(team, [&](int index) { return std::ranges::count(deck, index) > 0; });
}

/// Its introduction hides the switch back to the light campaign until a level has been played.
void TryTheDarkCampaign() {
    const Place first{.dark = true};
    if (UserProfile::Energy() < first.Level().EnergyCost) {
        // Adds one filler period for each point of the level's cost, whatever energy is left: a
        // cost of 5 moves the clock on by five periods.
        Clock::Advance(first.Level().EnergyCost * Tuning::EnergyFillerSecs);
        RunSeconds(2);
    }
    PlayLevel(first);
}

/// Does `step` until a battle has been fought, and answers whether that was won.
bool Battle(const std::string& what, std::function<void()> step) {
    // Comparing counts, not a flag, keeps an earlier battle from ending this errand at once.
    const int fought = Diary::Battles();
    Errand{"play " + what, [&] { return Diary::Battles() > fought; }, std::move(step)}.Run();
    // Must be read before the dark campaign is tried, since that goes through `Battle` again and
    // overwrites the last result.
    const bool won = Diary::WasLastBattleWon();
    if (UI_DarkModeButton::Instance && !UI_DarkModeButton::Instance->IsActiveInTree()) TryTheDarkCampaign();
    return won;
}

} // namespace

bool PlayLevel(const Place& place) {
    return Battle(place.Name(), [&] {
        // Worked out anew at each step. If the deck lacks one of these heroes, the team button is
        // tapped instead of play, and `ChangeTeam` takes over on the next screen.
        const std::vector<int> team = BestTeam(place.dark);
        if (StateManager::ScreenState == ScreenState::Team)
            ChangeTeam(team);
        else if (HeadFor(place))
            TryTap(OnMap(IsFielded(team, place.dark) ? "levelPlayButton" : "levelTeamButton"));
    });
}

void Loot(const Place& place) {
    const auto record = UserProfile::GetLevelProgress(place.stage, false)->at(place.index);
    bool paid = false;
    // Being paid is not enough: the details must also have closed, so that the collect button gets
    // its tap before the next errand begins.
    const auto isDone = [&] { return paid && StateManager::ScreenState != ScreenState::LevelDetails; };
    Errand{"loot " + place.Name(), isDone,
           [&] {
               // Stays true once set, even if the drop becomes available again while the errand
               // runs.
               paid |= !record->DropAvailable;
               if (paid)
                   TryTap(OnMap("collectButton"));
               else if (HeadFor(place))
                   TryTap(OnMap("raidButton"));
           }}
        .Run();
}

bool PlayArenaFloor() {
    return Battle("an arena floor", [] {
        // The play button is tried only when the confirm button is out of reach, so one glance
        // makes one touch. From the lobby, either campaign will do.
        if (StateManager::ScreenState == ScreenState::Arena || StateManager::ScreenState == ScreenState::Team)
            TryTap("TeamPopup/TeamPopupFader/buttonsTray/confirmButton") || TryTap("ArenaPopup/ButtonNode/PlayButton");
        else if (HeadForLobby(StateManager::DarkMode))
            TryTap("ArenaWidget");
    });
}

} // namespace drive
