/*
 * Draws one evolution item with a label that depends on the caller: have against need, an amount
 * to confirm, or free text. A tap on the icon opens UI_EvoPopup for the item, unless the widget
 * was set up for a confirmation.
 */
#include "heroes/items/UI_EvoWidget.h"

#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "heroes/items/UI_EvoPopup.h"

REGISTER_COMPONENT(UI_EvoWidget);

void UI_EvoWidget::Wake() {
    PopupHelper::RegisterButton(IconSprite, this, &UI_EvoWidget::Clicked, false);
}

void UI_EvoWidget::Clicked() {
    if (noClicky || UI_EvoPopup::Instance) return;
    // Set before the load, as the popup reads it in Start and destroys itself on None.
    UI_EvoPopup::SelectedEvo = item;
    Tweens::Complete(IconSprite);
    PunchScale(IconSprite, 0.3f, 0.2f);
    Flash(IconSprite, ColorList::Bleach, 0.15f);
    PopupHelper::LoadPopup<Enums::Popups::EvoPopup>();
}

void UI_EvoWidget::UpdateEvoWidget(Enums::Evos evo) {
    item = evo;
    IconSprite->ShowAtNativeSize(ToString(evo));
}

void UI_EvoWidget::UpdateEvoWidget(Enums::Evos evo, int count, int total) {
    UpdateEvoWidget(evo);
    // Red while short, green from the full amount on: 2 of 3 is red, 3 of 3 is green.
    IconCountLabel->SetText(fmt::format("[{}]{}[-][B5BAC6FF]/{}", count < total ? "FF0000" : "9FFF72FF", count, total));
}

void UI_EvoWidget::InitConfirmationEvo(Enums::Evos evo, int count, Enums::TileType tileType) {
    UpdateEvoWidget(evo);
    IconCountLabel->SetText(LanguageManager::Get("amount_times", {count}));
    IconCountLabel->color = ColorList::GetFontColor(tileType);
    noClicky = true;
    ShowDeny();
}

void UI_EvoWidget::ShowDeny() {
    Tweens::Complete(IconCountLabel);
    PunchScale(IconCountLabel, 0.2f, 0.4f);
    Flash(IconCountLabel, Color::Red, 1);
}

void UI_EvoWidget::ShowEvoDrop(bool available, int index, bool show) {
    Tweens::Complete(IconSprite);
    // A higher index takes longer, so a row of items fills in one after another: 0.85 seconds at
    // index 0, 1.45 at index 3. An unavailable item stops at 0.3 whatever show says.
    Fade(IconSprite, 0, !available ? 0.3f : show ? 1 : 0.55f, index / 5.0f + 0.85f);
    PunchScale(IconSprite, 0.3f, index / 15.0f + 0.6f);
    IconCountLabel->SetActive(false);
}

void UI_EvoWidget::ShowLabel(const std::string& text, bool blink) {
    IconCountLabel->SetActive(!text.empty());
    IconCountLabel->SetText(text);
    if (!blink) {
        IconCountLabel->color = Color::White;
        return;
    }
    Tint(IconSprite, Color::White * 1.2f, Color::White, 0.3f).Loops(Tween::kForever, Loop::Yoyo);
    Flash(IconCountLabel, Color::White, 0.3f).Loops(Tween::kForever, Loop::Yoyo);
}
