// How the team screen comes and goes with the screens round it, and what it shows of the totals.

#include "heroes/team/UI_TeamPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "map/UI_LevelInfo.h"
#include "sdk/services/AnalyticsManager.h"

using Enums::ScreenState;
using Enums::SoundClips;

namespace {

// How far below its shown place the button tray hides. On a screen 960 high it moves between -480
// and -650.
constexpr int kButtonsDrop = 170;

bool IsIn(ScreenState state) {
    return StateManager::ScreenState == state;
}

/// In place of whatever fade is running.
Tween Refade(NodeArg target, float alpha, float seconds) {
    // The fade is killed, not completed, so the new one starts from the alpha reached so far.
    // Moves and punches on the target run on.
    Tweens::Kill(target, Channel::Color);
    return FadeTo(target, alpha, seconds);
}

void ShowAtOnce(NodeArg target, float alpha) {
    // A fade still running would overwrite the alpha set below.
    Tweens::Kill(target, Channel::Color);
    target->SetAlpha(alpha);
}

// In the arena the screen sits lower, to leave room for the bonus panel.

int ArenaTopBoxShift() {
    // Zero at a height of 960, then 64 lower for every 176 more: a screen 1136 high gives -64.
    return TruncateToInt((Screen::Height() - 960) / -176.0f * 64);
}

int ArenaDeckRowY() {
    // Zero at a height of 1024 and 50 lower for every 112 more, so 1136 gives -50. A shorter
    // screen gives a positive value, which lifts the row: 28 at 960.
    return TruncateToInt((Screen::Height() - 1024) / 112.0f * -50);
}

void ShowStat(const Ref<Label>& label, int total, int former) {
    // Totals are worked out again on many occasions; a number that stayed the same neither punches
    // nor fades.
    if (total == former) return;
    label->SetText(Core::ConvertIntToAbbreviatedString(total, true));
    Tweens::Complete(label);
    PunchScale(label, 0.2f, 0.4f);
    Fade(label, 0, 1, 0.25f);
}

} // namespace

void UI_TeamPopup::SetupDisplay() {
    RegisterButton(closeButton, &UI_TeamPopup::CancelClicked);
    RegisterButton(confirmButton, &UI_TeamPopup::ConfirmClicked);
    RegisterButton(infoToggleButton, &UI_TeamPopup::ToggleTeamStats);
    // The hidden place, matching buttonsState at its start, so the first ToggleButtons(true)
    // slides the tray up.
    buttonsTray->position.y = -Screen::Height() / 2 - kButtonsDrop;
    // The same resting place that ToggleButtons(false) sends the row back to.
    teamTrayNode->SetWorldPosition(teamTrayPositioner->WorldPosition());
}

void UI_TeamPopup::FollowScreens() {
    Events& events = *Events::Instance;
    const auto fadeOutOnEntry = [this](bool on) {
        if (on) FadeOut();
    };
    events.UI_On_HeroDetails.Subscribe(this, &UI_TeamPopup::OnHeroDetails);
    events.UI_On_LevelDetails.Subscribe(this, &UI_TeamPopup::OnLevelDetails);
    events.UI_On_Team.Subscribe(this, &UI_TeamPopup::OnTeam);
    events.UI_On_Stall.Subscribe(this, &UI_TeamPopup::CheckForBlackoutAlpha);
    events.UI_On_Heroes.Subscribe(this, &UI_TeamPopup::CheckForBlackoutAlpha);
    events.UI_On_Chests.Subscribe(this, fadeOutOnEntry);
    events.UI_On_Lobby.Subscribe(this, fadeOutOnEntry);
    events.UI_On_Arena.Subscribe(this, &UI_TeamPopup::OnArena);
    events.UI_On_DarkMode.Subscribe(this, &UI_TeamPopup::OnDarkMode);
    events.UI_On_Amulets.Subscribe(this, &UI_TeamPopup::OnAmulets);
    events.UI_On_ItemPopup.Subscribe(this, &UI_TeamPopup::OnItemDetails);
}

void UI_TeamPopup::OnTeam(bool on) {
    if (cardsMissing) return;
    if (!on) {
        // On the way to a level's details the row stays visible, and OnLevelDetails decides what
        // becomes of it.
        if (!IsIn(ScreenState::LevelDetails)) {
            trayDisplay.Stop();
            Refade(TeamPopupFader, 0, 0.2f).Ease(Ease::OutQuart);
        }
        return;
    }

    // The light cards must show the right deck before any of the intros below punches them.
    ToggleDecks(isArena());
    if (IsIn(ScreenState::Team)) {
        Run(AnimateTeamIntro());
        PlaySfx(SoundClips::Slide);
    } else if (!isArena()) {
        Core::LogWarning("OnTeam ScreenState problem");
    } else if (UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::Team) {
        Run(AnimateArenaTeamIntro());
    } else {
        // The arena is not choosing a team, so the deck appears as a mere row: isOn is cleared and
        // swaps are stored at once.
        LeaveEditor();
        ShowAtOnce(TeamPopupFader, 0);
        FadeTo(TeamPopupFader, 1, 0.2f);
        trayDisplay = Run(ShowMyTeamTray(true));
        AnimateTray();
    }
}

Sequence UI_TeamPopup::AnimateTeamIntro() {
    isOn = true;
    // A flag left set by an unfinished swap would make Confirm and Cancel ignore every tap.
    animatingSwap = false;
    Refade(TeamPopupFader, 1, 0.2f);
    LiftTopHeroesBox(topheroPosY + 300);
    co_await NextFrame();
    // The player may have left during that one frame; the buttons and the blackout would then come
    // up over another screen.
    if (IsIn(ScreenState::Team)) RevealEditor(topheroPosY);
}

Sequence UI_TeamPopup::AnimateArenaTeamIntro() {
    const float topheroArenaPosY = topheroPosY + ArenaTopBoxShift();
    isOn = true;
    animatingSwap = false;
    ShowAtOnce(TeamPopupFader, 0);
    FadeTo(TeamPopupFader, 1, 0.2f);
    // The box starts 200 above its arena place and drops into it. On a screen 1136 high that is
    // from 136 above its usual height to 64 below it.
    LiftTopHeroesBox(topheroArenaPosY + 200);
    co_await NextFrame();
    RevealEditor(topheroArenaPosY);
}

void UI_TeamPopup::LiftTopHeroesBox(float y) {
    // An unfinished move would otherwise go on and pull the box away from the height set here.
    Tweens::Complete(TopHeroesBox);
    TopHeroesBox->position = {0, y};
    TopHeroesBox->SetAlpha(0);
}

void UI_TeamPopup::RevealEditor(float topBoxY) {
    ToggleButtons(true);
    AnimateTray();
    Flash(teamBG, 2, 1);
    Refade(teamBlackout, 1, 0.2f);
    Refade(TopHeroesBox, 1, 0.3f);
    MoveY(TopHeroesBox, topBoxY, 0.6f).Ease(Ease::OutBounce);
}

/// From here on, swaps are stored at once.
void UI_TeamPopup::LeaveEditor() {
    ToggleButtons(false);
    HideTopHeroesBox();
    isOn = false;
}

void UI_TeamPopup::ToggleButtons(bool state) {
    // A repeated state ends here, so the buttons, the background and the deck row move together
    // and just on a change.
    if (std::exchange(buttonsState, state) == state) return;
    Tweens::Complete(buttonsTray);
    MoveY(buttonsTray, -Screen::Height() / 2 - (state ? 0 : kButtonsDrop), 0.2f).Ease(Ease::OutQuart);
    Tweens::Complete(teamBG);
    TintTo(teamBG, state ? bgOnColor : bgOffColor, 0.3f);

    Tweens::Complete(teamTrayNode);
    if (state) {
        MoveY(teamTrayNode, IsIn(ScreenState::Arena) ? ArenaDeckRowY() : 0, 0.3f).Ease(Ease::OutQuart);
        Fade(teamBorder, 1, 0, 1);
    } else {
        // The resting place is that of another node, so the move goes by world position and not by
        // the local height used above.
        MoveToWorld(teamTrayNode, teamTrayPositioner->WorldPosition(), 0.3f).Ease(Ease::OutQuart);
    }
}

void UI_TeamPopup::OnLevelDetails(bool on, LevelNodePtr) {
    if (cardsMissing) return;
    // This must come before isOn is cleared below, as the flag tells whether there are buttons to
    // put away.
    if (isOn) ToggleButtons(false);
    if (on) {
        isOn = false;
        ToggleDecks(false);
        // The top bar leads out of the full screen without Confirm or Cancel.
        RevertDeck();
    }

    // A fade-in still waiting in ShowMyTeamTray would bring the row back after the fade-out below.
    trayDisplay.Stop();
    if (!on && (IsIn(ScreenState::Levels) || IsIn(ScreenState::Shop))) {
        Refade(TeamPopupFader, 0, 0.2f);
        return;
    }
    // On the Team screen the intro started by OnTeam handles the fader, the box and the blackout.
    if (!IsIn(ScreenState::Team)) {
        trayDisplay = Run(ShowMyTeamTray(on));
        Run(ToggleTeam(on));
    }
    UpdateDeckStats(false);
}

Sequence UI_TeamPopup::ShowMyTeamTray(bool state) {
    co_await NextFrame();
    // Quick loot keeps the row hidden, except in the arena.
    const bool show = state && (isArena() || !UI_LevelInfo::IsQuickLoot);
    // The wait happens inside the sequence, so stopping trayDisplay in this time cancels the fade
    // altogether.
    co_await Seconds(show ? 0.15f : 0.05f);
    Refade(TeamPopupFader, show ? 1 : 0, 0.2f);
}

Sequence UI_TeamPopup::ToggleTeam(bool state) {
    co_await NextFrame();
    // The blackout hides the map behind these two; under any other screen nothing would lift it again.
    const bool coversMap = IsIn(ScreenState::HeroDetails) || IsIn(ScreenState::ItemDetails);
    Refade(teamBlackout, !state && coversMap ? 1 : 0, 0.25f);
    Refade(TopHeroesBox, 0, 0.25f);
}

void UI_TeamPopup::ClosePopup() {
    // Closing is just a change of screen; OnLevelDetails puts the buttons away, clears isOn and
    // reverts what is unsaved.
    StateManager::GoTo(ScreenState::LevelDetails);
}

void UI_TeamPopup::CancelArenaTeam() {
    if (!isArena()) return Core::Log("CancelArenaTeam without UI_ArenaPopup.Instance");
    LeaveEditor();
    FadeOut();
    UI_ArenaPopup::Instance->ReturnToMainScreen();
}

void UI_TeamPopup::ArenaTeamConfirmed() {
    // Unlike cancelling, confirming lifts the blackout but does not fade out the deck row.
    ForceTeamBlackout(true);
    PlaySfx(SoundClips::Slide);
    PlaySfx(SoundClips::TickHigh, true);
    LeaveEditor();
}

void UI_TeamPopup::AnimateTray() {
    int punched = 0;
    for (const Ref<UI_HeroSlot>& slot : Current().slots) {
        const Ref<UI_CharacterWidget> card = Current().CardAt(slot->Index);
        if (!card) continue;
        Tweens::Complete(card, Channel::Transform);
        // Every further card punches a fifteenth of a second longer: 0.1 seconds for the first,
        // about 0.37 for the fifth. Empty slots are not counted, so they leave no gap in the
        // rhythm.
        PunchScale(card, 0.3f, punched++ / 15.0f + 0.1f, 2, 0.2f);
    }
}

void UI_TeamPopup::FadeOut() {
    // Stopped first, or a pending fade-in would show the row again.
    trayDisplay.Stop();
    Refade(TeamPopupFader, 0, 0.2f);
    ForceTeamBlackout(true);
}

void UI_TeamPopup::ForceTeamBlackout(bool hide) {
    // Note the direction: true lifts the blackout and false puts it up.
    Refade(teamBlackout, hide ? 0 : 1, 0.2f);
}

void UI_TeamPopup::HideTopHeroesBox() {
    Refade(TopHeroesBox, 0, 0.2f);
}

void UI_TeamPopup::CheckForBlackoutAlpha(bool on) {
    using enum ScreenState;
    constexpr std::array kOffTheMap{Stall, Heroes, Arena, FirstPay, TotalPay, OnLine, NewUser};
    // What counts is the screen the player set out from, not the one being opened.
    if (on && std::ranges::count(kOffTheMap, UI_MainScreen::StateOrigin) > 0) ForceTeamBlackout(true);
}

void UI_TeamPopup::OnHeroDetails(bool on, HeroPtr hero) {
    if (isArena()) {
        // The arena shows the blackout without a fade; OnArena takes it away again on the return
        // from the details.
        if (on) ShowAtOnce(teamBlackout, 1);
    } else if (on ? StateManager::PreviousState == ScreenState::Chests : IsIn(ScreenState::Shop)) {
        Refade(teamBlackout, on ? 1 : 0, 0.3f).Ease(Ease::InQuart);
    }
    if (on && hero) SelectWidget(hero->Index);
}

void UI_TeamPopup::OnAmulets(bool on, Enums::HeroClass) {
    if (on)
        FadeOut();
    else if (IsIn(ScreenState::HeroDetails))
        ShowAtOnce(teamBlackout, 1);
}

void UI_TeamPopup::OnArena() {
    if (StateManager::PreviousState == ScreenState::HeroDetails) Refade(teamBlackout, 0, 0.3f).Ease(Ease::InQuart);
}

void UI_TeamPopup::OnItemDetails(bool on, Enums::LevelDrop drop) {
    if (!on && drop == Enums::LevelDrop::None && IsIn(ScreenState::MainLobby)) ForceTeamBlackout(true);
}

void UI_TeamPopup::OnDarkMode(bool isDark) {
    for (const Ref<Sprite>& frame : {teamBG, topBoxBG}) frame->SetSprite(isDark ? "StoneBGframeDark" : "StoneBGframe");
    for (const Ref<Node>& fader : lightFaders) fader->SetAlpha(isDark ? 0 : 1);
    for (const Ref<Node>& fader : darkFaders) fader->SetAlpha(isDark ? 1 : 0);
    for (const DeckCards* side : {&light, &dark}) {
        // Exactly one side's row and tray are active at a time.
        side->row->SetActive(side->isDark == isDark);
        side->panel->SetActive(side->isDark == isDark);
    }
    for (const Ref<UI_CharacterWidget>& card : SideOf(isDark).cards) card->UpdateVisuals();
    dragDropContainer->reparentTarget = SideOf(isDark).deckGrid;
    SetupColors();
    UpdateDeckStats(false);
}

void UI_TeamPopup::SetupColors() {
    // The arena outranks dark mode. Each palette needs two entries, since at() throws on a shorter
    // one.
    const std::vector<Color>& palette = isArena() ? ArenaTextColors : isDarkMode() ? DarkTextColors : TeamTextColors;
    for (const Ref<Label>& label : {teamTitleLabels, teamPowerLabels}) {
        // A flash from ShowTotals may still be running on the power label and would write over the
        // new colour.
        Tweens::Kill(label, Channel::Color);
        label->color = palette.at(0);
        label->outlineColor = palette.at(1);
        label->gradient = !isDarkMode();
    }
    leaderSkillLabels->color = leaderFrame->color = palette.at(0);
    teamTitleLabels->SetKey(isArena() ? "level_team_arena" : "level_team");
}

void UI_TeamPopup::ToggleTeamStats() {
    _statsOn = !_statsOn;
    const Ref<Node> shown = _statsOn ? statsOnFader : powerStatFader;
    // Both views are faded each time, so quick taps cannot leave the two visible together.
    for (const Ref<Node>& view : {statsOnFader, powerStatFader})
        Refade(view, view == shown ? 1 : 0, 0.2f).Ease(Ease::OutQuart);
    Tweens::Complete(shown, Channel::Transform);
    PunchScale(shown, 0.15f, 0.3f);

    Tweens::Complete(infoToggleButton);
    Tint(infoToggleButton, ColorList::Bleach, _statsOn ? Color::Grey : Color::White, 0.4f);
    PunchScale(infoToggleButton, 0.35f, 0.3f);
}

void UI_TeamPopup::ShowTotals(const TeamTotals& totals, const HeroPtr& leader) {
    // The former totals are kept for comparison, so just the numbers that changed are animated.
    const TeamTotals former = std::exchange(shownTotals, totals);
    ShowStat(hpLabels, totals.Health, former.Health);
    ShowStat(attackLabels, totals.Attack, former.Attack);
    ShowStat(recoveryLabels, totals.Recovery, former.Recovery);
    leaderSkillLabels->SetText(leader ? leader->MyLeaderSkill.StringFormatted() : "--");
    Fade(leaderSkillLabels, 0, 1, 0.25f);

    // With the power unchanged, the label and the figure for the analytics are already right.
    if (totals.Power == former.Power) return;
    teamPowerLabels->SetText(Core::GroupThousands(totals.Power));
    Tweens::Complete(powerStatFader, Channel::Transform);
    PunchScale(powerStatFader, 0.35f, 0.4f);
    Flash(teamPowerLabels, 2, 1);
    AnalyticsManager::TeamPower = totals.Power;
}
