// From the first return to the lobby to the first level-up.

#include "tutorial/Tutorial.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "fx/results/UI_ResultsPopup.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPlaces.h"

using Enums::ScreenState;
using Flow = Enums::TutorialFlow;

namespace {

// The store list must be filled before this is called, as its first entry is dereferenced without
// a check.
UI_Store& FirstStall() {
    return *StoreManager::Stores.at(0);
}

// Hides the tray and the notifications at once, without a tween. They stay hidden across the steps
// until the end of _Tut_05_Upgrade, which sets both back to 1.
void HideLobbyExtras() {
    UI_HUD::Instance->TrayFader->SetAlpha(0);
    UI_HUD::Instance->NotificationsFader->SetAlpha(0);
}

} // namespace

Sequence Tutorial::_Tut_02_OpenStall() {
    HideLobbyExtras();
    // LeadToNextLevel fades this back in, just before it needs the play button.
    UI_HUD::Instance->BottomHUDFader->SetAlpha(0);
    co_await WaitForPopups();
    FadeTo(fader, 1, 0.1f);
    Fade(blackout, 1, 0.65f, 1.5f);
    co_await Seconds(1.75f);

    UI_ZonePopup::Instance->HideReturnButtons();
    // A stall that is not ready to open, for instance because it is open already, skips the
    // lesson. The way to the next level follows in both cases.
    if (FirstStall().Data->IsReadyToOpen())
        co_await OpenFirstStall();
    else
        co_await Seconds(0.5f);
    co_await LeadToNextLevel();

    // The level takes this player away with the lobby. If it does not start, the lobby is free again.
    _tutSaver = Flow::Collect_03;
    co_await Seconds(3);
}

Sequence Tutorial::OpenFirstStall() {
    strayPressClosesBubble = true;
    FlyIn(-130);
    co_await Seconds(0.5f);
    const Vec2 button = PlaceOf("tutorialStallHand");
    Spot(button, 1900, 0.8f, 0.2f);
    UI_MainScreen::Instance->ShowTutorial_02_OpenStall(true);
    Speak("tutorial_02_line3", true);
    co_await While([this] { return animatingFairy; });

    Unspot(0.1f);
    FirstStall().GlowStore(true);
    co_await Seconds(0.5f);
    co_await GuidedTap(button, {240, 140}, TutorialPlaces::Middle(FirstStall()));
    UI_MainScreen::Instance->ShowTutorial_02_OpenStall(false);
    UserProfile::SetIsFirstOpenStoreOver(true);
    // Asked again because the wait for the tap spans many frames, in which the stall's state can
    // change. StoreClicked is called only if there is still something to open.
    if (FirstStall().Data->IsReadyToOpen()) FirstStall().StoreClicked();
    co_await Seconds(0.5f);

    co_await Say("tutorial_02_line4", 0.3f);
    FadeTo(vignette, 0.7f, 0.2f);
    co_await Say("tutorial_02_line5", 0.3f);
    co_await Say("tutorial_02_line6", 0);
    FlyTo(-500);
}

// Leads from the lobby to the zone, the levels, the level's details and its start. Each step
// lights a place, waits for the tap, makes the move in code and, except after the last, waits for
// the new screen before going on.
Sequence Tutorial::LeadToNextLevel() {
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    UI_ZonePopup& map = *UI_ZonePopup::Instance;
    lobby.ShowTutorial_03_CollectGold(false);
    FadeTo(UI_HUD::Instance->BottomHUDFader, 1, 0.3f);
    lobby.ShowTutorial_02_Battle();
    // The play button's place is read only once the bottom bar has stopped moving. Read earlier,
    // it would give a point on the way, and the spot and the tap area would miss the button.
    co_await While([] { return Tweens::IsTweening(Scenes::Find("BottomHUDFader/bottomNode")); });

    const Vec2 play = PlaceOf("buttonsFader/playButton");
    // The spot stays as wide as it was, and widens as it moves to the play button.
    Tweens::Kill(vignette);
    FadeTo(vignette, 0.7f, 0.2f);
    Shade(0, 0.2f);
    WidenSpot(2400, 0.3f);
    co_await MoveTo(vignette, play, 0.5f).Ease(Ease::InOutQuad);
    Pulse(play, ColorList::GetFontColor(Enums::TileType::Green), 0.3f).Loops(2, Loop::Restart);
    co_await GuidedTap(play, {240, 140}, {}, Press::Held);
    Unspot(0.3f);
    lobby.GoToZoneSelection();
    co_await Expect(ScreenState::Zone);
    co_await Seconds(1);

    Spot(TutorialPlaces::MapButton(), 2800, 0.6f, 0.3f);
    map.ShowTutorial_02_SelectBattle(true);
    co_await GuidedTap(vignette->position, {520, 200}, {}, Press::Held);
    map.ShowTutorial_02_SelectBattle(false);
    map.MainClicked();
    Unspot(0.3f);
    co_await Expect(ScreenState::Levels);
    co_await Seconds(0.6f);

    map.ShowTutorial_02_SelectLevel(true);
    fader->SetAlpha(0);
    // A finger still down from the map's button picks the level too.
    co_await GuidedTap({}, Screen::Bounds().Size(), {}, Press::Held);
    map.ShowTutorial_02_SelectLevel(false);
    // The number of levels won serves as the index of the next one, as indexes start at 0. With
    // two levels won this asks for ForestLevel(2), the third level.
    co_await Enter(ScreenState::LevelDetails, TutorialPlaces::ForestLevel(ForestLevelsWon()));
    co_await Seconds(0.6f);

    // Unseen from here on: the level's own button leads the way.
    Spot(TutorialPlaces::MapButton(), 2200, 0.7f, 0.3f);
    // The spot cannot be seen, but its position still sets the centre of the tap area.
    co_await GuidedTap(vignette->position, {300, 200}, {}, Press::Held);
    // No screen is awaited after this last press. The caller allows three seconds for the level to
    // start.
    map.MainClicked();
}

Sequence Tutorial::_Tut_03_Collect() {
    constexpr int kLongAgo = 4 * 3600;
    HideLobbyExtras();
    co_await NextFrame();

    UI_Store& stall = FirstStall();
    if (!stall.Data->IsReadyToCollect()) {
        co_await NextFrame();
        stall.CancelTimer();
        // Moves the start 14400 seconds, or four hours, into the past, so that the stall need not
        // be waited for. The timer is cancelled first, and the status and the widget are refreshed
        // afterwards to match the new time.
        stall.Data->SetStartingTime(Clock::UtcNow().AddSeconds(-kLongAgo));
        stall.UpdateStatus();
        stall.storeWidget->UpdateVisuals(false);
        co_await NextFrame();
    }
    UI_MainScreen::Instance->ShowTutorial_03_CollectGold(true);
    stall.GlowStore(true);

    // With three or more levels won, the upgrade follows within this same run. With fewer, the
    // flow moves to the tokens and this script ends, without waiting for the gold to be collected.
    const bool playedAhead = ForestLevelsWon() >= 3;
    TutorialManager::SetTutorialFlow(playedAhead ? Flow::Upgrade_05 : Flow::Tokens_04);
    if (playedAhead) co_await _Tut_05_Upgrade();
}

Sequence Tutorial::_Tut_04_Tokens() {
    // Leaves before the flow is touched, so without a results popup the step stays as it was.
    if (!UI_ResultsPopup::Instance) co_return;
    co_await WaitForPopups();
    // _Tut_03_Collect moves the flow on whether or not the gold was taken. If it was not, the flow
    // goes back to that step here.
    TutorialManager::SetTutorialFlow(UserProfile::IsFirstCollectStoreOver() ? Flow::Upgrade_05 : Flow::Collect_03);
    FadeTo(fader, 1, 0.1f);
    co_await NextFrame();

    FlyIn(0);
    Spot(TutorialPlaces::TokenPrize(), 2000, 0.7f, 0.5f);
    Pulse(vignette->position, Color::White, 0.5f);
    co_await Seconds(0.5f);
    co_await Say("tutorial_04_line1", 0.3f);
    co_await Say("tutorial_04_line2", 0);
    UI_ResultsPopup::Instance->ShowContinueButton();
    co_await Leave(-200);
}

Sequence Tutorial::_Tut_05_Upgrade() {
    // The second flag is read by OpenHeroes and OpenHeroCard, which then hide the team popup's
    // back button.
    strayPressClosesBubble = hidesTeamClose = true;
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    UI_HUD::Instance->NotificationsFader->SetAlpha(0);
    lobby.ShowTutorial_03_CollectGold(false);
    co_await WaitForPopups();
    // Set before the fairy speaks, so a run cut short from here on leaves the flow finished.
    TutorialManager::SetTutorialFlow(Flow::Finished);
    lobby.ToggleTeamNotification(true, true);
    co_await OpenInTheDark(1.75f, 20);
    co_await Say("tutorial_05_line1", 0.3f);

    co_await OpenHeroes("tutorial_05_line2", -100, Press::New);
    co_await Seconds(0.5f);
    // The gold hint was switched off at the start of this script. It returns only for a player who
    // has not yet collected.
    lobby.ShowTutorial_03_CollectGold(!UserProfile::IsFirstCollectStoreOver());
    co_await OpenHeroCard(0, "tutorial_05_line3", 2200, 0.7f);
    co_await Seconds(1);
    Spot(PlaceOf("TokenWidget"), 1700, 0.75f, 0.1f, 0.2f);
    co_await Say("tutorial_05_line4");

    UI_CharacterInfo::Instance->ShowTutorial_05_LevelUpHero(true);
    co_await Say("tutorial_05_line5", 0);
    Unspot(0.5f);
    FlyTo(-500, 0.5f);
    co_await PressLevelUp();
    lobby.ToggleTeamNotification(false, false);
    UI_HUD::Instance->NotificationsFader->SetAlpha(1);
    UI_HUD::Instance->TrayFader->SetAlpha(1);
}
