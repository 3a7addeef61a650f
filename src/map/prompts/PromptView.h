#pragma once

#include "data/records/BundleData.h"
#include "engine/Engine.h"

/// The frame that every kind of prompt shares: a title over a little stage, and below it whichever rows the kind asks
/// for. The frame is as tall as its rows. It knows nothing of prices or of the profile.
class PromptView : public Component {
public:
    /// A label's face and outline.
    struct Ink {
        Color face = Color::White;
        Color outline = Label::kInk;
    };

    /// A number beside its icon, which may be left out.
    struct Sum {
        std::string icon;
        std::string text;
        Color color = Color::White;
    };

    /// How far the player is from a level-up, an unlock or a chest.
    struct Goal {
        int owned = 0;
        int total = 1;
        std::string bar;
        /// Of the count, as label markup.
        std::string colorCode;
        bool levelsUp = false;
    };

    /// Hides every row, and takes the look of the current mode.
    void Clear();
    void Punch();

    PromptView& Title(std::string text);
    PromptView& Title(std::string text, Ink ink);

    // On the stage. The fairy has it to herself if nothing else is there, and otherwise hovers above the frame.
    PromptView& Fairy();
    PromptView& Picture(std::string sprite, Color glow);
    PromptView& Beside(std::string left, std::string right);
    /// At the picture's foot. A new text bounces.
    PromptView& Quantity(std::string text, Color color = Color::White);
    PromptView& MissingItems(const DropCounts& items);
    PromptView& MissingItems(const EvoCounts& items, Enums::TileType tile);

    // The rows, from the top.
    PromptView& Message(std::string text);
    PromptView& Amount(const Sum& sum);
    PromptView& Rewards(const BundleData& bundle);
    PromptView& Progress(const Goal& goal, int added);
    PromptView& Stepper(int amount, int most);
    PromptView& Note(std::string text);
    PromptView& EnergyOptions(const Sum& price, int premiumAmount, int freeAmount, bool advertReady);

    // The buttons, by text key.
    PromptView& Confirm(std::string_view key, std::string icon = "");
    PromptView& ConfirmWithText(std::string text, std::string icon = "");
    PromptView& Confirm(const Sum& price);
    PromptView& Cancel(std::string key = "btn_cancel");
    PromptView& Continue(std::string key);

    // The stepper's answers.
    void ShowStep(bool plus);
    void ShowMaxed();

    const Ref<Node> gotoButton = Child("gotoButton");
    const Ref<Node> cancelButton = Child("cancelButton");
    const Ref<Node> continueButton = Child("continueButton");
    const Ref<Node> maxButtonPlus = Child("maxButtonPlus");
    const Ref<Node> maxButtonMinus = Child("maxButtonMinus");
    const Ref<Node> premiumEnergyButton = Child("premiumEnergyButton");
    const Ref<Node> freeEnergyButton = Child("freeEnergyButton");
    const Ref<Node> quitEnergyButton = Child("quitEnergyButton");

private:
    /// Shows a node and the row that it is in.
    PromptView& Reveal(const Ref<Node>& part);
    void Arrange();
    void LineUpItems();

    Ref<Sprite> frame = Child<Sprite>("frame");
    Ref<Node> top = Child("top");
    Ref<Node> rows = Child("rows");
    Ref<Label> titleLabels = Child<Label>("title");
    Ref<Node> fairySprite = Child("fairySprite");
    Ref<Sprite> topSprite = Child<Sprite>("topSprite");
    Ref<Node> topSpriteGlow = Child("topSpriteGlow");
    Ref<Node> bundleNode = Child("bundleNode");
    Ref<Label> pictureQuantity = Child<Label>("pictureQuantity");
    Ref<Node> items = Child("items");
    Ref<Label> subTitleLabel = Child<Label>("subTitleLabel");
    Ref<Node> amount = Child("amountRow/sum");
    Ref<Node> bundleRewards = Child("bundleRewards");
    Ref<Sprite> progressBar = Child<Sprite>("progressBar");
    Ref<Sprite> progressBarGrower = Child<Sprite>("progressBarGrower");
    Ref<Label> progressLabel = Child<Label>("progressLabel");
    Ref<Node> upgradeArrow = Child("upgradeArrow");
    Ref<Label> quantityLabels = Child<Label>("quantityLabels");
    Ref<Node> maxedMsg = Child("maxedMsg");
    Ref<Label> tooltip = Child<Label>("tooltip");
    Ref<Node> buttonPrice = gotoButton->Child("sum");
    Ref<Label> buttonCaption = gotoButton->Child<Label>("caption");
    Ref<Sprite> buttonIcon = gotoButton->Child<Sprite>("captionIcon");

    const float fullbar = progressBar->Width();
    const float captionWidth = buttonCaption->Width();
};
