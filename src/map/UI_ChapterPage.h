#pragma once

#include "app/popups/PopupHelper.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollView.h"
#include "map/Chapter.h"
#include "map/UI_ChapterProgress.h"
#include "map/UI_StarNode.h"

/// One page of the chapter carousel: a banner over the list of levels, or over what it takes to unlock them.
/// The map makes one for each place in the carousel and fills them again for every stage.
class UI_ChapterPage : public PopupHelper {
public:
    /// Where a page rests that is not in the middle.
    static constexpr float HeightShift = -20;

    /// Entry 0 is the title's face, entry 1 its shade.
    static Color GetTitleColor(Enums::StageType stage, int arrayIndex, bool unlocked);

    void InitChapter(int posIndex);
    void ShowChapter(Enums::StageType stage, int index);
    /// Redraws the levels where they lie, as their drops may have been taken or renewed.
    void RefreshLevels();
    /// Rises and shows its levels in the middle of the carousel, and sinks again beside it.
    void SetCentred(bool centred);
    void HighlightPage();
    void ShowProgressWidget() { progressWidget->ToggleVisibility(true); }
    void HideProgressWidget() { progressWidget->ToggleVisibility(false); }
    void ShowTutorial_02_SelectLevel(bool value);

    bool Unlocked() const { return chapter.unlocked; }
    bool ReadyToUnlock() const { return chapter.IsReadyToUnlock(); }

private:
    struct Goal {
        Ref<Label> label;
        Ref<Sprite> mark;
    };

    void OnDarkMode(bool dark);
    void AddNodes(int total);
    void ShowLevels();
    void ShowHeading();
    void ShowFrame();
    void ShowGoals();
    void ShowGoal(const Goal& goal, std::string text, bool met) const;

    void UnlockChapter();
    Sequence AnimateUnlock();
    Sequence AnimateNodes();

    Ref<Node> NodesFader = Child("NodesFader");
    Ref<ScrollView> levelList = Child<ScrollView>("levelList");
    Ref<UI_StarNode> starNodeTemplate = Child<UI_StarNode>("starNodeTemplate");
    Ref<Node> selectedGlow = Child("selectedGlow");
    Ref<Node> selectionGlowSprite = Child("selectionGlowSprite");
    Ref<Sprite> MainBg = Child<Sprite>("MainBg");
    Ref<Node> LockBg = Child("LockBg");
    Ref<Node> Highlight = Child("Highlight");
    Ref<Sprite> chapterBanner = Child<Sprite>("chapterBanner");
    Ref<Node> titlePlate = Child("titlePlate");
    Ref<Label> TitleLabels = Child<Label>("TitleLabels");
    Ref<Label> SubTitleLabels = Child<Label>("SubTitleLabels");
    Ref<Node> lockNode = Child("lockNode");
    Ref<Node> starBorder = Child("starBorder");
    Ref<Node> unlockButton = Child("unlockButton");
    Goal starGoal{Child<Label>("Goal1Labels"), Child<Sprite>("Goal1Sprite")};
    Goal bossGoal{Child<Label>("Goal2Labels"), Child<Sprite>("Goal2Sprite")};
    Ref<UI_ChapterProgress> progressWidget = Child<UI_ChapterProgress>("progressWidget");

    const float pageHeight = MainBg->Height();
    const float pageHeightHL = Highlight->Height();
    const Color idleBGColor = LockBg->color;
    const Color goalred = starGoal.label->color;
    const Color goalgreen = bossGoal.label->color;
    const Color highlightGlowColor = Highlight->color;
    const Color highlightGlowColorDark = Setting<Color>("highlightGlowColorDark");
    const Color selectionGlowColor = selectionGlowSprite->color;

    Chapter chapter;
    std::vector<Ref<UI_StarNode>> allNodes;
    Ref<ParticleEmitter> chapterParticles;
    bool clicked = false;
    bool isShowTutorialHand = false;
};
