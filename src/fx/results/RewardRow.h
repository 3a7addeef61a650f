#pragma once

#include "fx/results/ChestRoll.h"

class RewardChest;
class UI_RewardItem;
namespace engine {
class ScrollView;
}

/// The cards of one chest. Each comes out in the middle and pushes the earlier ones to the right, so the last and best
/// ends up at the left. A row that is too long for its window scrolls.
class RewardRow : public Component {
public:
    /// How the row comes to rest.
    enum class Rest { Centred, ShowingTheBest };

    /// One hidden card for each prize, of which there is at least one.
    void Fill(const Prizes& prizes);
    /// That many blank cards, for a caller that fills them itself.
    void MakeCards(int count);
    /// Opens the chest and brings the cards out one by one. `speed` is asked anew for each.
    Sequence EmptyChest(Ref<RewardChest> chest, std::function<float()> speed);
    Sequence Settle(Rest rest, int windowWidth);
    /// Ends the highlights of rare heroes.
    void FinishShowing() const;

    const Ref<Node> ItemsFader = Child("ItemsFader");
    std::vector<Ref<UI_RewardItem>> items;

private:
    void LateUpdate() override;

    Ref<ScrollView> ItemScroller = Child<ScrollView>("ItemScroller");
    Ref<UI_RewardItem> tokenWidget = Child<UI_RewardItem>("tokenWidget");
    Ref<Node> moreLeft = Child("moreLeft");
    Ref<Node> moreRight = Child("moreRight");
};
