/*
 * Shows a recipe item's icon with a count, either as progress towards a total or as a missing item
 * in a prompt. Both ways go through `ShowItem`, which also fills the inherited fields.
 */
#include "heroes/items/UI_RecipeItemWidget.h"
#include "data/LanguageManager.h"

REGISTER_COMPONENT(UI_RecipeItemWidget);

void UI_RecipeItemWidget::ShowItem(Enums::LevelDrop item) {
    _item = item;
    _sprite = IconSprite;
    _label = IconCountLabel;
    IconSprite->ShowAtNativeSize(ToString(item));
}

void UI_RecipeItemWidget::UpdateRecipeItem(Enums::LevelDrop item, int count, int total) {
    // A total of 0 counts as met. With 3 of 5 the label reads "3/5", the 3 in red, and the icon
    // fades in only to half.
    const bool met = count >= total;
    ShowItem(item);
    IconCountLabel->SetText(fmt::format("[{}]{}[-][D2D3E8]/{}", met ? "A4F090" : "FF0000", count, total));
    // Ends an earlier fade first, so that two do not run on one icon.
    Tweens::Complete(IconSprite);
    Fade(IconSprite, 0, met ? 1 : 0.5f, 1);
    Checkmark->SetActive(met);
    if (allowClick) RegisterButton(IconSprite, &ItemHelper::OnItemClick, false);
}

void UI_RecipeItemWidget::InitConfirmationSpice(Enums::LevelDrop item, int count) {
    ShowItem(item);
    IconCountLabel->SetText(LanguageManager::Get("amount_times", {count}));
    IconCountLabel->color = Enums::IsDropMaterial(item) ? Color::Red : Color::Bytes(231, 173, 159);
    ShowDeny();
}
