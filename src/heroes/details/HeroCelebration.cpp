/*
 * Holds what the celebration popups share. A subclass calls SetTheStage first, as the other
 * methods need the hero and the button's positions, then plays its show and ends with OfferButton.
 * From then on one tap runs the closing sequence, which announces the hero's change and destroys
 * the popup.
 */
#include "heroes/details/HeroCelebration.h"

#include "app/Boot.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "fx/FXManager.h"
#include "heroes/team/UI_CharacterWidget.h"

namespace {

constexpr int starWidth = 36;

} // namespace

void HeroCelebration::SetTheStage(HeroPtr shown) {
    hero = std::move(shown);
    RegisterButton(Child("continueButton"), &HeroCelebration::CallItQuits);
    // Heights count from the middle of the screen: at a height of 1136 with no margin the button
    // rests at -568 and waits at -728.
    buttonPos = {0, iPhoneXAutoOffset::Margin() - Screen::Height() / 2};
    buttonAnchor->position = buttonPosOut = buttonPos - Vec2(0, Boot::IsiPhoneX ? 260 : 160);

    figure.Show(*hero);
    heroNameLabels->SetText(hero->DisplayName());
    HeroLooks::Paint(*heroNameLabels, hero->TileType);
    background->color = ColorList::GetIdleColor(hero->TileType);
    sprinkleFX->sprite->color = background->color;
    FXManager::CurrentColor = ColorList::GetFontColor(hero->TileType).WithAlpha(0.7f);
    for (const Ref<Node>& light : Child("halo")->Children()) light->color = FXManager::CurrentColor;
}

void HeroCelebration::ShowStars(int lit) const {
    HeroLooks::ShowStars(*stars, hero->StarMax, lit, starWidth, "star_hero", "star_hero_off");
    const Ref<Node> border = Child("starsBorder");
    // One star wider than the row, which leaves half a star at either end: 216 for five stars at
    // scale 1.
    border->SetWidth((hero->StarMax + 1) * starWidth * stars->scale.x);
    border->color = ColorList::GetIdleColor(hero->TileType).WithAlpha(border->color.a);
}

void HeroCelebration::OfferButton(float seconds) {
    MoveTo(buttonAnchor, buttonPos, seconds).Ease(Ease::OutQuart);
    done = true;
}

void HeroCelebration::CallItQuits() {
    // Clearing the flag as it is read makes taps before the offer, and second taps, do nothing.
    if (std::exchange(done, false)) Run(QuitAnimation());
}

Sequence HeroCelebration::QuitAnimation() {
    co_await NextFrame();
    MoveTo(buttonAnchor, buttonPosOut, 0.1f).Ease(Ease::InQuart);
    fader->SetAlpha(0);
    // The flash starts at full strength as the content disappears, which covers the cut. The popup
    // is destroyed only after it has faded.
    const Tween fading = Fade(flash, 1, 0, 0.3f);
    Events::Instance->UI_LEVELUP_HERO(hero);
    if (UI_CharacterWidget::SelectedHeroWidget) UI_CharacterWidget::SelectedHeroWidget->UpdateVisuals();
    co_await fading;
    Destroy();
}
