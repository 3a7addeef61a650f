/*
 * Runs a stall's item banner and the counter beside it. SetupEvoTopWidget has to come first, as it
 * measures the full bar, the banner's resting place and the landing point that the rest relies on.
 * ShowEvoFeedback then prepares the bar and starts AnimateFeedback, replacing any run under way.
 * For a full batch that sequence waits on the stall's State, then shows the counter, which hides
 * itself once AnimatedEvos is back to 0.
 */
#include "town/UI_EvoTopFeedback.h"

#include "app/Boot.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "engine/services/Localization.h"
#include "fx/AnimationList.h"
#include "profile/UserProfile.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"

REGISTER_COMPONENT(UI_EvoTopFeedback);

namespace {

constexpr std::string_view colorIdle = "[BFB7DFFF]";
/// How long the banner holds for a collection that completes nothing.
constexpr float duration = 1.5f;

} // namespace

Ref<UI_Store> UI_EvoTopFeedback::Store() const {
    return myStoreWidget->myStore;
}

void UI_EvoTopFeedback::SetupEvoTopWidget(Enums::Evos evo, Enums::TileType tileType, Ref<UI_StoreWidgets> store) {
    myStoreWidget = std::move(store);
    item = evo;
    RecountEvos();

    for (const Ref<Sprite>& icon : {iconSprite, iconSpriteShadow, iconSpriteHUD}) icon->ShowAtNativeSize(ToString(evo));
    progressBar->SetSprite(TownRules::ProgressBarSprite(tileType) + "2");
    fullbar = progressBar->Width();
    nameLabels->SetText(Localization::ToUpper(Enums::GetEvoName(evo)));
    nameLabels->color = ColorList::GetFontColor(tileType);
    hudLabels->color = (nameLabels->color + Color::White) / 2;
    colorFont = ColorList::GetFontString(tileType, true);

    const float belowTop = Boot::IsiPhoneX ? 320 : 120;
    // Screen positions are measured from the middle, so half the height is the top edge: on a
    // height of 1136 the banner sits at 568 - 120 = 448.
    fader->SetScreenPosition({GetNode().ScreenPosition().x, Screen::Height() / 2 - belowTop});
    // Read back after the move, because the tweens work in the parent's space and not the
    // screen's.
    pos = fader->position;
    LandingPos = GetNode().ToScreen().Inverse().Apply(iconSpriteHUD->ScreenPosition());
    RegisterButton(background, &UI_EvoTopFeedback::FeedbackClicked, false);
}

void UI_EvoTopFeedback::RecountEvos() {
    _evoCount = UserProfile::GetEvo(item);
    hudLabels->SetText(std::to_string(_evoCount));
}

void UI_EvoTopFeedback::FeedbackClicked() {
    // While items are animating, a press on the banner counts as a press on the stall.
    Store()->AnimatingEvos ? Store()->StoreClicked() : Store()->OpenStorePopupUpgrade();
}

void UI_EvoTopFeedback::UpdateEvoCounter() {
    // Items can land faster than a punch takes. Ending the last one first brings the scaler back
    // to its resting size, so the punches do not add up.
    Tweens::Complete(hudScaler);
    PunchScale(hudScaler, 0.3f, 0.5f, 2, 0.2f);
    Tint(iconSpriteHUD, ColorList::Bleach, Color::White, 0.3f);
    // Counts on from its own number without asking the profile; RecountEvos brings the two
    // together again.
    hudLabels->SetText(std::to_string(++_evoCount));
}

void UI_EvoTopFeedback::ShowEvoFeedback(int count, bool completed) {
    const int need = Tuning::EvoRequirementAmount;
    if (completed) count = need;
    countLabels->SetText(fmt::format("{}{}[-]{}/{}", colorFont, count, colorIdle, need));

    // The old sequence is stopped before the bar is reset, or its later steps would tint, resize
    // or dismiss the new banner.
    animator.Stop();
    Tweens::Kill(progressBar);
    progressBar->color = Color::White;
    // The bar starts one collection back and grows to finalWidth. With a need of 5, a full width
    // of 100 and a count of 3, it goes from 40 to 60.
    progressBar->SetWidth(std::trunc(fullbar * (count - 1) / need));
    finalWidth = std::trunc(fullbar * count / need);
    animator = Run(AnimateFeedback(completed));
}

Sequence UI_EvoTopFeedback::AnimateFeedback(bool completed) {
    co_await Seconds(0.8f);
    ShowBanner(completed);
    co_await Seconds(0.3f);

    // The pulse of a full bar has no end of its own; it runs until the Kill further down, after
    // which the colour has to be set back to white.
    if (completed)
        Tint(progressBar, Color::White * 1.1f, Color::White * 2, 0.2f).Loops(Tween::kForever, Loop::Yoyo);
    else
        Tint(progressBar, Color::White * 2, Color::White, 1);
    PunchScale(countLabels, 0.3f, 0.5f, 2, 0.2f);
    Tint(countLabels, Color::White * 3, Color::White, 1);
    co_await Seconds(duration * 0.3f);

    if (!completed) {
        co_await Seconds(duration * 0.7f);
        co_return DismissBanner(1);
    }

    // The full banner stays up for as long as the dropped items wait to be taken.
    co_await While([this] { return Store()->State == UI_Store::StoreStage::EvoDropped; });
    co_await Seconds(0.5f);
    Tweens::Kill(progressBar);
    progressBar->color = Color::White;
    WidthTo(progressBar, 0, 0.5f);
    FadeTo(hudFader, 1, 0.2f);
    // On its own, so that a new collection cannot leave the counter up for good.
    Run(HideCounterAfterLanding());
    co_await Seconds(0.5f);
    DismissBanner(0.3f);
}

void UI_EvoTopFeedback::ShowBanner(bool completed) {
    Tweens::Kill(fader);
    // An earlier dismissal may have left the banner up to 100 units above its place, so its tweens
    // are killed and the position restored before it fades in.
    fader->position = pos;
    Fade(fader, 0, 1, 0.1f);
    Fade(countLabels, 0, 1, 0.5f);
    Fade(nameLabels, 0, 1, 0.5f);
    WidthTo(progressBar, finalWidth, 0.7f).Ease(AnimationList::Falling);
    if (completed) CelebrateBatch();
}

void UI_EvoTopFeedback::CelebrateBatch() {
    myStoreWidget->ShowEvoDrops(false);
    // From here a press on the banner opens the upgrade popup again.
    Store()->AnimatingEvos = false;
    Tint(iconSprite, ColorList::Bleach, Color::White, 0.7f).Ease(Ease::OutQuart);
    PunchScale(iconSprite, 1, 0.5f);
    PunchScale(background, 0.3f, 0.35f);
    Flash(background, Color::White * 2, 0.5f).Ease(Ease::OutQuart);
}

void UI_EvoTopFeedback::DismissBanner(float seconds) {
    MoveY(fader, pos.y + 100, seconds).Ease(Ease::InQuart);
    FadeTo(fader, 0, seconds).Ease(Ease::InQuart);
}

Sequence UI_EvoTopFeedback::CountUpgradeItems() {
    // Waits for the first item to set off; the wait for 0 that follows could otherwise be over
    // before any had flown.
    co_await Until([this] { return AnimatedEvos > 0; });
    FadeTo(hudFader, 1, 0.2f).Ease(Ease::InExpo);
    co_await HideCounterAfterLanding();
}

Sequence UI_EvoTopFeedback::HideCounterAfterLanding() {
    // Gives the items time to set off before the count is tested for 0.
    co_await Seconds(0.5f);
    co_await Until([this] { return AnimatedEvos == 0; });
    co_await Seconds(2);
    FadeTo(hudFader, 0, 0.5f).Ease(Ease::InExpo);
}
