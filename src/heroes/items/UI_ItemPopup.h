#pragma once

#include "app/popups/PopupHelper.h"
#include "engine/ui/ScrollView.h"

/// The item finder: the levels that drop a token, a spice or a gemstone, or that hold the selected stall's bubbles.
class UI_ItemPopup : public PopupHelper {
public:
    static inline Ref<UI_ItemPopup> Instance;
    /// The item to find; `None` for the stall's bubbles.
    static inline Enums::LevelDrop LevelDrop = Enums::LevelDrop::None;
    /// It has been shown for bubbles, which changes where the level details go back to.
    static inline bool BubbleScreenWasLoaded = false;
    /// The screen that the finder was opened over. Only a hero's details opened it for that hero.
    static inline Enums::ScreenState OpenedFrom = Enums::ScreenState::None;

    void OnCloseClicked();

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnDarkMode(bool on);

    void ShowBubbles();
    void ShowItem();
    void ShowHeader(std::string sprite, std::string name, int owned, std::string_view infoKey);
    void SetupLevels();
    void AddStageTitle(Enums::StageType stage, float y);
    void ShowNotes(int levels);
    /// The panel is laid out for a long list; a short one ends below its last level, its top staying where it is.
    void FitPanel(float listHeight, int levels);
    Enums::ScreenState ReturnState() const;

    Sequence AnimateIntro();
    Sequence AnimateOutro();

    Ref<Node> fader = Child("fader");
    Ref<Node> border = Child("border");
    Ref<Node> AnimatorNode = Child("AnimatorNode");
    Ref<Node> ButtonNode = Child("ButtonNode");
    Ref<Sprite> itemSprite = Child<Sprite>("itemSprite");
    Ref<Label> itemNameLabels = Child<Label>("itemNameLabels");
    Ref<ScrollView> Scroller = Child<ScrollView>("Scroller");
    Ref<Node> list = Child("list");
    Ref<Node> titleModel = Child("titleModel");
    Ref<Node> nodeModel = Child("nodeModel");

    /// What shortens with the list, and how tall each is laid out.
    struct Shortened {
        Ref<Node> node;
        float height = 0;
        float y = 0;
    };
    std::vector<Shortened> shortened;
    float listViewHeight = 0;

    Vec2 buttonPos;
    Vec2 buttonPosOut;
    bool isIngredient = false;
    bool callquits = false;
};
