/*
 * Slides the row of gem packs between two positions and nudges the right arrow until it has first
 * been used. That first use is stored in BoolPrefs.
 */
#include "town/shop/ShopGemRow.h"

#include "data/Sounds.h"
#include "profile/BoolPrefs.h"
#include "town/shop/UI_ShopPopup.h"

REGISTER_COMPONENT(ShopGemRow);

namespace {

constexpr float arrowAlpha = 0.3f;
constexpr std::string_view kHintKey = "gemArrow";

} // namespace

void ShopGemRow::Start() {
    RegisterButton(rightArrow, &ShopGemRow::ScrollRight, false);
    RegisterButton(leftArrow, &ShopGemRow::ScrollLeft, false);
    leftArrow->color = Color::White * arrowAlpha;
    showArrowBounce = BoolPrefs::GetBool(kHintKey, true);
    Run(HintAtArrow());
}

void ShopGemRow::ScrollRight() {
    // The exchange makes sure the preference is written only on the first use.
    if (std::exchange(showArrowBounce, false)) BoolPrefs::SetBool(kHintKey, false);
    ScrollGems(true);
}

void ShopGemRow::ScrollGems(bool right) {
    // Nothing moves or sounds if the row is already on that side.
    if (std::exchange(gemRight, right) == right) return;
    PlaySfx(Enums::SoundClips::TickHigh);
    const Ref<Node> pressed = right ? rightArrow : leftArrow, other = right ? leftArrow : rightArrow;
    Tweens::Complete(pressed);
    Tweens::Complete(other);
    // The pressed arrow dims, as there is nothing further that way, and the other lights up.
    Tint(pressed, Color::White * 2, Color::White * arrowAlpha, 0.3f);
    PunchScale(pressed, 0.5f, 0.1f, 2, 0.2f);
    TintTo(other, Color::White, 0.2f);
    // A row still sliding turns round from where it is.
    Tweens::Kill(gemMover);
    MoveX(gemMover, right ? -gemMoverGap : 0, 0.4f).Ease(Ease::OutQuart);
}

Sequence ShopGemRow::HintAtArrow() {
    co_await Seconds(2);
    // Checked only every five seconds, so the sequence may outlive the first scroll by that long.
    while (showArrowBounce) {
        if (!gemRight && UI_ShopPopup::ShopPage == ShopPages::BuyGems) PunchScale(rightArrow, 0.2f, 0.8f);
        co_await Seconds(5);
    }
}
