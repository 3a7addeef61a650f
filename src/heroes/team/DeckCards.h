#pragma once

#include "engine/ui/ScrollView.h"
#include "heroes/team/UI_CharacterWidget.h"
#include "heroes/team/UI_HeroSlot.h"

/// The cards of one side, light or dark: the row of slots, the tray above it, and the deck that they show.
class DeckCards {
public:
    using Card = Ref<UI_CharacterWidget>;

    static constexpr int CardGap = 117;

    /// `row` holds the slots and the deck's cards, `panel` the tray.
    DeckCards(bool isDark, Ref<Node> row, Ref<Node> panel);

    /// Makes a card for each entry of the deck and for each other unlocked hero.
    void Build(std::vector<int> storedDeck);
    /// Takes the cards away, to be built again.
    void Clear();
    /// Puts the deck's cards on their slots and the others in the tray, strongest first.
    void Arrange(std::vector<int> storedDeck, bool byArenaPower);
    /// A hero that was just unlocked takes a free slot, or a whisp's.
    void AddToDeck(int slot, HeroPtr hero);
    /// A hero that was just unlocked goes to the head of the tray.
    void AddToTray(HeroPtr hero);
    void RecolourWhisps();

    /// Moves a card at once to the place that its `MySlot` names.
    void Place(const Card& card) const;
    /// The same, gliding from where it is.
    Tween GlideHome(const Card& card) const;
    /// The heroes on the slots, in order.
    std::vector<int> ShownDeck() const;

    // Absent if there is none.
    Card CardAt(int slot) const;
    Card CardOf(int heroIndex) const;

    const bool isDark;
    const Ref<Node> row;
    const Ref<Node> panel;
    const Ref<Node> deckGrid = row->Child("deckGrid");
    const Ref<ScrollView> scrollView = panel->Child<ScrollView>("scrollView");
    const std::vector<Ref<UI_HeroSlot>> slots = row->GetAll<UI_HeroSlot>();

    /// In the order in which they were made.
    std::vector<Card> cards;
    /// The working deck.
    std::vector<int> deck;
    /// Cards were swapped since the deck was read or stored, even if they were swapped back.
    bool unsaved = false;

private:
    Card MakeCard(HeroPtr hero, int slot);
    void FillTray(const std::vector<Card>& reserves);
    std::vector<Card> TrayCards() const;
    Vec2 HomeOf(const Card& card) const;
    void Reparent(const Card& card) const;

    Ref<Node> topGrid = panel->Child("topGrid");
};
