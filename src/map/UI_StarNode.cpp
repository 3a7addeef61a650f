/*
 * Draws one level of a list from its node data and, when tapped, makes it the selected level.
 * UpdateNode stores the data, looks up the level's record and works out a Standing once, which the
 * Draw methods share so that stars, badge, drop and cost agree. UpdateNodeStatus changes the drop
 * flag and goes through the same redraw. A tap on an open level writes the choice into
 * LevelManager's static fields before the screen changes, because the details read it from there.
 */
#include "map/UI_StarNode.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/records/StoreData.h"
#include "data/tables/EnemyDB.h"
#include "map/UI_ZonePopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_StarNode);

namespace {

constexpr Color kSelectedColor = Color::Bytes(255, 255, 168);
constexpr Color kLevelColorOff = Color::Bytes(139, 138, 163);
constexpr Color kLevelColorOffDark{0.3f, 0.3f, 0.3f, 1};
constexpr Color kNodeLootedColor = Color::Bytes(250, 242, 255);
constexpr Color kNodeIdleColor = Color::Bytes(179, 177, 201);
constexpr Color kNodeIdleColorDark = Color::Bytes(139, 127, 150);
constexpr Color kNodeColorLocked = Color::Bytes(126, 126, 152);
constexpr Color kStarLootedColor = Color::Bytes(234, 218, 255, 227);
constexpr Color kStarLootedColorDark = Color::Bytes(160, 150, 170, 200);

// Goes from the selected store to its type's enemy record and on to the bubble's sprite. It needs
// a selected store, so DrawDrop calls it only for ingredient lists.
std::string SelectedStallBubble() {
    return EnemyDB::GetEnemyData(StoreManager::SelectedStore()->Data->Type)->BubbleSprite();
}

} // namespace

/// How the player stands with a level.
struct UI_StarNode::Standing {
    // Only a reference, so a Standing must not outlive the data it was made from. The fields below
    // are initialised in the order they are declared, and `exhausted` relies on `looted` coming
    // first.
    const NodeData& data;
    bool locked = data.IsLocked();
    // Negative progress marks the next level to play. Zero is neither next nor looted.
    bool next = data.StarProgress < 0;
    // Two stars and a taken drop make a level looted but not exhausted, as a third star can still
    // be won.
    bool looted = data.StarProgress > 0 && !data.IsDropAvailable;
    /// Nothing is left to win here.
    bool exhausted = looted && data.StarProgress == 3;
    bool dark = data.MyLevelData->IsDark;

    Color StarColor() const {
        if (locked) return Color::White.WithAlpha(0.5f);
        if (exhausted) return dark ? kStarLootedColorDark : kStarLootedColor;
        return Color::White;
    }

    Color NumberColor() const {
        if (next) return dark ? Color::White : kSelectedColor;
        if (exhausted) return dark ? kNodeIdleColorDark : kNodeIdleColor;
        return dark ? ColorList::DarkGoldFontColor : Color::White;
    }
};

std::string UI_StarNode::DropSpriteName(const LevelData& level) {
    if (!level.IsDark) return ToString(level.Drop);
    // Apart from the doubled gold, which has its own dark picture, a dark drop uses the name
    // without "_DARK", so "x_DARK" gives "x".
    return level.Drop == Enums::LevelDrop::gold_2x ? "gold_2x_dark" : ReplaceAll(ToString(level.Drop), "_DARK", "");
}

void UI_StarNode::UpdateNode(LevelNodePtr data, bool isIngredient) {
    // A node is filled many times but must subscribe once, or every refill would add another
    // handler.
    if (!std::exchange(subbed, true)) Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_StarNode::OnDarkMode);
    MyNodeData = data;
    // Must precede the Standing, which reads the record's IsDark.
    data->MyLevelData = LevelDB::GetSubLevel(data->Stage, data->LevelIndex);

    const Standing level{*data};
    NodeSprite->color = level.locked ? kNodeColorLocked : level.exhausted ? kNodeIdleColor : kNodeLootedColor;
    GetNode().collider.enabled = !level.locked;
    DrawStars(level);
    DrawBadge(level);
    DrawDrop(level, isIngredient);
    DrawCost(level);
    SetActive(true);
    // The frame follows the mode the game is in, while the Standing's `dark` follows the level's
    // own record.
    OnDarkMode(StateManager::DarkMode);
}

void UI_StarNode::UpdateNodeStatus(bool status) {
    if (!MyNodeData) return;
    MyNodeData->IsDropAvailable = status;
    // Passing false means that the redraw shows the level's drop, even if the node showed a
    // stall's bubbles before.
    UpdateNode(MyNodeData, false);
}

void UI_StarNode::DrawStars(const Standing& level) {
    const char* won = level.dark ? "star_node_dark" : "star_node";
    for (int i = 0; i < std::ssize(Stars); ++i) {
        // Negative progress lights no star, just as zero does.
        Stars[i]->SetSprite(i < level.data.StarProgress ? won : "star_node_off");
        Stars[i]->color = level.StarColor();
    }
}

/// The level's number, a padlock or a boss's skull.
void UI_StarNode::DrawBadge(const Standing& level) {
    const bool boss = level.data.IsBoss;
    LockSprite->ShowAtNativeSize(boss ? "skullBig" : "icon_lock");
    LockSprite->color = boss && level.looted ? kNodeIdleColor : Color::White;
    // A locked level shows its padlock or skull slightly faded. An open boss keeps the skull at
    // full strength, and any other open level hides the sprite behind its number.
    LockSprite->SetAlpha(level.locked ? 0.8f : boss ? 1 : 0);

    LevelLabels->SetActive(!level.locked && !boss);
    // LevelIndex counts from zero, so index 0 is shown as "1".
    LevelLabels->SetText(std::to_string(level.data.LevelIndex + 1));
    LevelLabels->color = level.NumberColor();
    LevelLabels->shadowColor = level.dark ? kLevelColorOffDark : kLevelColorOff;
    // A dark level's number has no outline.
    LevelLabels->outline = level.dark ? std::optional(0.0f) : std::nullopt;
    LevelLabels->gradient = !level.dark || level.next;
}

void UI_StarNode::DrawDrop(const Standing& level, bool isIngredient) {
    DropSprite->SetActive(!level.locked);
    DropSpriteUnknown->SetActive(level.locked);
    DropCheckmark->SetActive(level.looted);
    // The scaler is the drop sprite's parent, so this size and height combine with the sprite's
    // own offset set further down.
    dropSpriteScaler->SetScale(level.looted ? 1 : 2);
    dropSpriteScaler->position.y = level.looted ? -3 : 6;

    // Dark mode doubles the count: 3 bubbles are shown as 6.
    const int bubbles = level.data.BubbleCount * (StateManager::DarkMode ? 2 : 1);
    BubbleAmountLabels->SetActive(isIngredient && bubbles > 0 && !level.locked && level.data.IsDropAvailable);
    BubbleAmountLabels->SetText(LanguageManager::Get("amount_times", {bubbles}));
    // The sprite is already hidden for a locked level, so neither the stall nor the drop's name is
    // looked up.
    if (level.locked) return;

    DropSprite->ShowAtNativeSize(isIngredient ? SelectedStallBubble() : DropSpriteName(*level.data.MyLevelData));
    DropSprite->position.y = isIngredient ? -2 : 0;
    // Tint and alpha follow different rules: a looted level with two stars keeps a white drop at
    // 0.7, and one with three stars gets a grey one at 0.7.
    DropSprite->color = (level.exhausted ? kNodeIdleColor : Color::White).WithAlpha(level.looted ? 0.7f : 1);
}

void UI_StarNode::DrawCost(const Standing& level) {
    EnergyLabels->SetText(std::to_string(level.data.MyLevelData->EnergyCost));
    EnergyLabels->outline = level.locked ? std::optional(0.0f) : std::nullopt;
    EnergyBG->SetAlpha(level.locked ? 0.15f : level.looted ? 0.2f : 0.4f);
}

void UI_StarNode::OnDarkMode(bool dark) {
    NodeSprite->SetSprite(dark ? "HeroBox3Dark" : "HeroBox");
}

void UI_StarNode::OnClick() {
    if (UI_ConfirmationPopup::Instance->IsOn() || !MyNodeData) return;
    if (MyNodeData->IsLocked()) {
        // Finishing the last punch first lets quick taps each start from the settled scale.
        Tweens::Complete(LockSprite);
        PunchScale(LockSprite, 1, 0.3f, 2, 0.2f);
        return;
    }

    // Kept in a local because GoTo below changes the screen state. In any other state a tap only
    // plays the button's animation.
    const ScreenState state = StateManager::ScreenState;
    if (state == ScreenState::Levels || state == ScreenState::ItemDetails) {
        // Selecting comes before GoTo, since the details panel reads the current level as it
        // opens.
        SelectNode();
        if (state == ScreenState::ItemDetails) UI_ZonePopup::Instance->NodeClickedFromItemPopup(MyNodeData);
        StateManager::GoTo(ScreenState::LevelDetails, MyNodeData);
    }
    AnimateButtonSimpleClick(NodeSprite, 0.1f);
}

// LevelManager's CurrentStage is not set here, so it must already be this level's stage when the
// details are drawn. MyLevelData must have been filled by UpdateNode.
void UI_StarNode::SelectNode() {
    SelectedNode = this;
    LevelManager::SelectedLevelDrop = MyNodeData->MyLevelData->Drop;
    LevelManager::CurrentLevelIndex = MyNodeData->LevelIndex;
    LevelManager::IsBossLevel = MyNodeData->IsBoss;
    LevelManager::Chapter = MyNodeData->ChapterIndex;
}
