/*
 * Runs the lobby: its two bottom bars, its badges, and what greets the player on arrival. Wake
 * finds the scene's nodes, Start subscribes, sets up the bars and ends by running StartGame, which
 * picks the first screen a frame later. From then on OnMainLobby shows or hides the lobby as
 * screens change, judging by StateManager::ScreenState, which by then names the new screen. The
 * light and the dark bar both stay in place, and the mode decides which one is visible.
 */
#include "app/lobby/UI_MainScreen.h"

#include "app/StateManager.h"
#include "app/lobby/LobbyBadges.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/SoundManager.h"
#include "data/Tuning.h"
#include "data/records/StoreData.h"
#include "engine/ui/ScrollView.h"
#include "fx/FXManager.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"
#include "town/UI_StorePopup.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_MainScreen);

namespace {

/// These open over the lobby, which stays in sight behind them.
bool IsOverlay(ScreenState screen) {
    using enum ScreenState;
    // OnMainLobby keeps the lobby up when it gives way to one of these. A new screen that opens
    // over the lobby needs an entry here, or the lobby would vanish behind it.
    constexpr ScreenState kOverlays[] = {Settings, FirstPay, TotalPay, OnLine, NewUser, PassPay, DailyTimePay};
    return std::ranges::count(kOverlays, screen) > 0;
}

/// A tutorial, or the opening of a new stall, comes before any offer.
bool MayMakeAnOffer() {
    return !TutorialManager::IsTutorialOn() &&
           std::ranges::none_of(UserProfile::GetAllStoreData(), &StoreData::IsReadyToUnlock);
}

bool IsRatingDue() {
    // The Loading test ties the prompt to arrival, before a first screen has been entered.
    return !BoolPrefs::GetBool("rateus") && !TutorialManager::IsTutorialOn() &&
           UserProfile::GetStoreData(Enums::EnemyType::Snake)->IsUnlocked() &&
           StateManager::ScreenState == ScreenState::Loading;
}

bool HasWonFirstLevel() {
    const auto records = UserProfile::GetLevelProgress(Enums::StageType::Forest, false);
    // No records, or an empty list, counts as not won. One star on the first level is enough.
    return records && !records->empty() && records->front()->Stars >= 1;
}

} // namespace

// Arriving

void UI_MainScreen::Wake() {
    Instance = this;
    PopupNest = popupNest = Scenes::Find("popupNest");
    logoNest = Scenes::Find("logoNest");
    MainBlackout = Scenes::Find("MainBlackout");
    // A layout without the strip leaves RestScroll null, which EnableStoreScrolling allows for.
    if (const Ref<Node> strip = fader->Find("storeScroll")) RestScroll = strip->Require<ScrollView>();
}

void UI_MainScreen::Start() {
    Layout::TryInstantiate(Layout::Named<"Prefabs/GorvenneLogo">, logoNest, "the logo");
    Subscribe();
    if (StateManager::Firstsy) Run(TurnFirstsyOff());
    fader->position.y += iPhoneXAutoOffset::Margin();
    UserProfile::CheckForLootRefresh();
    // Both bars get their buttons now, as a change of mode alters just their alpha and registers
    // nothing.
    RegisterButtons(light);
    RegisterButtons(dark);
    // The bar waits out of sight until the lobby event makes ShowBottomHUD slide it in.
    bottomNode->position = bottomHiddenPos;

    CheckForTeamNotification();
    if (LobbyBadges::ForShop()) ToggleShopNotification(true);
    CheckForChestKeys();
    // This comes before StartGame, whose offers and rating prompt give way to a running tutorial.
    CheckForDarkModeTutorials();

    // While the dark campaign is locked, the bars keep the alpha that the layout gave them.
    if (UserProfile::IsDarkModeUnlocked()) OnDarkMode(StateManager::DarkMode);
    StateManager::SetArenaBattleStatus(false);
    SoundManager::Instance->PlayMusic(StateManager::DarkMode ? Enums::SoundClips::DarkMarketSong
                                                             : Enums::SoundClips::MarketSong);
    SetupHelper();
    // Subscribe has to have run by now, or the lobby would miss the event of its own first
    // opening.
    Run(StartGame());
}

void UI_MainScreen::Subscribe() {
    Events& events = *Events::Instance;
    events.UI_On_Lobby.Subscribe(this, &UI_MainScreen::OnMainLobby);
    events.UI_On_ItemPopup.Subscribe(this, &UI_MainScreen::OnItem);
    events.UI_On_DarkMode.Subscribe(this, &UI_MainScreen::OnDarkMode);
    events.UI_On_Zone.Subscribe(this, [](bool on) {
        if (on) StateOrigin = ScreenState::Zone;
    });

    ProfileSignals::LevelUpDue.Subscribe(this, OnLevelUpDue);
    ProfileSignals::LeveledUp.Subscribe(this, &UI_MainScreen::CheckForChestKeys);
    ProfileSignals::NewBundlesOffered.Subscribe(this, [this] { ToggleShopNotification(true); });
}

void UI_MainScreen::RegisterButtons(const Bar& bar) {
    RegisterButton(bar.playButton, &UI_MainScreen::GoToZoneSelection);
    RegisterButton(bar.teamButton, &UI_MainScreen::OpenHeroes);
    RegisterButton(bar.shopButton, &UI_MainScreen::OpenShop);
    RegisterButton(bar.chestsButton, &UI_MainScreen::OpenChests);
    RegisterButton(bar.settingsButton, &UI_MainScreen::SettingsClicked);
}

void UI_MainScreen::CheckForDarkModeTutorials() {
    using enum Enums::TutorialMoment;
    // The introduction goes first. The heroes' tutorial then needs that one done, the dark mode on
    // and a star on the first level.
    if (UserProfile::IsDarkModeReadyToUnlock())
        TutorialManager::Play(DarkModeIntro);
    else if (UserProfile::IsDarkModeTutorialized() && !TutorialManager::IsTutorialized(DarkModeHeroes) &&
             StateManager::DarkMode && HasWonFirstLevel())
        TutorialManager::Play(DarkModeHeroes);
}

Sequence UI_MainScreen::TurnFirstsyOff() {
    // Slides look at Firstsy when they start. Those begun in these two seconds or so run at the
    // slow opening pace to their end, even past the reset: the bottom bar's takes 3.3 seconds.
    co_await Seconds(3 * Time::Delta + 2);
    StateManager::Firstsy = false;
}

Sequence UI_MainScreen::StartGame() {
    co_await NextFrame();
    // Asking the profile here catches a level-up that fell due before this screen subscribed to
    // the signal.
    if (UserProfile::IsLevelingUp()) OnLevelUpDue();

    // One branch at most is taken. A daily reward that is ready but held back by a tutorial or a
    // new stall does not block the branches below.
    if (UserProfile::IsDailyRewardReady() && MayMakeAnOffer()) {
        StateManager::GoTo(ScreenState::Daily);
    } else if (IsPromoToBeShown()) {
        ShowPromotionPopup();
    } else if (IsRatingDue()) {
        // The prompt enters the main lobby once it is answered.
        co_await Seconds(0.6f);
        UI_ConfirmationPopup::Instance->LaunchRateUs();
    } else {
        StateManager::GoTo(ScreenState::MainLobby);
    }
}

void UI_MainScreen::OnLevelUpDue() {
    // The signal and StartGame may both report the same level-up, and the test for an open popup
    // keeps it to one screen.
    if (!TutorialManager::IsTutorialOn() && !UI_XpLevelUpPopup::Instance) OpenLevelUpScreen();
}

// Coming and going

void UI_MainScreen::Open(ScreenState screen) {
    // The first tap changes the screen, so a second one, or a tap during another screen, does
    // nothing.
    if (StateManager::ScreenState == ScreenState::MainLobby) StateManager::GoTo(screen);
}

void UI_MainScreen::OnMainLobby(bool on) {
    if (on) {
        StateOrigin = ScreenState::None;
        ToggleFader(true);
        ShowBottomHUD(true);
    } else if (!IsOverlay(StateManager::ScreenState)) {
        Tweens::Complete(fader);
        Run(AnimateOutro());
    }
    // During an upgrade the scrolling is left as it is, whichever way the lobby is going.
    if (!UI_Store::IsUpgrading) EnableStoreScrolling(on);
}

Sequence UI_MainScreen::AnimateOutro() {
    co_await NextFrame();
    // The lobby may have come back during the frame's wait, and hiding it now would leave it
    // blank.
    if (StateManager::ScreenState == ScreenState::MainLobby) co_return;
    ShowBottomHUD(false);
    // A stall keeps the lobby's fader up and loses just the bottom bar.
    if (StateManager::ScreenState != ScreenState::Stall) ToggleFader(false);
}

void UI_MainScreen::ShowBottomHUD(bool state) {
    Tweens::Complete(bottomNode);
    if (!state) {
        MoveTo(bottomNode, bottomHiddenPos, 0.15f).Ease(Ease::OutQuart);
        return;
    }
    // Starting from the hidden place makes the bar slide its whole way in, wherever it stood
    // before.
    bottomNode->position = bottomHiddenPos;
    if (StateManager::Firstsy)
        MoveTo(bottomNode, bottomPos, 3.3f).Ease(Ease::InOutQuint);
    else
        MoveTo(bottomNode, bottomPos, 0.65f).Ease(Ease::OutExpo);
}

void UI_MainScreen::ToggleFader(bool on) {
    // A fade still running, such as the one OnItem starts, would go on to overwrite the alpha set
    // here.
    Tweens::Kill(fader);
    fader->SetAlpha(on ? 1 : 0);
}

void UI_MainScreen::EnableStoreScrolling(bool on) {
    if (RestScroll) RestScroll->scrollable = on;
}

void UI_MainScreen::OnItem(bool on, Enums::LevelDrop) {
    // Item popups opened elsewhere than over a store popup leave the lobby and StateOrigin
    // untouched.
    if (!UI_StorePopup::Instance) return;
    StateOrigin = ScreenState::Stall;
    if (!on) return ToggleFader(true);
    Tweens::Kill(fader);
    FadeTo(fader, 0, 0.2f);
}

void UI_MainScreen::OnDarkMode(bool isDark) {
    dark.buttonsFader->SetAlpha(isDark ? 1 : 0);
    light.buttonsFader->SetAlpha(isDark ? 0 : 1);
}

const UI_MainScreen::Bar& UI_MainScreen::CurrentBar() const {
    return StateManager::DarkMode ? dark : light;
}

// Badges and rewards

void UI_MainScreen::UpdateAllNotifications() {
    CheckForChestKeys();
    CheckForTeamNotification();
    // These two exist just while their own screens do, so each is asked for before it is told.
    if (StoreManager::Instance) StoreManager::Instance->RefreshAllStatus();
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->UpdateHeroNotifications();
}

void UI_MainScreen::CheckForTeamNotification() {
    const auto show = [](const Bar& bar, LobbyBadges::Heroes badge) {
        // A hero that can level up gets the softer sprite, and any other badge but None the usual
        // one.
        bar.ShowTeamBadge(badge != LobbyBadges::Heroes::None, badge == LobbyBadges::Heroes::LevelUp);
    };
    show(light, LobbyBadges::ForHeroes(false));
    if (UserProfile::IsDarkModeUnlocked()) show(dark, LobbyBadges::ForHeroes(true));
}

void UI_MainScreen::CheckForChestKeys() {
    ToggleChestNotification(LobbyBadges::ForChests(false));
    if (UserProfile::IsDarkModeUnlocked()) ToggleChestNotification_Dark(LobbyBadges::ForChests(true));
}

void UI_MainScreen::Bar::ShowTeamBadge(bool state, bool soft) const {
    teamNotification->SetActive(state);
    teamNotification->SetSprite(soft ? "notification_levelup" : "notification");
}

void UI_MainScreen::HighlightHeroesButton() {
    const Ref<Node> face = CurrentBar().teamButton->Child("face");
    Tweens::Complete(face);
    PunchScale(face, 0.1f, 0.15f, 2, 0.2f);
    Flash(face, StateManager::DarkMode ? Color::White : ColorList::Bleach, 0.05f);
}

Sequence UI_MainScreen::CollectBundleFigs() {
    co_await Until([] { return StateManager::ScreenState == ScreenState::MainLobby; });
    // Loading holds the lobby while the figures fly: Open refuses to leave from it, and the top
    // bar's widgets ignore taps.
    StateManager::GoTo(ScreenState::Loading);
    co_await While([] { return FXManager::FlyingFigCounter > 0; });

    // Something else may have changed the screen during the flight, and that choice is kept. The
    // figures' data goes after the last one lands, and the badges are counted last.
    if (StateManager::ScreenState == ScreenState::Loading) StateManager::GoTo(ScreenState::MainLobby);
    FXManager::FigData = nullptr;
    UpdateAllNotifications();
}

// The gem sale

bool UI_MainScreen::IsPromoting() {
    if (std::exchange(promoChecked, true)) return false;
    // A date that cannot be parsed leaves PromoEndTime as it was.
    PromoEndTime = DateTime::Parse(Tuning::EndOfSale2).value_or(PromoEndTime);
    PromoIsOn = ShowPromoTimer = false;
    return false;
}

bool UI_MainScreen::IsPromoToBeShown() {
    // promoShowed is tested first, so once the popup has been shown neither of the other checks is
    // made.
    return !promoShowed && IsPromoting() && MayMakeAnOffer();
}

void UI_MainScreen::ShowPromotionPopup() {
    // Set here rather than by the callers, so that StartGame and CheckForSalePopupAfterDailyChest
    // share one record of it.
    promoShowed = true;
    PopupHelper::LoadPopup<Enums::Popups::ArenaSalePopup>(popupNest);
}

void UI_MainScreen::CheckForSalePopupAfterDailyChest() {
    if (IsPromoToBeShown()) ShowPromotionPopup();
}
