#pragma once

#include "app/popups/PopupHelper.h"

/// The free chest of the day. The results popup rolls and shows what is in it; this one offers it and says goodbye.
class UI_DailyPopup : public PopupHelper {
public:
    static inline Ref<UI_DailyPopup> Instance;
    /// A daily popup has closed in this run.
    static inline bool DailyShown = false;

    /// The player last chose the dark campaign's chest.
    static bool IsDailyOptionDark();

private:
    /// The light or the dark chest of the choice.
    struct Option {
        void Show(bool chosen) const;

        Ref<Node> card;
        Ref<Node> highlight = card->Child("highlight");
        Ref<Node> flash = card->Child("flash");
        Ref<Node> content = card->Child("content");
    };

    void Start() override;
    void OnDisable() override;
    Sequence AnimateIntro();

    void ShowDarkModeOptions();
    void Choose(bool isDark);
    void UpdateOptions(bool isDark);

    void ButtonClicked();
    void OpenChest();
    Sequence ChangeToCollect();
    void ResizePopup();
    void CollectClicked();

    Ref<Node> blackout = Child("blackout");
    Ref<Node> fader = Child("fader");
    Ref<Node> starburstFader = Child("starburstFader");
    Ref<Node> mainChestNode = Child("mainChestNode");
    Ref<Sprite> chestSprite = Child<Sprite>("chestSprite");
    Ref<Node> openButton = Child("openButton");
    Ref<Label> buttonLabels = Child<Label>("openButton/caption");
    std::array<Ref<Sprite>, 2> bgResizers{Child<Sprite>("openButton/shadow"), Child<Sprite>("openButton/face")};
    Ref<Node> darkQuestionFader = Child("darkQuestionFader");
    Option lightOption{Child("lightOption")};
    Option darkOption{Child("darkOption")};

    bool darkIsSelected = false;
    bool clicked = false;
    bool opened = false;
};
