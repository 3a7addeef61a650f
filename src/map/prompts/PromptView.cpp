/*
 * Fills and lays out the popup's one frame, which is used again for each prompt. Clear hides every
 * part, then a launcher chains calls that each fill a part and pass it to Reveal, which switches
 * it on and has Arrange stack the visible rows anew. The rows stand in the order of their nodes,
 * not of the calls. Stepper, Progress and Quantity may be called again while a prompt stands, and
 * they animate from what is already shown.
 */
#include "map/prompts/PromptView.h"

#include "app/StateManager.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "heroes/items/UI_EvoWidget.h"
#include "heroes/items/UI_RecipeItemWidget.h"
#include "town/shop/UI_BundleRewardWidget.h"

REGISTER_COMPONENT(PromptView);

namespace {

constexpr float kHeadRoom = 50;
constexpr float kFootRoom = 40;
constexpr Color kTextByDay = Color::Rgb(0x5a3a2e);
constexpr Color kTextByNight = Color::Rgb(0xece4ff);

/// Pictures are fitted into this box.
constexpr Vec2 kPictureBox{176, 144};
constexpr int kItemGap = 50;
constexpr float kItemRowWidth = 420;

constexpr Vec2 kFairyOnStage{0, -kHeadRoom - 104};
constexpr Vec2 kFairyAloft{190, 84};

// Keeps the proportions and also enlarges small pictures. In a box of 176 by 144, a picture of 352
// by 144 is scaled by min(0.5, 1) to 176 by 72. One without a width keeps its size, which avoids a
// division by zero.
void Fit(Sprite& sprite, std::string name, Vec2 box) {
    sprite.ShowAtNativeSize(std::move(name));
    const Vec2 native = sprite.NativeSize();
    if (native.x > 0) sprite.SetSize(native * std::min(box.x / native.x, box.y / native.y));
}

/// Centres the icon and the number together on their node.
void ShowSum(Node& node, const PromptView::Sum& sum) {
    const Ref<Sprite> icon = node.Child<Sprite>("icon");
    const Ref<Label> number = node.Child<Label>("number");
    // A flash from ShowStep may still be running on the number, so it is ended before the new
    // colour is set.
    Tweens::Complete(number);
    icon->SetSprite(sum.icon);
    number->SetText(sum.text);
    number->color = sum.color;
    // An icon 40 wide and a number 60 wide take 108 with the gap of 8. The number moves to 24 and
    // the icon to -34, so together they reach from -54 to 54.
    const float iconRoom = sum.icon.empty() ? 0 : icon->Width() + 8;
    number->position.x = iconRoom / 2;
    icon->position.x = -(number->Width() + 8) / 2;
}

void Bounce(NodeArg node, float amount, float seconds, int vibrato) {
    // Ends the last punch first, so that quick presses do not each start from a swollen scale.
    // Fades run in another channel and go on.
    Tweens::Complete(node, Channel::Transform);
    PunchScale(node, amount, seconds, vibrato);
}

} // namespace

void PromptView::Clear() {
    for (const Ref<Node>& row : rows->Children()) row->SetActive(false);
    // Completed and not killed, so that a fade-in begun by ShowStep ends at full alpha and the
    // next note is not left half faded.
    Tweens::Complete(tooltip);
    // Parts that share a row need hiding one by one: hiding the row leaves them switched on, and
    // they would come back with it as soon as Reveal shows a neighbour.
    for (const NodeArg& part :
         std::initializer_list<NodeArg>{fairySprite, topSprite, bundleNode, pictureQuantity, items, gotoButton,
                                        cancelButton, continueButton, quitEnergyButton})
        part->SetActive(false);
    items->DestroyChildren();
    // Quantity bounces when it replaces a text, so an empty one lets the next prompt start still.
    pictureQuantity->SetText("");
    tooltip->SetText("");
    topSpriteGlow->color = Color::White.WithAlpha(0.15f);
    Tweens::Kill(maxedMsg, Channel::Color);
    maxedMsg->SetAlpha(0);

    const bool dark = StateManager::DarkMode;
    frame->SetSprite(dark ? "dialog_dark" : "dialog");
    subTitleLabel->color = tooltip->color = dark ? kTextByNight : kTextByDay;
}

void PromptView::Punch() {
    Bounce(this, 0.3f, 0.4f, 10);
    Bounce(topSprite, 0.2f, 0.7f, 10);
}

PromptView& PromptView::Reveal(const Ref<Node>& part) {
    // Climbs from the part to the row that holds it. The part must lie below `rows` or `top`,
    // since nothing else ends the climb.
    for (Ref<Node> node = part; node != rows && node != top; node = node->Parent()) node->SetActive(true);
    Arrange();
    return *this;
}

void PromptView::Arrange() {
    const bool stageIsFree = !topSprite->IsActive() && !items->IsActive() && !quitEnergyButton->IsActive();
    fairySprite->position = stageIsFree ? kFairyOnStage : kFairyAloft;
    fairySprite->SetScale(stageIsFree ? 2.3f : 1.7f);
    // The stage keeps its row, and so its height, even with nothing on it; only the energy options
    // take it away.
    rows->Child("stageRow")->SetActive(!quitEnergyButton->IsActive());

    // Rows hang from the frame's top edge. With rows of 100 and 60 the first is centred at -100
    // and the second at -180, the frame becomes 210 + 40 = 250 tall, and `top` moves up to 125.
    float height = kHeadRoom;
    for (const Ref<Node>& row : rows->Children()) {
        if (!row->IsActive()) continue;
        row->position.y = -height - row->Height() / 2;
        height += row->Height();
    }
    frame->SetHeight(height + kFootRoom);
    top->position.y = frame->Height() / 2;
}

PromptView& PromptView::Title(std::string text) {
    return Title(std::move(text), Ink{});
}

PromptView& PromptView::Title(std::string text, Ink ink) {
    titleLabels->SetText(std::move(text));
    titleLabels->color = ink.face;
    titleLabels->outlineColor = ink.outline;
    return *this;
}

PromptView& PromptView::Fairy() {
    return Reveal(fairySprite);
}

PromptView& PromptView::Picture(std::string sprite, Color glow) {
    Fit(*topSprite, std::move(sprite), kPictureBox);
    topSpriteGlow->color = glow;
    return Reveal(topSprite);
}

PromptView& PromptView::Beside(std::string left, std::string right) {
    Fit(*bundleNode->Child<Sprite>("bundleGoldSprite"), std::move(left), kPictureBox * 0.72f);
    Fit(*bundleNode->Child<Sprite>("bundleGemSprite"), std::move(right), kPictureBox * 0.72f);
    return Reveal(bundleNode);
}

PromptView& PromptView::Quantity(std::string text, Color color) {
    // The text is looked at before it is replaced: the first quantity of a prompt appears still,
    // later ones bounce.
    if (!pictureQuantity->Text().empty()) Bounce(pictureQuantity, 0.4f, 0.2f, 2);
    pictureQuantity->SetText(std::move(text));
    pictureQuantity->color = color;
    return Reveal(pictureQuantity);
}

PromptView& PromptView::MissingItems(const DropCounts& missing) {
    Reveal(items);
    for (const auto& [item, count] : missing)
        Layout::Instantiate(Layout::Named<"Prefabs/Items/RecipeItem">, items)
            ->Require<UI_RecipeItemWidget>()
            ->InitConfirmationSpice(item, count);
    LineUpItems();
    return *this;
}

PromptView& PromptView::MissingItems(const EvoCounts& missing, Enums::TileType tile) {
    Reveal(items);
    for (const auto& [evo, count] : missing)
        Layout::Instantiate(Layout::Named<"Prefabs/Items/EvoIcon">, items)
            ->Require<UI_EvoWidget>()
            ->InitConfirmationEvo(evo, count, tile);
    LineUpItems();
    return *this;
}

void PromptView::LineUpItems() {
    std::vector<Ref<Node>> row = items->Children();
    // Items that Clear destroyed can still be among the children, and would otherwise take up
    // places in the new row.
    std::erase_if(row, [](const Ref<Node>& item) { return item->IsDoomed(); });
    items->position.x = 0;
    // Up to three items stand at the full scale of 2.6; from four on they shrink to fit, as 420 /
    // (50 * 4) = 2.1. The lower bound of 1 keeps an empty row from dividing by zero.
    items->SetScale(std::min(2.6f, kItemRowWidth / (kItemGap * std::max<int>(row.size(), 1))));
    Core::ArrayArray(row, kItemGap);
}

PromptView& PromptView::Message(std::string text) {
    subTitleLabel->SetText(std::move(text));
    // The row takes the height of the wrapped text before Reveal, because Arrange reads the row
    // heights there.
    subTitleLabel->Parent()->SetHeight(subTitleLabel->PrintedSize().y + 30);
    return Reveal(subTitleLabel);
}

PromptView& PromptView::Amount(const Sum& sum) {
    ShowSum(*amount, sum);
    return Reveal(amount);
}

PromptView& PromptView::Rewards(const BundleData& bundle) {
    bundleRewards->Require<UI_BundleRewardWidget>()->ShowRewards(bundle);
    return Reveal(bundleRewards);
}

PromptView& PromptView::Progress(const Goal& goal, int added) {
    const auto widthOf = [&](int count) {
        // With a full bar of 200, 3 of 10 gives 60. A count above the total stays at the full
        // width, and a total of 0 counts as 1.
        return std::trunc(fullbar * Clamp01(1.0f * count / std::max(goal.total, 1)));
    };
    progressBar->SetSprite(goal.bar);
    progressBar->SetWidth(widthOf(goal.owned));
    progressBar->SetActive(goal.owned > 0);

    Tweens::Kill(progressBarGrower);
    progressBarGrower->SetSprite(goal.bar);
    // Only the first call of a prompt starts the grower at the owned amount. When the stepper
    // changes the amount, it grows or shrinks from where it stands. This must come before Reveal,
    // which makes the label active.
    if (!progressLabel->IsActiveInTree()) progressBarGrower->SetWidth(widthOf(goal.owned));
    const float width = widthOf(goal.owned + added);
    // Short bars get 4 more: with a full bar of 200, a width of 20 becomes 24, while 50 stays.
    WidthTo(progressBarGrower, width < fullbar / 4 ? width + 4 : width, 0.2f);

    progressLabel->SetText(fmt::format("[{}]{}[-]/{}", goal.colorCode, goal.owned + added, goal.total));
    Bounce(progressLabel, 0.1f, 0.4f, 10);
    upgradeArrow->SetActive(goal.levelsUp && goal.owned + added >= goal.total);
    return Reveal(progressLabel);
}

PromptView& PromptView::Stepper(int count, int most) {
    quantityLabels->SetText(LanguageManager::Get("amount_times", {count}));
    // Only the look changes: a faded button still takes presses, so the limits have to be kept by
    // whoever handles them. With 1 of 1 both are faded.
    maxButtonMinus->SetAlpha(count == 1 ? 0.4f : 1);
    maxButtonPlus->SetAlpha(count == most ? 0.4f : 1);
    return Reveal(quantityLabels);
}

void PromptView::ShowStep(bool plus) {
    const Ref<Node> button = plus ? maxButtonPlus : maxButtonMinus;
    Bounce(button, 0.4f, plus ? 0.2f : 0.3f, 2);
    Bounce(quantityLabels, 0.4f, 0.2f, 2);
    Bounce(buttonPrice, 0.2f, 0.2f, 2);
    for (const NodeArg& part :
         std::initializer_list<NodeArg>{button->Child("face"), quantityLabels, buttonPrice->Child("number")})
        Flash(part, 2, 0.5f);
    Fade(tooltip, 0, 1, 0.4f);
}

void PromptView::ShowMaxed() {
    Bounce(maxedMsg, 0.4f, 0.2f, 3);
    // InQuint holds the message before it drops: halfway through the second only 1/32 of the alpha
    // has gone.
    Fade(maxedMsg, 1, 0, 1).Ease(Ease::InQuint);
}

PromptView& PromptView::Note(std::string text) {
    tooltip->SetText(std::move(text));
    return Reveal(tooltip);
}

PromptView& PromptView::EnergyOptions(const Sum& price, int premiumAmount, int freeAmount, bool advertReady) {
    ShowSum(*premiumEnergyButton->Child("price"), price);
    ShowSum(*premiumEnergyButton->Child("gain"), {"icon_energy", fmt::format("+{}", premiumAmount)});
    ShowSum(*freeEnergyButton->Child("gain"), {"icon_energy", fmt::format("+{}", freeAmount)});
    Tweens::Complete(freeEnergyButton);
    // A faded button still takes presses, so the handler has to deal with an advert that is not
    // ready.
    freeEnergyButton->SetAlpha(advertReady ? 1 : 0.25f);
    // Must be on before Reveal, since Arrange reads it to drop the stage row and to place the
    // fairy.
    quitEnergyButton->SetActive(true);
    return Reveal(freeEnergyButton);
}

PromptView& PromptView::Confirm(std::string_view key, std::string icon) {
    return ConfirmWithText(LanguageManager::Get(key), std::move(icon));
}

PromptView& PromptView::ConfirmWithText(std::string text, std::string icon) {
    const float iconRoom = icon.empty() ? 0 : buttonIcon->Width();
    buttonCaption->SetText(std::move(text));
    // Starts from the width measured at construction, so repeated calls do not narrow it further.
    // With 200 and an icon of 40, the caption is 160 wide and moves right by 20, which keeps its
    // right edge at 100.
    buttonCaption->SetWidth(captionWidth - iconRoom);
    buttonCaption->position.x = iconRoom / 2;
    buttonIcon->SetSprite(std::move(icon));
    // Caption and price share the button, so each form of Confirm hides the other's part.
    buttonPrice->SetActive(false);
    return Reveal(buttonCaption);
}

PromptView& PromptView::Confirm(const Sum& price) {
    ShowSum(*buttonPrice, price);
    buttonCaption->SetActive(false);
    buttonIcon->SetSprite("");
    return Reveal(buttonPrice);
}

PromptView& PromptView::Cancel(std::string key) {
    cancelButton->Child<Label>("caption")->SetKey(std::move(key));
    return Reveal(cancelButton);
}

PromptView& PromptView::Continue(std::string key) {
    continueButton->Child<Label>("caption")->SetKey(std::move(key));
    return Reveal(continueButton);
}
