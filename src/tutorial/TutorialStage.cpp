#include "tutorial/Tutorial.h"

#include "app/Boot.h"
#include "app/lobby/UI_DailyPopup.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "engine/ui/Typewriter.h"
#include "fx/xp/UI_XpLevelUpPopup.h"

using Enums::SoundClips;

namespace {

/// The spotlight's width at a scale of 1.
constexpr float kSpotWidth = 2000;
constexpr float kFairyOffstage = -560;

/// A taller screen gets a wider spotlight.
float SpotScale() {
    if (Boot::IsiPhoneX) return 1.2f;
    return Screen::Height() > 1137 ? Screen::Height() / 1070.0f : 1;
}

} // namespace

// Entrances and exits

bool Tutorial::ShouldWait() {
    // A move that ends under the battle's pause can bring a lesson; over the pause, nothing would take a tap.
    return UI_XpLevelUpPopup::Instance || UI_DailyPopup::Instance || UI_ArenaFinalePopup::Instance ||
           UI_PausePopup::Instance;
}

Sequence Tutorial::WaitForPopups() {
    co_await NextFrame();
    clickBlocker->collider.enabled = false;
    co_await While(ShouldWait);
    clickBlocker->collider.enabled = true;
}

/// For a script that opens a lobby: the screen comes up out of the dark, then the fairy.
Sequence Tutorial::OpenInTheDark(float wait, float fairyY) {
    fader->SetAlpha(1);
    Fade(blackout, 1, 0.65f, 1.5f);
    co_await Seconds(wait);
    FlyIn(fairyY);
    co_await Seconds(0.5f);
}

Sequence Tutorial::OpenOverTheScreen(float shade, float shadeSeconds) {
    FadeTo(fader, 1, 0.1f);
    FlyIn(-100);
    Shade(shade, shadeSeconds);
    co_await Seconds(0.5f);
}

void Tutorial::FlyTo(float y, float seconds, Ease ease) {
    Tweens::Kill(fairyMover);
    MoveY(fairyMover, y, seconds).Ease(ease);
}

void Tutorial::FlyIn(float y) {
    fairyMover->position.y = kFairyOffstage;
    FlyTo(y);
    PlaySfx(SoundClips::Jump);
}

void Tutorial::Hop(float y) {
    FlyTo(y, 0.5f, Ease::InOutQuad);
    PlaySfx(SoundClips::Jump);
}

Sequence Tutorial::Leave(float fairyY, float wait) {
    FlyTo(fairyY, wait);
    FadeTo(fader, 0, 0.5f);
    co_await Seconds(wait);
}

Sequence Tutorial::Enter(Enums::ScreenState state, StateManager::Subject subject) {
    StateManager::GoTo(state, std::move(subject));
    co_await Expect(state);
}

Sequence Tutorial::Expect(Enums::ScreenState state) {
    if (StateManager::ScreenState != state) throw ScreenRefused{state};
    co_await NextFrame();
    if (StateManager::ScreenState != state) throw ScreenRefused{state};
}

void Tutorial::HandBackTheLobby() {
    if (UI_HUD::Instance) {
        const UI_HUD& hud = *UI_HUD::Instance;
        for (const Ref<Node>& part : {hud.TopHUDFader, hud.BottomHUDFader, hud.TrayFader, hud.NotificationsFader})
            part->SetAlpha(1);
    }
    if (!UI_MainScreen::Instance) return;
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    lobby.ShowTutorial_05_OpenHeros(false);
    lobby.ShowTutorial_06_OpenChest(false);
    lobby.CheckForTeamNotification();
}

// Lines

void Tutorial::PlayClickSound() {
    PlayVariedSfx(SoundClips::ClickSmall, 0.85f, 1.15f, 0.2f);
}

void Tutorial::Speak(std::string_view key, bool hold) {
    line.Stop();
    line = Run(_ShowFairyDialog(LanguageManager::Get(key), hold));
}

Sequence Tutorial::_ShowFairyDialog(std::string text, bool holdFairy) {
    animatingFairy = true;
    holdFairyAccountable = holdFairy;
    SetLine(std::move(text));
    fairyLabel->SetAlpha(0);
    Tweens::Kill(speechBubble);
    Fade(speechBubble, 0, 1, 0.1f);
    speechBubble->SetScale(0.2f);
    ScaleTo(speechBubble, 1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(0.15f);

    PlayVariedSfx(SoundClips::FairyTalk, 0.9f, 1.1f, 0.1f);
    fairyLabel->SetAlpha(1);
    const Ref<Typewriter> tpEffect = fairyLabel->Require<Typewriter>();
    tpEffect->Restart();
    co_await While([tpEffect] { return tpEffect->IsTyping(); });
    co_await Seconds(0.1f + Time::Delta);
    animatingFairy = false;
    co_await NextFrame();

    co_await Until([this, holdFairy] { return holdFairy ? !holdFairyAccountable : Input::WentDown(); });
    CloseBubble();
}

void Tutorial::SetLine(std::string text) {
    constexpr float kLeastBubbleHeight = 156;
    constexpr float kBubbleMargin = 28;
    // The lines of a short text lie a little further apart, by the height that it takes at first.
    fairyLabel->spacing.y = 0;
    fairyLabel->SetText(std::move(text));
    const float height = fairyLabel->Size().y;
    fairyLabel->spacing.y = height < 50 ? 7 : height <= 80 ? 6 : 0;
    bubbleArt->SetHeight(std::max(kLeastBubbleHeight, fairyLabel->Size().y + kBubbleMargin));
}

void Tutorial::CloseBubble() {
    Tweens::Complete(speechBubble);
    ScaleTo(speechBubble, 0, 0.1f).Ease(Ease::InQuint);
    FadeTo(speechBubble, 0, 0.1f);
}

/// Waits for the player to dismiss the line, and then for the pause.
Sequence Tutorial::Dismissal(float pause) {
    co_await line;
    PlayClickSound();
    if (pause > 0) co_await Seconds(pause);
}

Sequence Tutorial::Say(std::string key, float pause) {
    Speak(key, false);
    co_await Dismissal(pause);
}

Sequence Tutorial::SayLines(std::string script, int first, int last, float pause) {
    for (int number = first; number <= last; ++number) co_await Say(fmt::format("{}_line{}", script, number), pause);
}

// Light

void Tutorial::Shade(float alpha, float seconds) {
    Tweens::Kill(blackout);
    FadeTo(blackout, alpha, seconds);
}

/// Lifts the shade, and darkens all but one place instead.
void Tutorial::Spot(Vec2 at, float width, float alpha, float seconds, std::optional<float> shadeSeconds) {
    Tweens::Kill(vignette);
    vignette->position = at;
    vignette->SetScale(width / kSpotWidth * SpotScale());
    FadeTo(vignette, alpha, seconds);
    Shade(0, shadeSeconds.value_or(seconds));
}

Tween Tutorial::WidenSpot(float width, float seconds) {
    return ScaleTo(vignette, width / kSpotWidth * SpotScale(), seconds);
}

void Tutorial::Unspot(float seconds) {
    Tweens::Kill(vignette, Channel::Color);
    FadeTo(vignette, 0, seconds);
}

/// The ring fades out from the colour's own alpha, so a faint colour makes a faint ring.
Tween Tutorial::Pulse(Vec2 at, Color color, float seconds) {
    Tweens::Kill(highlight);
    highlight->position = at;
    highlight->SetScale(1);
    highlight->color = color;
    return FadeTo(highlight, 0, seconds);
}

void Tutorial::SpotLobbyButton(std::string_view button, float alpha) {
    const Vec2 at = PlaceOf("buttonsFader/" + std::string(button));
    Spot(at, 2200, alpha, 0.2f);
    FadeTo(bottomGradient, 0, 0.2f);
    Pulse(at, ColorList::GetFontColor(Enums::TileType::Purple), 2).Ease(Ease::OutQuart);
}

Vec2 Tutorial::PlaceOf(std::string_view node) {
    return Scenes::Find(node)->ScreenPosition();
}

// Taps

/// Waits for a press on the target once the line is typed, or at once where taps count while it is typed, then lets the
/// line go. A held press counts if it went down on the target while the line was being typed, too.
Sequence Tutorial::GuidedTap(Vec2 at, Vec2 size, std::optional<Vec2> orAt, Press press) {
    const auto typing = [this] { return animatingFairy && !tapsWhileTyping; };
    if (press == Press::New) co_await While(typing);
    Clicker->position = at;
    Clicker->SetSize(size);
    Clicker->collider.enabled = true;
    ClickerSec->position = orAt.value_or(at);
    ClickerSec->collider.enabled = orAt.has_value();
    co_await While(typing);

    const auto onTarget = [this] { return Input::Selected() == Clicker || Input::Selected() == ClickerSec; };
    for (;;) {
        co_await NextFrame();
        if (Input::WentDown() && strayPressClosesBubble && speechBubble->Alpha() == 1) CloseBubble();
        if ((press == Press::Held ? Input::IsHeld() : Input::WentDown()) && onTarget()) break;
    }

    Clicker->collider.enabled = ClickerSec->collider.enabled = false;
    holdFairyAccountable = false;
    PlayClickSound();
}
