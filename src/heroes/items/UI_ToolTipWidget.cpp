/*
 * Opens a tip when its icon is tapped and closes it at the next touch.
 */
#include "heroes/items/UI_ToolTipWidget.h"

#include "app/popups/PopupHelper.h"
#include "data/Sounds.h"

REGISTER_COMPONENT(UI_ToolTipWidget);

void UI_ToolTipWidget::SetupToolTip(std::string text) {
    TipLabel->SetText(std::move(text));
    PopupHelper::RegisterButton(ToolTipIcon, this, &UI_ToolTipWidget::OnTTClick, false);
}

void UI_ToolTipWidget::OnTTClick() {
    // The tip stays active until its fade-out is over, so taps before then start no second run.
    if (!tip->IsActive()) Run(ShowUntilTouched());
}

Sequence UI_ToolTipWidget::ShowUntilTouched() {
    tip->SetActive(true);
    Fade(tip, 0, 1, 0.5f).Ease(Ease::OutQuart);
    PunchScale(tip, 0.1f, 0.5f, 1);
    Flash(ToolTipIcon, 3, 0.5f);
    PunchScale(ToolTipIcon, 0.1f, 0.5f, 3);
    // Gives the opening tap time to end, as it would otherwise close the tip at once.
    co_await Seconds(0.8f + Time::Delta);
    co_await Until(Input::IsHeld);

    PlaySfx(Enums::SoundClips::ClickSmall);
    PlaySfx(Enums::SoundClips::SlideSlow);
    FadeTo(tip, 0, 0.3f).Ease(Ease::InQuad);
    // Outlasts the fade of 0.3 seconds.
    co_await Seconds(0.5f);
    tip->SetActive(false);
}
