// The frame that all kinds share: opening, closing, the buttons and the back key.

#include "data/Events.h"
#include "map/prompts/PromptKit.h"
#include "town/StoreManager.h"

using namespace prompts;

REGISTER_COMPONENT(UI_ConfirmationPopup);

namespace {

constexpr float kBlackoutAlpha = 0.9f;

} // namespace

UI_ConfirmationPopup::UI_ConfirmationPopup() : view(Child<PromptView>("fader")) {}

void UI_ConfirmationPopup::Start() {
    Events::Instance->UI_On_PurchaseFinished.Subscribe(this, &UI_ConfirmationPopup::OnPurchaseFinished);
    RegisterButton(view->gotoButton, &UI_ConfirmationPopup::MainButtonClicked);
    RegisterButton(view->cancelButton, &UI_ConfirmationPopup::OnCancelClicked);
    RegisterButton(view->continueButton, &UI_ConfirmationPopup::CallItQuits);
    RegisterButton(view->quitEnergyButton, &UI_ConfirmationPopup::CloseButtonClicked);
}

void UI_ConfirmationPopup::Update() {
    if (chestsOwed || !purchases.empty()) ShowNextPurchase();
}

bool UI_ConfirmationPopup::IsOn() const {
    // The alpha keeps the popup on while it fades out, when the state is already `None`. A gem
    // prize counts only while the frame can be seen.
    return fader->Alpha() > 0 || (ConfirmationState != ScreenType::None && ConfirmationState != ScreenType::GemPrize);
}

PromptView& UI_ConfirmationPopup::Open(ScreenType kind, BackKey backKey) {
    ConfirmationState = kind;
    // The replaced kind's callbacks are dropped uncalled, `close` among them. Launchers therefore
    // set their actions after Open, and HasGems carries `close` over by hand.
    actions = {};
    if (backKey == BackKey::Closes) actions.back = [this] { CallItQuits(); };
    arenaClock.Stop();
    view->Clear();
    // A closing still under way would otherwise reach its Clear and empty the new prompt.
    transition.Stop();
    transition = Run(LaunchScreen());
    return *view;
}

Sequence UI_ConfirmationPopup::LaunchScreen() {
    // Presses and CallItQuits are ignored until the frame has faded in, a tenth of a second later.
    clicked = true;
    Tweens::Kill(blackout);
    Tweens::Kill(fader, Channel::Color);
    Fade(blackout, 0.1f, kBlackoutAlpha, 0.2f);
    view->Punch();
    co_await Fade(fader, 0, 1, 0.1f).Ease(Ease::InQuart);
    clicked = false;
}

void UI_ConfirmationPopup::CallItQuits() {
    if (clicked) return;
    clicked = true;
    // Taken out before anything runs, so that each is called at most once and a callback that
    // opens another prompt does not lose that prompt's actions.
    const Actions last = std::exchange(actions, {});
    // The state and `clicked` stay as they are, so `collect` has to finish the closing itself.
    if (last.collect) return last.collect();

    ConfirmationState = ScreenType::None;
    arenaClock.Stop();
    transition.Stop();
    transition = Run(TurnOff());
    FadeTo(fader, 0, 0.1f).Ease(Ease::InQuart);
    StoreManager::PauseRain(false);
    PlaySfx(SoundClips::SlideSoftReverse);
    // Comes last, so that a prompt launched from it replaces the finished closing and is not
    // closed by it.
    if (last.close) last.close();
}

void UI_ConfirmationPopup::OnPartUnbuilt() {
    Log::Error(fmt::format("The prompt {} cannot be shown whole, and closes: {}", ToString(ConfirmationState),
                           Layout::LastFailure()));
    // Nothing that its buttons would do is done, but what follows however it closes still does: a lobby held for a
    // question goes on, a bar that it pushed aside comes back.
    const Callback close = std::exchange(actions, {}).close;
    ConfirmationState = ScreenType::None;
    arenaClock.Stop();
    transition.Stop();
    Tweens::Kill(blackout);
    Tweens::Kill(fader, Channel::Color);
    blackout->SetAlpha(0);
    fader->SetAlpha(0);
    view->Clear();
    // The opening that would have released this was stopped above.
    clicked = false;
    StoreManager::PauseRain(false);
    if (close) close();
}

Sequence UI_ConfirmationPopup::TurnOff() {
    Tweens::Kill(blackout);
    // The frame fades in 0.1 seconds and the blackout in 0.25, so the rows are cleared only once
    // they are out of sight.
    co_await FadeTo(blackout, 0, 0.25f).Ease(Ease::InQuart);
    view->Clear();
}

/// Takes a copy, since an action may well replace itself.
void UI_ConfirmationPopup::Press(Callback action) {
    if (!clicked && action) action();
}

void UI_ConfirmationPopup::OnCancelClicked() {
    Press(actions.cancel);
    CallItQuits();
}

void UI_ConfirmationPopup::OnAndroidBack() {
    Press(actions.back);
}

bool UI_ConfirmationPopup::HasGems(int price) {
    if (UserProfile::Gems() >= price) return true;
    // Whoever opened the present kind still waits to hear that the popup has closed.
    Callback close = std::move(actions.close);
    Tweens::CompleteAll();
    LaunchOutOfGems();
    // Goes in after the launch, since opening a kind empties the actions.
    actions.close = std::move(close);
    return false;
}

bool UI_ConfirmationPopup::PayGems(int price, const std::vector<PrizeData>& goods) {
    // Comes before the gem check, so that nobody is sent to buy gems for goods that would then be
    // refused. On true the gems are gone, and the caller must grant the goods.
    if (!UserProfile::CanTake(goods)) {
        RefuseGoods();
        return false;
    }
    if (!HasGems(price)) return false;
    kGems.Add(-price);
    return true;
}

void UI_ConfirmationPopup::RefuseGoods() {
    UI_HUD::TellGoodsRefused();
    CallItQuits();
}
