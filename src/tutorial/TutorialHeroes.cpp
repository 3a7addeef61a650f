// The moments that lead through the hero screens: the first unlock, and quick loot.

#include "tutorial/Tutorial.h"

#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/tables/HeroDB.h"
#include "fx/results/UI_ResultsPopup.h"
#include "heroes/collection/UI_HeroCard.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/UI_LevelInfo.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPlaces.h"

using Enums::ScreenState;

namespace {

/// The quick loot's spot, on the map's button and then on the prizes.
constexpr float kLootSpotWidth = 3800;

} // namespace

// Waits for a tap on the lobby's team button, then opens the hero screen in code. With `hand`
// false the hint is never shown, and switching it off after the tap changes nothing. The caller
// chooses by `press` which kind of press counts.
Sequence Tutorial::OpenHeroes(std::string line, float fairyY, Press press, bool hand) {
    UI_MainScreen::Instance->ShowTutorial_05_OpenHeros(hand);
    Speak(line, true);
    SpotLobbyButton("teamButton");
    co_await GuidedTap(vignette->position, {120, 120}, {}, press);

    UI_MainScreen::Instance->ShowTutorial_05_OpenHeros(false);
    Hop(fairyY);
    Unspot(0.2f);
    co_await Enter(ScreenState::Heroes);
    // Comes after Enter, so that the hero screen is up before its popup is used.
    if (hidesTeamClose) UI_TeamPopup::Instance->HideBackButton();
}

// Needs the hero screen to be open, since it looks up the hero's card there; the scripts here
// await OpenHeroes first. It lights the card, waits for the tap, then selects the hero and opens
// the details in code.
Sequence Tutorial::OpenHeroCard(int hero, std::string line, float width, float alpha, std::optional<float> shadeSeconds,
                                bool hand, bool flash) {
    const Ref<UI_HeroCard> card = UI_HeroesPopup::AllHeroesCards.At(hero);
    Speak(line, true);
    if (flash) card->Highlight(0.5f);
    Spot(card->GetNode().ScreenPosition(), width, alpha, 0.2f, shadeSeconds);
    // The card may still be sliding in.
    for (; animatingFairy; co_await NextFrame()) vignette->position = card->GetNode().ScreenPosition();

    if (flash) card->BlinkHero(true);
    if (hand) card->ShowTutorial_05_ClickHeros(true);
    co_await GuidedTap(vignette->position, {300, 200});
    card->ShowTutorial_05_ClickHeros(false);
    // Runs even when `flash` is false, because the caller may have started the blinking:
    // _Tut_13_Quickloot does so before it calls this.
    card->BlinkHero(false);
    Unspot(0.2f);

    // The transition below is passed no hero, so the selection has to be made before it.
    UI_TeamPopup::Instance->SelectWidget(hero);
    UI_HeroesPopup::Instance->ShowHeroInfoTransition();
    if (hidesTeamClose) UI_TeamPopup::Instance->HideBackButton();
    co_await Enter(ScreenState::HeroDetails, HeroDB::GetData(hero));
}

// Waits for the tap and then levels the hero up in code. It switches off the hint that the caller
// switched on, and it ends with Leave, so it belongs at the end of a script's talk.
Sequence Tutorial::PressLevelUp() {
    co_await GuidedTap(PlaceOf("LevelUpButton"), {600, 120});
    UI_CharacterInfo::Instance->ShowTutorial_05_LevelUpHero(false);
    UI_CharacterInfo::Instance->LevelUpClicked();
    co_await Leave(-500, 0.7f);
}

Sequence Tutorial::_Tut_07_UnlockPrimm() {
    constexpr Enums::EnemyType kStall = Enums::EnemyType::Mushroom;
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    strayPressClosesBubble = true;
    co_await WaitForPopups();
    lobby.ToggleTeamNotification(true, false);
    const StorePtr stall = UserProfile::GetStoreData(kStall);
    // The store is selected only when it can be unlocked now. ArriveAtStall follows in either
    // case.
    if (stall->IsReadyToUnlock()) StoreManager::Instance->SelectStore(stall->LevelIndex());
    co_await ArriveAtStall();

    // A run that finds the stall already freed skips this part and goes straight to the hero
    // screen.
    if (stall->IsLocked()) {
        std::vector<std::string> lines{"tutorial_07_line1", "tutorial_07_line2", "tutorial_07_line3",
                                       "tutorial_07_line4"};
        co_await FreeStall(kStall, std::move(lines), 0.3f, 0);
        Shade(0.5f, 1);
        co_await Seconds(1);
        co_await SayLines("tutorial_07", 5, 6, 0.3f);
    }

    co_await OpenHeroes("tutorial_07_line7", -80, Press::Held);
    co_await Seconds(0.5f);
    co_await OpenHeroCard(kPrimm, "tutorial_07_line8", 2400, 0.8f, 0.5f, true, true);
    lobby.ToggleTeamNotification(false, false);
    co_await Seconds(0.7f);
    Spot(PlaceOf("TokenWidget"), 1700, 0.75f, 0.1f, 0.2f);
    co_await SayLines("tutorial_07", 9, 10);
    co_await GivePrimmsFigurines();

    co_await Say("tutorial_07_line11", 0);
    Unspot(0.2f);
    co_await Seconds(0.5f);

    UI_CharacterInfo& details = *UI_CharacterInfo::Instance;
    details.ShowTutorial_07_UnlockHero(true);
    Speak("tutorial_07_line12", true);
    co_await GuidedTap(PlaceOf("LevelUpButton"), {550, 120});
    details.ShowTutorial_07_UnlockHero(false);
    // Set only after the last guided tap, just before the level-up. A run cut short earlier leaves
    // the guide unfinished.
    UserProfile::SetIsFirstPrimmGuideOver(true);
    details.LevelUpClicked();
    co_await Leave(-500, 0.7f);
}

Sequence Tutorial::GivePrimmsFigurines() {
    Strike(true);
    co_await Seconds(0.3f);
    // The ring appears around the token widget, where the spot still rests from the lines before.
    // It keeps its current colour but at full alpha.
    Pulse(vignette->position, highlight->color.WithAlpha(1), 1);
    co_await UI_CharacterInfo::Instance->_Tut_PrimmGiveaway();
    // WaitTrigger is shared, not held per script, so it is put down here for whatever waits on it
    // next.
    WaitTrigger = false;
    Strike(false);
    co_await Seconds(0.5f);
}

Sequence Tutorial::_Tut_13_Quickloot() {
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    hidesTeamClose = true;
    co_await WaitForPopups();
    // Marked before the talk begins, so a run cut short later does not leave the moment open.
    TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::Quickloot);
    lobby.ToggleTeamNotification(true, false);
    co_await OpenInTheDark(1, 20);
    co_await Say("tutorial_13_line1");
    co_await Say("tutorial_13_line2", 0.3f);

    // Here the fairy points with the spot and the ring alone, and the card blinks before she names it.
    co_await OpenHeroes("tutorial_13_line3", -100, Press::Held, false);
    UI_HeroesPopup::AllHeroesCards.At(0)->BlinkHero(true);
    co_await Seconds(0.5f);
    lobby.ToggleTeamNotification(false, false);
    co_await OpenHeroCard(0, "tutorial_13_line4", 2200, 0.7f, {}, false);
    co_await Seconds(1);
    co_await FindTokens();
    co_await LootThirdLevel();

    Shade(0.4f, 0.5f);
    co_await Say("tutorial_13_line14", 0.3f);
    // The spot keeps the width that it had on the map's button.
    Spot(TutorialPlaces::TokenPrize(), kLootSpotWidth, 0.7f, 0.3f, 0.5f);
    co_await Say("tutorial_13_line15");
    co_await Say("tutorial_13_line18");
    co_await Say("tutorial_13_line19", 0);
    FlyTo(105, 0.5f, Ease::InOutQuad);
    co_await Seconds(0.3f);

    Speak("tutorial_13_line20", true);
    // Screen positions count from the centre, so this is 66 above the bottom edge. With a height
    // of 1920, y is 66 - 960 = -894.
    co_await MoveTo(vignette, {150, 66 - Screen::Height() / 2}, 0.5f);
    co_await GuidedTap(vignette->position, {520, 110});
    Unspot(0.3f);
    UI_ZonePopup::Instance->BackClicked();
    co_await Leave();
}

// Needs the hero details to be open, as the token widget is taken from them. The spot goes from
// the whole widget to the token itself, then to the list in the item's popup.
Sequence Tutorial::FindTokens() {
    UI_TokenWidget& tokens = *UI_CharacterInfo::Instance->TokenWidget;
    Spot(PlaceOf("TokenWidget"), 1700, 0.75f, 0.1f, 0.2f);
    co_await Say("tutorial_13_line5");
    co_await Say("tutorial_13_line6", 0);
    WidenSpot(1500, 0.3f);
    FadeTo(vignette, 0.9f, 0.5f);
    // Awaited to its end, because the tap area below is centred on wherever the spot is by then.
    co_await MoveTo(vignette, tokens.tokenSprite->ScreenPosition(), 0.5f);
    co_await Seconds(0.5f);

    Speak("tutorial_13_line7", true);
    tokens.BlinkToken(true);
    co_await GuidedTap(vignette->position, {160, 160});
    tokens.BlinkToken(false);
    tokens.OnItemClick();
    Unspot(0.3f);
    co_await Expect(ScreenState::ItemDetails);
    co_await Seconds(0.5f);

    co_await SayLines("tutorial_13", 8, 9);
    Speak("tutorial_13_line10", true);
    Spot(PlaceOf("ItemPopup/list/node"), 2500, 0.5f, 0.5f);
    // No click is made in code after this tap. LootThirdLevel makes the move instead, by entering
    // the level's details itself.
    co_await GuidedTap(vignette->position, {500, 110});
    Unspot(0.3f);
}

Sequence Tutorial::LootThirdLevel() {
    UI_ZonePopup& map = *UI_ZonePopup::Instance;
    FlyTo(205, 0.5f, Ease::InOutQuad);
    // The index starts at 0, so 2 is the third level.
    co_await Enter(ScreenState::LevelDetails, TutorialPlaces::ForestLevel(2));
    map.LevelInfo->ToggleFairy(false);
    co_await Seconds(0.5f);

    Shade(0.3f, 0.3f);
    co_await SayLines("tutorial_13", 11, 12);
    Speak("tutorial_13_line13", true);
    Spot(TutorialPlaces::MapButton(), kLootSpotWidth, 0.75f, 0.3f);
    co_await GuidedTap(vignette->position, {520, 110});

    // The results let go of the trigger once the loot is on show.
    WaitTrigger = true;
    // Called only once the trigger is up. Raised afterwards, it could overwrite a release that
    // came during the call, and the wait below would miss it.
    map.QuickLoot();
    Unspot(0.5f);
    FlyTo(-500, 0.5f);
    FadeTo(fader, 0, 0.5f);
    co_await Seconds(0.3f);
    clickBlocker->collider.enabled = false;
    co_await While([] {
        return WaitTrigger && StateManager::ScreenState == ScreenState::LevelDetails && UI_ResultsPopup::Instance;
    });
    // Without a results popup there are no prizes to talk about, so the step is given up with an
    // exception that names the screen it needed.
    if (!UI_ResultsPopup::Instance) throw ScreenRefused{ScreenState::Results};

    clickBlocker->collider.enabled = true;
    // The fade-out above takes 0.5 seconds and only 0.3 are sure to have passed. It is killed so
    // that it cannot work against the fade-in.
    Tweens::Kill(fader);
    FadeTo(fader, 1, 0.2f);
    FlyTo(-100, 0.5f);
    co_await Seconds(0.5f);
}
