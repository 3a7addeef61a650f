#pragma once

#include "data/Enums.h"

class UI_PassPayRewardItem;

/// The ladder of one stage's pass: paid rewards on the left, free ones on the right, the locked rows under a shade.
class UI_PassPayMiddlePage : public Component {
public:
    void Init(int stageIndex) { nowStageIndex = stageIndex; }
    /// Builds the rows one after the other, the first time that it is called.
    void Setup();
    void ReflashRewardItem();

private:
    Sequence BuildRows(int count);
    void AddReward(int levelID, Enums::GorvenneDBPassPayGiftType track, Ref<Node> column);
    static Ref<Node> AddToRow(int levelID, const Node& original, Ref<Node> column);

    static constexpr int kRowHeight = 65;

    Ref<Node> rows = Child("rows");
    Ref<Node> hideMask = Child("hideMask");
    Ref<Node> leftGrid = Child("leftGrid");
    Ref<Node> rightGrid = Child("rightGrid");
    Ref<Node> middleGrid = Child("middleGrid");
    Ref<Node> passPayLevelItemWidget = Child("passPayLevelItemWidget");
    Ref<Node> passPayRewardItemWidget = Child("passPayRewardItemWidget");

    int nowStageIndex = 0;
    std::vector<Ref<UI_PassPayRewardItem>> rewardItems;
};
