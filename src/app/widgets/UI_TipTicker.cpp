/*
 * Starts on a random tip and steps through the key list in a ring, both arrows going through Turn.
 */
#include "app/widgets/UI_TipTicker.h"

#include "data/LanguageManager.h"
#include "data/Sounds.h"

REGISTER_COMPONENT(UI_TipTicker);

namespace {

constexpr std::string_view keys[] = {"tip_doubledamage", "tip_targeting", "tip_xp", "tip_leader", "tip_stars"};
constexpr int kTipCount = std::size(keys);

} // namespace

void UI_TipTicker::Start() {
    RegisterButton(LeftButton, &UI_TipTicker::ClickLeft, false);
    RegisterButton(RightButton, &UI_TipTicker::ClickRight, false);
    current = Random::Range(0, kTipCount);

    // Read before the shift below, as it is where the slide must end.
    const float restY = GetNode().position.y;
    GetNode().position.y += topAnchored ? 100 : -100;
    MoveY(this, restY, 0.8f).Ease(Ease::InOutQuint);
    Fade(this, 0, 1, 0.8f);
    UpdateLabel();
}

void UI_TipTicker::Turn(const Ref<Node>& arrow, int step) {
    // Adding the count keeps the left step from going negative: from tip 0, (0 - 1 + 5) % 5 gives
    // 4.
    current = (current + step + kTipCount) % kTipCount;
    UpdateLabel();
    Tweens::Complete(arrow);
    PunchScale(arrow, 0.5f, 0.3f, 3);
    PlaySfx(Enums::SoundClips::ClickSmall);
}

void UI_TipTicker::UpdateLabel() {
    Tweens::Complete(TipLabel);
    Fade(TipLabel, 0, 1, 1).Ease(Ease::OutQuart);
    TipLabel->SetText(LanguageManager::Get(keys[current]));
}
