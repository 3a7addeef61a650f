/*
 * Shows one enemy, as a family member with its amount or as a boss, and can fade it into its
 * bubble. Both ways of showing go through `ShowFigure`, which stores the type and undoes what an
 * earlier `ShowBubbles` left behind. `ShowBubbles` looks up its picture by that stored type, so an
 * enemy must have been shown first.
 */
#include "map/UI_EnemyWidget.h"

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "data/LanguageManager.h"
#include "data/tables/EnemyDB.h"

REGISTER_COMPONENT(UI_EnemyWidget);

namespace {

/// The arena has no dark side, whichever campaign the lobby is in.
bool ShowsDarkEnemies() {
    return StateManager::DarkMode && !UI_ArenaPopup::Instance;
}

} // namespace

void UI_EnemyWidget::ShowEnemy(Enums::EnemyType type, int amount, int index) {
    // Neighbours start on different frames so that they don't move in step; index 5 starts on
    // frame 1.
    ShowFigure(type, index % 4);
    GetNode().position = {index * EnemyGap, 0};
    DoubleBubble->SetActive(ShowsDarkEnemies());
    DoubleBubble->Child<Label>("doubling")->SetText(LanguageManager::Get("amount_times", {2}));
    QuantityLabel->color = Color::White;
    QuantityLabel->SetText(LanguageManager::Get("amount_times", {amount}));
}

void UI_EnemyWidget::ShowEnemyBoss(Enums::EnemyType type) {
    ShowFigure(type, 0);
    DoubleBubble->SetActive(false);
}

void UI_EnemyWidget::ShowFigure(Enums::EnemyType type, int frame) {
    _type = type;
    SetActive(true);
    Checkmark->SetActive(false);
    // The tweens are ended before the alphas are set, or a fade still running would overwrite
    // them.
    Tweens::Complete(BubbleIcon);
    Tweens::Kill(EnemySprite);
    BubbleIcon->SetAlpha(0);
    EnemySprite->SetAlpha(1);

    const std::string frames = EnemyDB::GetEnemyData(type)->IdleFrames(ShowsDarkEnemies());
    // The figure and its shadow get the same frames and the same start, which keeps them together.
    for (const Ref<SpriteAnimation>& animation : {EnemySpriteAnim, EnemySpriteShadowAnim}) {
        animation->SetPrefix(frames);
        animation->RestartAt(frame);
    }
    // Needed on reuse, since `OnDisable` and `ShowBubbles` both stop the animations.
    Animate(true);
}

void UI_EnemyWidget::ShowBubbles(bool state, bool showCheck) {
    Animate(!state);
    Tweens::Complete(EnemySprite);
    FadeTo(EnemySprite, state ? 0 : 1, 0.5f);
    Checkmark->SetActive(state && showCheck);
    DoubleBubble->SetActive(false);
    QuantityLabel->color = showCheck ? IdleTextColor : Color::White;

    Tweens::Complete(BubbleIcon);
    if (!state) {
        FadeTo(BubbleIcon, 0, 0.5f);
        return;
    }
    BubbleIcon->ShowAtNativeSize(EnemyDB::GetEnemyData(_type)->BubbleSprite());
    // Starts transparent and far brighter than white, so the bubble appears as a flash that
    // settles into its final colour.
    Tint(BubbleIcon, {5, 5, 5, 0}, showCheck ? BubbleColor : Color::White, 1.5f);
    PunchScale(BubbleIcon, 0.5f, 0.7f);
}

void UI_EnemyWidget::Animate(bool on) {
    for (const Ref<SpriteAnimation>& animation : {EnemySpriteAnim, EnemySpriteShadowAnim})
        if (animation) animation->SetEnabled(on);
}
