// The team screen's decks: swapping, storing and reverting. UI_TeamPopupDisplay.cpp shows and hides it.

#include "heroes/team/UI_TeamPopup.h"

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "events/Gorvenne_PointConifg.h"
#include "heroes/team/Decks.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"

using Enums::ScreenState;
using Enums::SoundClips;
using Card = DeckCards::Card;
using Dot = Gorvenne_PointConifg::PointConifgEnum;

REGISTER_COMPONENT(UI_TeamPopup);

namespace {

// Sets the card down without a glide; the punch and the fade-in cover the jump.
void PopInto(const DeckCards& side, const Card& card) {
    side.Place(card);
    PunchScale(card, 0.1f, 0.35f);
    Fade(card->Fader, 0, 1, 0.15f).Ease(Ease::InQuint);
}

} // namespace

bool UI_TeamPopup::isArena() {
    return static_cast<bool>(UI_ArenaPopup::Instance);
}

// While the arena exists this is false even in the lobby's dark mode, so Current() is then the
// light side.
bool UI_TeamPopup::isDarkMode() {
    return !isArena() && StateManager::DarkMode;
}

void UI_TeamPopup::Start() {
    FollowScreens();
    ProfileSignals::DeckReplaced.Subscribe(this, &UI_TeamPopup::RefreshDeck);
    AmuletDB::Upgraded.Subscribe(this, [this] { RefreshAllStatus(true); });

    // Entering the team screen makes the cards that could not be made before, or is refused.
    StateManager::SetBuilder(ScreenState::Team, [this](const StateManager::Subject&) { Ready(); });

    SetupDisplay();
    BuildCards();
    OnDarkMode(isDarkMode());
    // _statsOn starts as true, so this first toggle opens the screen on the power view.
    ToggleTeamStats();
}

void UI_TeamPopup::OnDestroy() {
    // The builder captures this popup, so it must not outlive it.
    StateManager::SetBuilder(ScreenState::Team, {});
}

bool UI_TeamPopup::Ready() {
    return !cardsMissing || BuildCards();
}

bool UI_TeamPopup::BuildCards() {
    // Both sides start empty, so a second try does not add to what a failed one left behind. The
    // dark side stays empty until dark mode is unlocked.
    light.Clear();
    dark.Clear();
    try {
        light.Build(UserProfile::Deck());
        if (UserProfile::IsDarkModeUnlocked()) dark.Build(UserProfile::DarkDeck());
    } catch (const LayoutError& error) {
        CardsFailed(error.what());
        return false;
    }
    if (std::exchange(cardsMissing, false)) {
        Log::Info("The team's cards are built again");
        SetActive(true);
    }
    return true;
}

void UI_TeamPopup::OnPartUnbuilt() {
    CardsFailed(Layout::LastFailure());
}

void UI_TeamPopup::CardsFailed(const std::string& problem) {
    // The flag's former value decides about the log, so repeated failures are reported once, until
    // a build succeeds again.
    if (!std::exchange(cardsMissing, true))
        Log::Error(fmt::format("The team's cards cannot be built, and the team is not shown: {}", problem));
    SetActive(false);
    // An entry that is building the cards is refused by the failure itself.
    if (StateManager::Entering() != ScreenState::Team) StateManager::GiveUp(ScreenState::Team);
}

std::vector<int> UI_TeamPopup::CurrentDeck() {
    if (isArena()) return Decks::ForArena();
    return isDarkMode() ? UserProfile::DarkDeck() : UserProfile::Deck();
}

bool UI_TeamPopup::DiffersFromStored() {
    // An arena deck that was never stored counts as different even when no card was moved. That
    // way Confirm stores it.
    return Current().unsaved || (isArena() && UserProfile::ArenaDeck().empty());
}

// Takes over the list and drops the unsaved mark. The cards are not moved here.
void UI_TeamPopup::RefreshDeck(const std::vector<int>& newDeck) {
    DeckCards& side = SideOf(Decks::IsDark(newDeck));
    side.deck = newDeck;
    side.unsaved = false;
}

void UI_TeamPopup::ToggleDecks(bool arena) {
    // The arena screen may have had the cards and titles redrawn without ever showing its deck.
    for (const Card& card : light.cards) card->UpdateVisuals();
    SetupColors();
    // arenaDeck remembers which deck the light cards show. A second call with the same value stops
    // here and leaves the cards, unsaved swaps included, where they are.
    if (std::exchange(arenaDeck, arena) == arena) return;

    light.Arrange(arena ? Decks::ForArena() : UserProfile::Deck(), arena);
    AnimateTray();
    UpdateDeckStats(false);
}

void UI_TeamPopup::SaveDeck(bool saveToMemory, bool animateBoosts) {
    DeckCards& side = Current();
    // The cards' places are the source: the list is read back from them before anything is stored.
    // Without saveToMemory it stays in this side alone, marked unsaved, while the totals below
    // already count it.
    side.deck = side.ShownDeck();
    side.unsaved = !saveToMemory;
    if (saveToMemory) {
        if (isArena())
            SaveArenaDeck();
        else if (side.isDark)
            UserProfile::SetDarkDeck(side.deck);
        else
            UserProfile::SetDeck(side.deck);
    }
    UpdateDeckStats(animateBoosts);
}

void UI_TeamPopup::SaveArenaDeck() {
    if (light.deck.empty()) return;
    UserProfile::SetArenaDeck(light.deck);
    // UpdateDeckStats also calls this method directly, so the mark is cleared here as well as in
    // SaveDeck.
    light.unsaved = false;
}

void UI_TeamPopup::RevertDeck() {
    if (!DiffersFromStored()) return;
    Current().Arrange(CurrentDeck(), isArena());
    AnimateTray();
    UpdateDeckStats(false);
}

void UI_TeamPopup::ConfirmClicked() {
    // Refused while a swap is still moving and while the editor is not open. The arena shows the
    // editor without entering the Team state, hence the exception.
    if (animatingSwap || !isOn || (StateManager::ScreenState != ScreenState::Team && !isArena())) return;
    if (DiffersFromStored()) SaveDeck(true, false);
    if (isArena()) {
        // This clears isOn, so a second tap on Confirm is ignored while the arena goes on.
        ArenaTeamConfirmed();
        UI_ArenaPopup::Instance->Run(UI_ArenaPopup::Instance->TeamConfirmed());
    } else {
        ClosePopup();
        PlaySfx(SoundClips::Slide);
    }
}

void UI_TeamPopup::CancelClicked() {
    if (animatingSwap || !isOn) return;
    // The cards go back first, as both ways out below leave the editor.
    RevertDeck();
    if (StateManager::ScreenState == ScreenState::Team) return ClosePopup();
    if (StateManager::ScreenState != ScreenState::Arena) return;
    if (UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::Team) return CancelArenaTeam();
    Core::Log("UI_ArenaPopup.State != UI_ArenaPopup.ArenaState.Team");
}

bool UI_TeamPopup::DeckIsChanged() {
    if (!DiffersFromStored()) return false;
    PlaySfx(SoundClips::Error);
    Tweens::Complete(confirmButton);
    PunchScale(confirmButton, 0.2f, 0.5f, 5, 0.5f);
    Flash(confirmButton->Child("face"), 2.5f, 0.3f);
    return true;
}

void UI_TeamPopup::DisableHeroDrop(Card exception) {
    const DeckCards& side = SideOf(exception->Data->IsDark);
    for (const Card& card : side.cards) card->SetTouchable(card == exception);
    // The side's cards, tray included, limit the slots: with three cards, slots 0 to 2 take the
    // pointer and 3 and 4 do not.
    for (const Ref<UI_HeroSlot>& slot : side.slots) slot->SetTouchable(slot->Index < std::ssize(side.cards));
}

// Undoes both DisableHeroDrop and the dragging ban that a swap puts on its cards.
void UI_TeamPopup::EnableHeroDrop(DeckCards& side) {
    for (const Card& card : side.cards) {
        card->SetTouchable(true);
        card->AllowDragging(true, card->IsInDeck());
    }
    for (const Ref<UI_HeroSlot>& slot : side.slots) slot->SetTouchable(false);
}

Sequence UI_TeamPopup::UpdateCardSwap(Card card) {
    if (!card) co_return;
    DeckCards& side = SideOf(card->Data->IsDark);
    // Confirm and Cancel are ignored from here until the move has ended.
    animatingSwap = true;
    card->AllowDragging(false, true);

    const Card other = DroppedSlot ? side.CardAt(DroppedSlot->Index) : nullptr;
    if (!other && !card->IsInDeck()) PlaySfx(SoundClips::Error, true);
    // A swap needs another card in the recorded slot. With no slot, an empty one or the card's
    // own, the card glides back to where it came from.
    const Tween move = other && other != card ? Swap(card, other) : side.GlideHome(card);
    co_await NextFrame();
    co_await move;

    // A slot left here would catch the next card put down without passing over any slot.
    DroppedSlot = nullptr;
    EnableHeroDrop(side);
    animatingSwap = false;
}

/// Gives the dragged card's move to its new slot; one from the tray snaps into place instead.
Tween UI_TeamPopup::Swap(Card card, Card other) {
    const DeckCards& side = SideOf(card->Data->IsDark);
    PlaySfx(SoundClips::Click);
    other->AllowDragging(false, true);
    // Deck slots count from 0 and tray places are complements, so one exchange serves both cases.
    // A card from tray position 0 (MySlot -1) dropped on slot 2 gets 2, and the other card gets -1
    // and belongs to the tray.
    std::swap(card->MySlot, other->MySlot);
    PopInto(side, other);

    Tween move;
    // The other card now holds the dragged card's former place. If that is a deck slot, both cards
    // were in the deck; otherwise a hero came in from the tray.
    if (other->IsInDeck()) {
        move = side.GlideHome(card);
    } else {
        Gorvenne_PointConifg::Report(Dot::Gorvenne_ReplaceHero);
        PopInto(side, card);
    }

    // Slot 0 is the leader's. Checking both cards after the exchange catches a leader who was
    // dragged away as well as one who was replaced.
    const bool leaderChanged = card->MySlot == 0 || other->MySlot == 0;
    if (leaderChanged) Gorvenne_PointConifg::Report(Dot::Gorvenne_TeamLeaderChange);
    // With the full screen open the swap stays unsaved until Confirm; in the row under a level it
    // is stored now.
    SaveDeck(!isOn, leaderChanged);
    return move;
}

void UI_TeamPopup::UpdateDeckStats(bool animateBoosts) {
    const DeckCards& side = Current();
    // Returning here keeps the battle's totals and the labels at their former values.
    if (side.deck.empty()) return Core::Log("Deck is empty!");

    const TeamTotals totals = TeamTotals::Of(Decks::TeamOf(side.deck), isArena());
    BattleStatsProfile::TeamHealth = totals.Health;
    BattleStatsProfile::TeamRecovery = totals.Recovery;
    ShowTotals(totals, Decks::LeaderOf(side.deck));
    for (const Card& card : side.cards)
        if (animateBoosts && card->IsInDeck()) card->AnimateBoostIcon();

    const bool atArenaFloor = isArena() && UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::LevelInfo;
    // A floor can be entered without the team having been chosen, so the deck on show becomes the
    // stored one.
    if (atArenaFloor && UserProfile::ArenaDeck().empty()) SaveArenaDeck();
    // With no more unlocked heroes than slots, nobody is left over for the tray.
    noMoreHeroesLabel->SetActive(HeroDB::GetHeroesUnlockedCount(side.isDark) <= Decks::kSlots);
}

void UI_TeamPopup::RefreshAllStatus(bool) {
    for (const Card& card : Current().cards) card->UpdateVisuals();
}

void UI_TeamPopup::UpdateHeroNotifications() {
    RefreshAllStatus(false);
    UpdateDeckStats(false);
}

void UI_TeamPopup::SelectWidget(int heroIndex) {
    // A hero without a card on the current side leaves the former selection in place.
    if (const Card card = Current().CardOf(heroIndex)) UI_CharacterWidget::SelectedHeroWidget = card;
}

Card UI_TeamPopup::GetHero(int index) {
    const Card card = Current().CardAt(index);
    if (!card) Log::Info("NO HERO");
    return card;
}

void UI_TeamPopup::AddToDeck(int slotIndex, int heroIndex) {
    const HeroPtr hero = HeroDB::GetData(heroIndex);
    if (!hero) return Core::LogWarning("DATA NULL: index: ", heroIndex);
    // The cards made again on the next entry take the hero in.
    if (cardsMissing) return;
    try {
        if (hero->IsDark) {
            // The dark side takes its list from the profile before the hero joins; the light side
            // goes on with the list it holds.
            dark.deck = UserProfile::DarkDeck();
            dark.AddToDeck(slotIndex, hero);
        } else {
            light.AddToDeck(slotIndex, hero);
            // The arena's deck does not grow with the light one.
            if (arenaDeck) light.Arrange(Decks::ForArena(), true);
        }
    } catch (const LayoutError& error) {
        return CardsFailed(error.what());
    }
    UpdateDeckStats(false);
    ToggleTeamStats();
}

void UI_TeamPopup::AddHeroToTopDeck(int heroIndex) {
    const HeroPtr hero = HeroDB::GetData(heroIndex);
    if (!hero) return Core::LogWarning("DATA NULL: index: ", heroIndex);
    if (cardsMissing) return;
    try {
        // The hero joins the tray, so the side's deck list is not touched here.
        SideOf(hero->IsDark).AddToTray(hero);
    } catch (const LayoutError& error) {
        return CardsFailed(error.what());
    }
    UpdateDeckStats(false);
}
