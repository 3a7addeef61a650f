/*
 * Answers a change of dark mode with a colour flash and a banner, run as two separate sequences.
 * The flash blocks a new start for about 0.4 seconds, while the banner stays longer, so a further
 * switch can cut the banner short and replace it.
 */
#include "app/darkmode/UI_DarkModeTransition.h"

#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "data/Events.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_DarkModeTransition);

void UI_DarkModeTransition::Start() {
    if (!UserProfile::IsDarkModeUnlocked()) return Destroy();
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_DarkModeTransition::StartTransition);
}

void UI_DarkModeTransition::StartTransition(bool on) {
    if (!transition.IsRunning()) transition = Run(PlayTransition(on));
}

Sequence UI_DarkModeTransition::PlayTransition(bool on) {
    Tweens::Kill(Blackout);
    Blackout->color = on ? blackoutColorOn : blackoutColorOff;
    fader->SetAlpha(1);
    (on ? lightTicker : darkTicker)->SetActive(false);
    // A stopped banner does not reach its own last step, which hides its ticker; that is why the
    // other ticker is hidden above.
    banner.Stop();
    banner = Run(ShowTicker(on ? darkTicker : lightTicker));
    co_await NextFrame();

    co_await TintTo(Blackout, blackoutColor, duration).Ease(Ease::InExpo);
    fader->SetAlpha(0);
}

/// In the lobby, beside the town's button; elsewhere in the corner, where the switch has just dipped away.
Vec2 UI_DarkModeTransition::TickerPlace(bool inLobby) const {
    if (!inLobby) return tickerPos;
    const Vec2 button = Screen::FromWorld(UI_DarkModeButton::GetStoreButtonPos());
    // The stored position is that of the unraised button, so the banner goes 20 higher, at -43
    // instead of -63, when the button is raised.
    return button + Vec2(53, UI_DarkModeButton::IsStoreButtonRaised() ? -43 : -63);
}

Sequence UI_DarkModeTransition::ShowTicker(Ref<Node> ticker) {
    const bool inLobby = StateManager::ScreenState == Enums::ScreenState::MainLobby;
    const Vec2 place = TickerPlace(inLobby);
    ticker->SetActive(true);
    Tweens::Kill(ticker);
    ticker->position = place + Vec2(0, 50);
    MoveTo(ticker, place, 0.2f).Ease(Ease::OutQuart);

    for (const Ref<Node>& part : ticker->Children()) {
        // Ending an old punch first lets the new one start from the part's proper scale.
        Tweens::Complete(part);
        PunchScale(part, 0.25f, 0.3f);
        Flash(part, 3, part->SiblingIndex() / 5.0f + 0.3f).Ease(Ease::OutQuart);
    }
    Tweens::Kill(tickerFader);
    Fade(tickerFader, inLobby ? 0 : 1, 1, 0.2f);
    co_await Seconds(delay);

    MoveTo(ticker, place - Vec2(0, inLobby ? 50 : 320), 0.1f).Ease(Ease::InQuart);
    if (inLobby) FadeTo(tickerFader, 0, 0.2f);
    co_await Seconds(0.3f);
    tickerFader->SetAlpha(1);
    ticker->SetActive(false);
}
