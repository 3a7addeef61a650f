// The moments of the second campaign.

#include "tutorial/Tutorial.h"

#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Sounds.h"
#include "data/tables/HeroDB.h"
#include "fx/FXManager.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

using Moment = Enums::TutorialMoment;

// The moment is marked complete once the popups are gone, before the first line is spoken, so a
// run cut short later still counts. Beckon only waits for the tap; the script itself then makes
// the move that the tap stands for.
Sequence Tutorial::_Tut_14_DarkMode_Intro() {
    co_await WaitForPopups();
    TutorialManager::CompleteTutorialMoment(Moment::DarkModeIntro);
    co_await OpenInTheDark(2, 20);
    co_await SayLines("tutorial_14", 1, 3);
    co_await Say("tutorial_14_line4", 0.3f);

    Speak("tutorial_14_line5", true);
    co_await Beckon(Screen::FromWorld(UI_MainScreen::Instance->GetBattleButtonPos()), Enums::TileType::Yellow);
    co_await Enter(Enums::ScreenState::Zone);
    co_await Seconds(1.2f);
    co_await Say("tutorial_14_line6");
    co_await Say("tutorial_14_line7", 0);

    UI_DarkModeButton& button = *UI_DarkModeButton::Instance;
    FlyTo(-440, 0.2f, Ease::InOutQuad);
    PlaySfx(Enums::SoundClips::Jump);
    co_await Beckon(Screen::FromWorld(button.GetButtonPos()), Enums::TileType::Purple, 0.4f);
    button.ButtonClicked();
    button.DisableButton();
    // Beckon returns while its 0.2 second fade of this gradient is still running. That tween is
    // killed before full alpha is set, or it would go on writing its own values over it.
    Tweens::Kill(bottomGradient);
    bottomGradient->SetAlpha(1);
    co_await Seconds(0.5f);

    FlyTo(20);
    co_await Seconds(0.7f);
    co_await SayLines("tutorial_14", 8, 10);
    co_await Say("tutorial_14_line11", 0);
    UI_ZonePopup::Instance->MainClicked();
    co_await Leave();
}

/// A button in a spotlight, under a ring that pulses until it is tapped. The tap counts only once the button has been
/// on show for `settle` seconds.
Sequence Tutorial::Beckon(Vec2 at, Enums::TileType colour, float settle) {
    Spot(at, 2400, 0.8f, 0.2f);
    FadeTo(bottomGradient, 0, 0.2f);
    highlight->position = at;
    highlight->color = ColorList::GetFontColor(colour);
    // The ring's alpha runs from 0.5 to 0 and back, one second for a full pulse. The loop has no
    // end, so the handle is kept to kill it before the closing fade; otherwise both would drive
    // the same alpha.
    const Tween pulsing = Fade(highlight, 0.5f, 0, 0.5f).Loops(Tween::kForever, Loop::Yoyo);
    if (settle > 0) co_await Seconds(settle);
    co_await GuidedTap(at, {120, 120}, {}, Press::Held);

    pulsing.Kill();
    FadeTo(highlight, 0, 0.2f);
    FadeTo(bottomGradient, 1, 0.2f);
    PlaySfx(Enums::SoundClips::Jump);
    Unspot(0.2f);
    Shade(0.4f, 0.2f);
}

Sequence Tutorial::_Tut_14_DarkMode_Heroes() {
    co_await WaitForPopups();
    co_await OpenInTheDark(2, 20);
    co_await SayLines("tutorial_14_2", 1, 3);
    co_await Say("tutorial_14_2_line4", 0);

    // Completion and reward follow each other with no wait between them. A run cut short during
    // the first four lines therefore leaves the moment open and pays nothing.
    TutorialManager::CompleteTutorialMoment(Moment::DarkModeHeroes);
    RewardFigurines();
    PlaySfx(Enums::SoundClips::Combo);
    Shade(0.05f, 0.3f);
    co_await Seconds(1.5f);
    co_await Say("tutorial_14_2_line5", 0);
    co_await Leave();
}

void Tutorial::RewardFigurines() {
    constexpr int kEach = 5;
    UserProfile::AddFigurines({{63, kEach}, {64, kEach}}, true);
    // The figurines are already in the profile, and this loop only shows them. The flights start
    // 100 apart in height, at 50 and -50. ShowFlyingItemFX is passed no hero, so FigData must be
    // set before each call.
    for (const auto& [hero, rise] : {std::pair(63, 50), std::pair(64, -50)}) {
        FXManager::FigData = HeroDB::GetData(hero);
        FXManager::Instance->ShowFlyingItemFX(fairyAnimation->GetNode().WorldPosition() + Screen::ToWorld({50, rise}),
                                              UI_MainScreen::Instance->HeroesButtonPos(), kEach,
                                              Enums::ItemType::Figurine);
    }
    UI_MainScreen::Instance->CheckForTeamNotification();
}

/// A moment in which the fairy only talks.
Sequence Tutorial::Explain(Moment moment, std::string script, int lines) {
    co_await WaitForPopups();
    TutorialManager::CompleteTutorialMoment(moment);
    co_await OpenInTheDark(0.3f, 20);
    // With 10 lines, this speaks 1 to 9 and the next call speaks 10 alone, since only the last one
    // takes the extra 0.
    co_await SayLines(script, 1, lines - 1);
    co_await SayLines(script, lines, lines, 0);
    Shade(0, 0.5f);
    co_await Leave();
}

// Not a coroutine itself: it hands on the sequence made by Explain, which takes the script's name
// by value and so keeps its own copy across the waits.
Sequence Tutorial::_Tut_15_Amulets() {
    return Explain(Moment::Amulets, "tutorial_15", 10);
}

Sequence Tutorial::_Tut_16_SixStarShop() {
    return Explain(Moment::SixStarShop, "tutorial_16", 4);
}
