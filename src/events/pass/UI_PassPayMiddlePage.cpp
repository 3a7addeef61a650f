/*
 * Builds a stage's ladder row by row and later refreshes its rewards. Init must name the stage
 * before Setup, which sizes the ladder, places the shade and starts BuildRows. That sequence
 * clones a milestone and two reward cells per level, and AddReward collects the reward cells for
 * ReflashRewardItem.
 */
#include "events/pass/UI_PassPayMiddlePage.h"

#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/pass/UI_PassPayLevelItem.h"
#include "events/pass/UI_PassPayRewardItem.h"

using Track = Gorvenne_PassPayDB::Track;

REGISTER_COMPONENT(UI_PassPayMiddlePage);

void UI_PassPayMiddlePage::Setup() {
    // Reward cells show that the build has begun; another run would clone the rows a second time.
    if (!rewardItems.empty()) return;
    const int count = Gorvenne_PassPayDB::GetPassPayLevelItemReWardCountByID(nowStageIndex);
    rows->SetHeight(kRowHeight * count);

    // If the database returns level 4 of 10 rows, openRows is 3: the shade starts at -195 and is
    // 455 high. A return of 0 gives -1 and hides the shade.
    const int openRows = Gorvenne_PassPayDB::GetUtilLockLevelID(nowStageIndex) - 1;
    hideMask->SetActive(openRows >= 0);
    if (openRows >= 0) {
        hideMask->position = {0, -kRowHeight * openRows};
        hideMask->SetHeight(kRowHeight * (count - openRows));
    }
    Run(BuildRows(count));
}

Sequence UI_PassPayMiddlePage::BuildRows(int count) {
    for (int levelID = 1; levelID <= count; ++levelID) {
        AddToRow(levelID, *passPayLevelItemWidget, middleGrid)
            ->Require<UI_PassPayLevelItem>()
            ->Init(Gorvenne_PassPayDB::GetPassPayLevelItemLevelNum(nowStageIndex, levelID));
        AddReward(levelID, Track::pay, leftGrid);
        AddReward(levelID, Track::free, rightGrid);
        co_await Seconds(0.1f);
    }
}

void UI_PassPayMiddlePage::AddReward(int levelID, Track track, Ref<Node> column) {
    const Ref<Node> cell = AddToRow(levelID, *passPayRewardItemWidget, column);
    cell->name = fmt::format("{}{}", ToString(track), levelID);
    rewardItems.push_back(cell->Require<UI_PassPayRewardItem>());
    rewardItems.back()->Init(nowStageIndex, levelID, 0, track);
}

Ref<Node> UI_PassPayMiddlePage::AddToRow(int levelID, const Node& original, Ref<Node> column) {
    const Ref<Node> copy = original.Clone(column);
    copy->position = {0, -kRowHeight * (levelID - 1)};
    copy->SetActive(true);
    return copy;
}

// During the build this reaches only the cells made so far; later ones read the stored state in
// their own Init.
void UI_PassPayMiddlePage::ReflashRewardItem() {
    for (const Ref<UI_PassPayRewardItem>& cell : rewardItems) cell->ReflashWidge();
}
