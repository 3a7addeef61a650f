/*
 * Shows a hero's pieces, figurines while locked and tokens afterwards, as have against need, and
 * passes taps on the icon to ItemHelper.
 */
#include "heroes/details/UI_TokenWidget.h"

#include "heroes/details/HeroDeals.h"
#include "heroes/details/HeroLooks.h"

REGISTER_COMPONENT(UI_TokenWidget);

void UI_TokenWidget::Wake() {
    _sprite = tokenSprite;
    _label = tokenlabels;
    TokenWidget = this;
    RegisterButton(tokenSprite, &ItemHelper::OnItemClick, false);
}

void UI_TokenWidget::UpdateToken(const HeroData& data, bool unlocked) {
    // The hero's index doubles as the drop's value, so the two numberings must agree.
    _item = static_cast<Enums::LevelDrop>(data.Index);
    ItemType = unlocked ? Enums::ItemType::Token : Enums::ItemType::Figurine;
    tokenSprite->ShowAtNativeSize((unlocked ? data.TokenSprite() : data.FigurineSprite()));

    const int have = HeroDeals::Pieces(data);
    // At the top level nothing is left to pay for, so only the count is shown.
    tokenlabels->SetText(unlocked && data.IsLevelMaxed() ? fmt::format("[9F93B1FF]{}", have)
                                                         : HeroLooks::HaveOfNeed(have, data.TokenCost()));
}

void UI_TokenWidget::UpdateTokenRequirements(const HeroData& data, int counter) {
    // With a cost of 20, three levels ask for 60.
    tokenlabels->SetText(HeroLooks::HaveOfNeed(HeroDeals::Pieces(data), counter * data.TokenCost()));
    Tweens::Complete(tokenlabels);
    PunchScale(tokenlabels, 0.25f, 0.15f, 4, 0.4f);
}

void UI_TokenWidget::AnimatePrimUnlock(int tokens, int cost) {
    tokenlabels->SetText(HeroLooks::HaveOfNeed(tokens, cost));
    Tweens::Complete(tokenlabels);
    PunchScale(tokenlabels, 0.1f, 0.2f, 1);
}

void UI_TokenWidget::BlinkToken(bool state) {
    Tweens::Complete(tokenSprite);
    Tweens::Kill(tokenSprite);
    // A blink stopped halfway leaves the icon too bright, so the colour is reset before a new
    // blink starts or the icon rests.
    tokenSprite->color = Color::White;
    if (state) TintTo(tokenSprite, Color::White * 2, 0.3f).Loops(Tween::kForever, Loop::Yoyo);
}
