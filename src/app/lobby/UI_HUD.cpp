/*
 * Runs the bar from two streams of events. Screen events choose how much of it shows: CurrentType
 * holds the mode, and the show methods swap it first and stop if it was already theirs. Profile
 * signals carry amounts to the widgets, which count up by themselves. Energy also feeds a clock:
 * UpdateEnergy calls CheckForEnergy, which pays out points for the time passed and starts a
 * countdown, and the points it sets come back through UpdateEnergy.
 */
#include "app/lobby/UI_HUD.h"

#include "app/StateManager.h"
#include "app/widgets/UI_MessageBanner.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "events/Gorvenne_StoreGridWidget.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_HUD);

namespace {

constexpr Vec2 rightOffPos{150, 0};
/// From an icon's pivot, which is at its inner edge, to its middle.
constexpr int kIconReach = 20;

// Energy above the maximum counts as full too, so a surplus stops the refill and is not cut back.
bool IsEnergyFull() {
    return UserProfile::Energy() >= UserProfile::EnergyMax();
}

// CheckForEnergy divides by this, so a setting of 0 or less is taken as one second.
int EnergyInterval() {
    return std::max(1, Tuning::EnergyFillerSecs);
}

} // namespace

void UI_HUD::Wake() {
    Instance = this;
    // CurrentType is static and outlives the bar. Left at Full by an earlier one, it would make
    // the first ShowAllTops return before anything slid in.
    CurrentType = HUDtypes::None;
    BottomHUDFader = Scenes::Find("BottomHUDFader");
    TrayFader = Scenes::Find("TrayFader");
    MainBlackout = Scenes::Find("MainBlackout");
    FollowScreens();
}

void UI_HUD::Start() {
    FollowProfile();
    // topPosY was read from the layout when the bar was built, so Slide(true) can still find the
    // resting height after this.
    topNode->position.y = topHiddenPosY;
    DailiesNode->position = rightOffPos;

    // Turning the coins round for the dark campaign shows them at once; in the light one they count up.
    if (StateManager::DarkMode) {
        OnDarkMode(true);
    } else {
        UpdateGold(UserProfile::Gold());
        UpdateDarkGold(UserProfile::DarkGold());
    }
    UpdateGems(UserProfile::Gems());
    UpdateXP(UserProfile::XP());
    UpdateEnergy(UserProfile::Energy());
}

void UI_HUD::FollowScreens() {
    Events& events = *Events::Instance;
    // Leaving the lobby slides the dailies away but keeps the bar, whose next mode is up to the
    // event of the screen that follows.
    events.UI_On_Lobby.Subscribe(this, [this](bool on) {
        if (on) ShowAllTops();
        SlideDailies(on);
    });
    events.UI_On_Zone.Subscribe(this, &UI_HUD::TurnOff);
    events.UI_On_Levels.Subscribe(this, &UI_HUD::ShowEnergyOnly);
    events.UI_On_Results.Subscribe(this, [this](bool on) { on ? TurnOff() : ShowAllTops(); });
    events.UI_On_Hero_LevelUp.Subscribe(this, &UI_HUD::ShowAllTops);
    events.UI_On_Hero_LevelUp_Screen.Subscribe(this, &UI_HUD::TurnOff);
    events.UI_On_LevelDetails.Subscribe(this, [this](bool on, const LevelNodePtr&) {
        if (on) ShowAllTops();
    });
    events.UI_On_ItemPopup.Subscribe(this, &UI_HUD::OnItemPopup);
    events.UI_On_DarkMode.Subscribe(this, &UI_HUD::OnDarkMode);
}

void UI_HUD::FollowProfile() {
    ProfileSignals::GoldChanged.Subscribe(this, &UI_HUD::UpdateGold);
    ProfileSignals::DarkGoldChanged.Subscribe(this, &UI_HUD::UpdateDarkGold);
    ProfileSignals::GemsChanged.Subscribe(this, &UI_HUD::UpdateGems);
    ProfileSignals::EnergyChanged.Subscribe(this, &UI_HUD::UpdateEnergy);
    ProfileSignals::XPChanged.Subscribe(this, &UI_HUD::UpdateXP);
    ProfileSignals::LeveledUp.Subscribe(this, &UI_HUD::UpdateLevelDisplay);
}

// What shows

void UI_HUD::ShowAllTops() {
    // The mode has to change before any SetShown, because an anchor's SetShown sends its neighbour
    // to a place that depends on CurrentType.
    if (std::exchange(CurrentType, HUDtypes::Full) == HUDtypes::Full) return;
    for (const Ref<UI_HUD_widget>& widget : {gemsHUD, primaryCoinsHUD, xpHUD, energyHUD}) widget->SetShown(true);
    if (UserProfile::IsDarkModeUnlocked()) secondaryCoinsHUD->SetShown(true);
    Slide(true);
    FadeTo(rightIconsFader, 1, 0.2f);
}

void UI_HUD::ShowEnergyOnly(bool on) {
    if (!on || std::exchange(CurrentType, HUDtypes::Energy) == HUDtypes::Energy) return;
    for (const Ref<UI_HUD_widget>& widget : {gemsHUD, primaryCoinsHUD, xpHUD}) widget->SetShown(false);
    energyHUD->SetShown(true);
    Slide(true);
}

void UI_HUD::TurnOff() {
    // The widgets keep their own shown flags while the bar is away, so the next show call fades
    // just those whose flag differs.
    if (std::exchange(CurrentType, HUDtypes::None) == HUDtypes::None) return;
    Slide(false);
    FadeTo(rightIconsFader, 0, 0.2f);
}

void UI_HUD::TurnOffOnEntrance(bool on) {
    if (on) TurnOff();
}

void UI_HUD::OnItemPopup(bool on, Enums::LevelDrop) {
    // Opening saves the mode in force, and closing takes it back. From Full, the save becomes Full
    // and ShowEnergyOnly sets Energy; on closing, `before` is Full and ShowAllTops restores the
    // bar. Saving after ShowEnergyOnly would record Energy instead.
    const HUDtypes before = std::exchange(itemPopupSave, on ? CurrentType : HUDtypes::None);
    if (on || before == HUDtypes::Energy)
        ShowEnergyOnly();
    else if (before == HUDtypes::Full)
        ShowAllTops();
}

void UI_HUD::OnDarkMode(bool isDark) {
    // Between these two calls both widgets can hold the same type, so UpdateDarkCoins reads its
    // amount straight from the profile and not by way of CoinWidget.
    primaryCoinsHUD->UpdateDarkCoins(isDark ? HUDtypes::DarkCoins : HUDtypes::Coins);
    secondaryCoinsHUD->UpdateDarkCoins(isDark ? HUDtypes::Coins : HUDtypes::DarkCoins);
    for (const Ref<UI_HUD_widget>& widget : GetNode().GetAll<UI_HUD_widget>()) widget->UpdateBackground(isDark);
}

void UI_HUD::Slide(bool in) {
    Tweens::Complete(topNode);
    const float y = in ? topPosY : topHiddenPosY;
    if (StateManager::Firstsy)
        MoveY(topNode, y, 2.5f).Ease(Ease::InOutQuart);
    else
        MoveY(topNode, y, 0.5f).Ease(in ? Ease::OutQuint : Ease::InQuint);
}

void UI_HUD::SwitchRightAnchor(bool value) {
    if (value && StateManager::ScreenState != Enums::ScreenState::MainLobby) return;
    if (value) ShowAllTops();
    SlideDailies(value);
}

void UI_HUD::SlideDailies(bool in) {
    Tweens::Kill(DailiesNode);
    const Vec2 place = in ? Vec2{} : rightOffPos;
    if (StateManager::Firstsy)
        MoveTo(DailiesNode, place, 3.5f).Ease(Ease::InOutQuart);
    else
        MoveTo(DailiesNode, place, in ? 1 : 0.2f).Ease(in ? Ease::OutQuint : Ease::InQuint);
}

void UI_HUD::ShowSecondaryCoinsHUD(bool on) {
    Tweens::Complete(darkCoinFader);
    FadeTo(darkCoinFader, on ? 1 : 0, 0.2f).Ease(Ease::OutQuart);
}

void UI_HUD::HideSecondaryCoinsHUDInTime(float duration) {
    // Without the stop, the earlier timer would still fire and hide the coin too soon.
    secondaryCoinsHide.Stop();
    secondaryCoinsHide = After(Time::Delta + duration, [this] { ShowSecondaryCoinsHUD(false); });
}

void UI_HUD::ShowTopMessage(std::string text, bool isError) {
    UI_MessageBanner::Tell(std::move(text), isError);
}

void UI_HUD::TellGoodsRefused() {
    PlaySfx(Enums::SoundClips::Error);
    if (Instance) Instance->ShowTopMessage(LanguageManager::Get("error_message"), true);
}

// Amounts

Ref<UI_HUD_widget> UI_HUD::CoinWidget(HUDtypes type) const {
    // A type that the primary widget does not hold falls to the secondary one unchecked, so ask
    // for Coins or DarkCoins alone. In dark mode Coins gives the secondary.
    return primaryCoinsHUD->Type() == type ? primaryCoinsHUD : secondaryCoinsHUD;
}

Vec2 UI_HUD::GetGoldPos() const {
    // Icons of coins and gems lie to the left of their pivot, those of energy and XP to the right,
    // hence the change of sign: a pivot at 300 gives 280 here, and one at 100 gives 120 in
    // GetEnergyPos.
    return VectorX::AddOffsetX(CoinWidget(HUDtypes::Coins)->IconPos(), -kIconReach);
}

Vec2 UI_HUD::GetDarkGoldPos() const {
    return VectorX::AddOffsetX(CoinWidget(HUDtypes::DarkCoins)->IconPos(), -kIconReach);
}

Vec2 UI_HUD::GetGemsPos() const {
    return VectorX::AddOffsetX(gemsHUD->IconPos(), -kIconReach);
}

Vec2 UI_HUD::GetEnergyPos() const {
    return VectorX::AddOffsetX(energyHUD->IconPos(), kIconReach);
}

Vec2 UI_HUD::GetXpPos() const {
    return VectorX::AddOffsetX(xpHUD->IconPos(), kIconReach);
}

void UI_HUD::HighlightGold() {
    CoinWidget(HUDtypes::Coins)->Highlight();
}

void UI_HUD::HighlightDarkGold() {
    CoinWidget(HUDtypes::DarkCoins)->Highlight();
}

void UI_HUD::HighlightGems() {
    gemsHUD->Highlight();
}

void UI_HUD::HighlightEnergy() {
    energyHUD->Highlight();
}

void UI_HUD::HighlightXP() {
    UI_XpLevelUpPopup::Instance ? UI_XpLevelUpPopup::Instance->HighlightIcon() : xpHUD->Highlight();
}

void UI_HUD::AddFakeGems(int fakeAmount) {
    // Calls add up: at 50, two calls with 5 ask for 55 and then 60. The next UpdateGems replaces
    // the sum.
    gemsHUD->ShowFakeValue(fakeAmount);
}

void UI_HUD::UpdateGold(int value) {
    CoinWidget(HUDtypes::Coins)->SetValue(value);
}

void UI_HUD::UpdateDarkGold(int value) {
    CoinWidget(HUDtypes::DarkCoins)->SetValue(value);
}

void UI_HUD::UpdateGems(int value) {
    gemsHUD->SetValue(value);
}

void UI_HUD::UpdateXP(int value) {
    xpHUD->SetValue(value);
}

void UI_HUD::UpdateEnergy(int value) {
    // The value goes in before the check. CheckForEnergy may set more energy and re-enter this
    // method, and an older value written afterwards would replace the newer one.
    energyHUD->SetValue(value);
    CheckForEnergy();
}

void UI_HUD::UpdateLevelDisplay() {
    if (Gorvenne_StoreGridWidget::Instance) Gorvenne_StoreGridWidget::UpdateCheckButton();
    xpHUD->Highlight();
    xpHUD->UpdateLevel();
}

// Energy

void UI_HUD::CheckForEnergy() {
    if (IsEnergyFull()) return;

    const int interval = EnergyInterval();
    // With an interval of 600 and 1500 seconds gone, 2 points are paid at once. With 250 gone none
    // is, and the countdown starts with 250 already served.
    std::int64_t elapsed = Clock::SecondsSince(UserProfile::EnergyTime());
    // A start time in the future means the clock was put back. Counting it as one interval pays a
    // point, and setting that restarts the clock from now.
    if (elapsed < 0) elapsed = interval;

    // The setter restarts the clock and comes back here, which starts the countdown from a whole interval.
    if (const std::int64_t points = elapsed / interval; points > 0)
        UserProfile::SetEnergy(std::min(UserProfile::EnergyMax(), SaturateToInt(UserProfile::Energy() + points)));
    // The points just paid may have filled the energy, or the nested call may have started the
    // countdown. Two running together would each pay points.
    if (!IsEnergyFull() && !energyCountdown.IsRunning()) energyCountdown = Run(StartEnergyTimer(elapsed % interval));
}

Sequence UI_HUD::StartEnergyTimer(int rest) {
    if (!energySwitch.IsRunning()) energySwitch = Run(UpdateEnergyTimerSwitch());
    DateTime end = Clock::UtcNow().AddSeconds(EnergyInterval() - rest);
    // A clock put back while this runs brings the next point no further off than one interval.
    const auto secondsLeft = [&] {
        end = std::min(end, Clock::UtcNow().AddSeconds(EnergyInterval()));
        return end.SecondsSince(Clock::UtcNow());
    };
    energyTimerLabels->SetActive(true);

    // Starting at 1 sends the first pass to measure the time. If the wait overran by 1300 seconds
    // with an interval of 600, the passes go -700, -100, 500 and pay three points without pausing,
    // unless energy fills first; then the label reads 8:20.
    for (std::int64_t remaining = 1; !IsEnergyFull();) {
        if (remaining <= 0) {
            end = end.AddSeconds(EnergyInterval());
            remaining = secondsLeft();
            // This re-enters CheckForEnergy, which finds the countdown running and leaves it
            // alone.
            UserProfile::SetEnergy(SaturatingSum(UserProfile::Energy(), 1));
            continue;
        }
        remaining = secondsLeft();
        const std::int64_t shown = std::max<std::int64_t>(remaining, 0);
        energyTimerLabels->SetText(fmt::format("{}:{:02}", shown / 60, shown % 60));
        co_await Seconds(0.3f);
    }
    energyTimerLabels->SetActive(false);
}

// The amount shows for 13 seconds, then the clock for 3. Energy may fill during either wait: the
// second test then skips the clock, and the closing fades run regardless, so the amount is what
// stays.
Sequence UI_HUD::UpdateEnergyTimerSwitch() {
    while (!IsEnergyFull()) {
        co_await Seconds(13);
        if (!IsEnergyFull()) {
            FadeTo(energyFader, 0, 0.6f);
            FadeTo(energyTimerFader, 1, 0.6f);
            co_await Seconds(3);
        }
        FadeTo(energyTimerFader, 0, 1);
        FadeTo(energyFader, 1, 1);
    }
}
