/*
 * Keeps the cards of one side in step with a stored deck. A card's `MySlot` says where it belongs:
 * a slot number in the deck, or the complement of its position in the tray. The other methods set
 * that number and then let `Place` or `GlideHome` pick the parent and position from it. `Build`
 * adds to `cards`, so an earlier set has to be removed with `Clear` first.
 */
#include "heroes/team/DeckCards.h"

#include "data/Core.h"
#include "heroes/team/Decks.h"

namespace {

constexpr std::string_view kCardLayout = Layout::Named<"Prefabs/Team/Card">;
/// A tray with fewer cards does not scroll.
constexpr int topHeroDeckScrollRequirement = 5;

} // namespace

DeckCards::DeckCards(bool isDark, Ref<Node> row, Ref<Node> panel) : isDark(isDark), row(row), panel(panel) {}

void DeckCards::Build(std::vector<int> storedDeck) {
    deck = std::move(storedDeck);
    const HeroList heroes = Decks::HeroesOf(deck);
    for (int i = 0; i < std::ssize(slots); ++i) {
        const bool unlocked = i < std::ssize(heroes);
        slots[i]->Init(i, unlocked);
        // An entry without a record is null but keeps its index, so the heroes after it still land
        // on their own slots.
        if (unlocked && heroes[i]) Place(MakeCard(heroes[i], i));
        if (!unlocked && isDark) Core::LogWarning("Missing Whisps!");
    }

    HeroList reserves = Decks::Reserves(deck, isDark);
    std::ranges::stable_sort(reserves, std::greater{}, &HeroData::OrderByValue);
    // The -1 only marks these as tray cards. `FillTray` gives the real positions, in the order in
    // which the cards are made here, which is the sorted one.
    for (const HeroPtr& hero : reserves) MakeCard(hero, -1);
    FillTray(TrayCards());
    if (std::ssize(reserves) > topHeroDeckScrollRequirement) cards.back()->ShrinkNotificationGlowSoItFitsPanelBetter();
}

void DeckCards::Clear() {
    // `cards` is already empty while the old cards are being destroyed.
    for (const Card& card : std::exchange(cards, {})) {
        card->SetActive(false);
        card->Destroy();
    }
    deck.clear();
    unsaved = false;
}

void DeckCards::Arrange(std::vector<int> storedDeck, bool byArenaPower) {
    deck = std::move(storedDeck);
    unsaved = false;

    // Works on a copy and takes out each card it uses, so an index that the deck holds twice, as
    // with whisps, gets two different cards. No cards are made here, and an entry without one is
    // skipped with a warning. What remains goes to the tray.
    std::vector<Card> rest = cards;
    for (int i = 0; i < std::min(std::ssize(deck), std::ssize(slots)); ++i) {
        const auto found = std::ranges::find(rest, deck[i], [](const Card& card) { return card->Data->Index; });
        if (found == rest.end()) {
            Core::LogWarning("Widget is null: ", i);
            continue;
        }
        (*found)->MySlot = i;
        (*found)->DragAndDrop->restriction = DragDropItem::Restriction::None;
        Place(*found);
        rest.erase(found);
    }
    // Slots past the end of the deck are padlocked: a deck of 3 locks slot 3 and those after it.
    for (const Ref<UI_HeroSlot>& slot : slots) slot->TogglePadlock(slot->Index >= std::ssize(deck));

    std::ranges::stable_sort(rest, std::greater{}, [byArenaPower](const Card& card) {
        return byArenaPower ? card->Data->PowerRawArena() : card->Data->PowerAmu();
    });
    FillTray(rest);
}

void DeckCards::AddToDeck(int slot, HeroPtr hero) {
    // A whisp's card is reused in place. `InitHero` switched its dragging off when it became a
    // whisp and does not switch it on again, so `UpdateFromWhisp` has to. `deck` itself is not
    // changed here.
    if (const Card whisp = CardAt(slot); whisp && whisp->Data->IsWhisp()) {
        whisp->InitHero(hero, slot);
        whisp->UpdateFromWhisp();
    } else {
        Place(MakeCard(hero, slot));
    }
}

void DeckCards::AddToTray(HeroPtr hero) {
    // Read before the new card is made, or that card would be in the list twice.
    std::vector<Card> reserves = TrayCards();
    reserves.insert(reserves.begin(), MakeCard(hero, -1));
    reserves.front()->ShowNewTag();
    FillTray(reserves);
}

void DeckCards::RecolourWhisps() {
    // `HeroesOf` works out each whisp's colour afresh from the current `deck`, so that has to be
    // up to date.
    const HeroList heroes = Decks::HeroesOf(deck);
    for (int i = 0; i < std::ssize(heroes); ++i)
        if (const Card card = CardAt(i); card && card->Data->IsWhisp() && heroes[i]) card->InitHero(heroes[i], i);
}

DeckCards::Card DeckCards::MakeCard(HeroPtr hero, int slot) {
    const Card card = Layout::Instantiate(kCardLayout, deckGrid)->Require<UI_CharacterWidget>();
    // Comes before `InitHero`, into which `hero` is moved.
    card->GetNode().name = "card_" + hero->Prefix;
    card->InitHero(std::move(hero), slot);
    cards.push_back(card);
    return card;
}

void DeckCards::FillTray(const std::vector<Card>& reserves) {
    for (int position = 0; position < std::ssize(reserves); ++position) {
        const Card& card = reserves[position];
        // The complement keeps tray numbers below zero, apart from the slots: positions 0, 1 and 2
        // become -1, -2 and -3.
        card->MySlot = ~position;
        card->DragAndDrop->restriction = DragDropItem::Restriction::Vertical;
        Place(card);
    }
    scrollView->scrollable = std::ssize(reserves) >= topHeroDeckScrollRequirement;
    scrollView->SetOffset(0);
}

std::vector<DeckCards::Card> DeckCards::TrayCards() const {
    std::vector<Card> reserves = cards;
    std::erase_if(reserves, [](const Card& card) { return card->IsInDeck(); });
    return reserves;
}

Vec2 DeckCards::HomeOf(const Card& card) const {
    // Undoes the complement: a `MySlot` of -3 is position 2, at x = 234.
    return card->IsInDeck() ? slots.at(card->MySlot)->GetNode().position : Vec2(~card->MySlot * CardGap, 0);
}

void DeckCards::Reparent(const Card& card) const {
    // A movement still running aims at a place under the old parent, so it is finished before the
    // parent changes.
    Tweens::Complete(card, Channel::Transform);
    card->GetNode().SetParent(card->IsInDeck() ? deckGrid : topGrid);
    card->GetNode().SetScale(1);
}

void DeckCards::Place(const Card& card) const {
    Reparent(card);
    card->GetNode().position = HomeOf(card);
}

Tween DeckCards::GlideHome(const Card& card) const {
    Reparent(card);
    return MoveTo(card, HomeOf(card), 0.3f).Ease(Ease::OutBack);
}

std::vector<int> DeckCards::ShownDeck() const {
    // Starts from the working deck, so a slot without a card keeps its entry. A card past the
    // deck's end is left out.
    std::vector<int> shown = deck;
    for (const Card& card : cards)
        if (card->IsInDeck() && card->MySlot < std::ssize(shown)) shown[card->MySlot] = card->Data->Index;
    return shown;
}

DeckCards::Card DeckCards::CardAt(int slot) const {
    // Also finds tray cards by their negative number, -1 being the head of the tray.
    const auto found = std::ranges::find(cards, slot, [](const Card& card) { return card->MySlot; });
    return found == cards.end() ? nullptr : *found;
}

DeckCards::Card DeckCards::CardOf(int heroIndex) const {
    // Where several cards share an index, the one made first is returned.
    const auto found = std::ranges::find(cards, heroIndex, [](const Card& card) { return card->Data->Index; });
    return found == cards.end() ? nullptr : *found;
}
