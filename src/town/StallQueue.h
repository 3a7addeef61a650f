#pragma once

#include "engine/Engine.h"

class UI_StoreWidgets;

/// The customers of a stall that is selling. Each waits, steps up, orders, pays, leaves, and returns as someone else.
class StallQueue : public Component {
public:
    void CreatePeasants(Ref<UI_StoreWidgets> stallScenery);
    void ShowLineUp(bool state);
    /// A look from 0 to kLooks - 1. None comes twice before all have come once.
    int GetPeasantID();

    /// How many customers the town has, each drawn idle, walking and from behind.
    static constexpr int kLooks = 25;

private:
    using Customer = Ref<SpriteAnimation>;

    static constexpr int lineupGap = 24;

    Vec2 PlaceInLine(int place) const;
    Sequence AnimateLineupPeasant(Customer customer, int place);
    Sequence StepInto(Customer customer, int place, float seconds);
    Sequence Buy(Customer customer);
    Sequence MoveLine();
    Sequence AnimateCoinPurchase();

    Ref<Node> peasantTemplate = Child("peasantTemplate");
    Ref<Node> LineupSpot = Child("LineupSpot");
    Ref<Node> coinSprite = Child("coinSprite");
    Ref<Node> coinStarPos = Child("coinStarPos");

    Ref<UI_StoreWidgets> scenery;
    std::vector<Customer> lineupPeasants;
    std::vector<SequenceHandle> LineupCoroutines;
    std::vector<int> leftPeasants;
    bool lineupIsShowing = false;
    /// A short pulse: everybody step forward.
    bool moveLine = false;
    /// The first customer of a new queue does not wait.
    bool lineFirstsy = true;
    /// The last place that is taken, or being walked to.
    int endOfLine = 0;
};
