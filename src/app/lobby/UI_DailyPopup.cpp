/*
 * Takes the player through the daily chest in two taps on the same button. The first grants the
 * reward, resets the gift and loads the results popup; ChangeToCollect then turns the button into
 * one that collects, and the second tap closes both popups and returns to the lobby. `opened`
 * tells the two taps apart and `clicked` blocks the button between them. With dark mode unlocked,
 * the player can first pick a campaign, and the choice is saved at once.
 */
#include "app/lobby/UI_DailyPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "app/splash/GorvenneIntro.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/shop/UI_ShopPopup.h"

REGISTER_COMPONENT(UI_DailyPopup);

namespace {

constexpr std::string_view kChoiceKey = "dailyOptionIsDark";
/// How much wider the button's background gets for its second caption, at scale 1.
constexpr int widthAdd = 102;

std::string ChestSpriteName() {
    // Level 3 gives "golden_chest_03".
    return fmt::format("golden_chest_{:02}", UserProfile::ChestLevel());
}

} // namespace

bool UI_DailyPopup::IsDailyOptionDark() {
    // Dark is the default until a choice is saved; without dark mode the answer is false, whatever
    // is saved.
    return UserProfile::IsDarkModeUnlocked() && BoolPrefs::GetBool(kChoiceKey, true);
}

void UI_DailyPopup::Start() {
    Instance = this;
    RegisterButton(openButton, &UI_DailyPopup::ButtonClicked);
    UI_ShopPopup::ChestsPage = UI_ShopPopup::ChestsPages::None;
    UI_MainScreen::Instance->OnMainLobby(false);
    chestSprite->ShowAtNativeSize(ChestSpriteName());
    UI_HUD::Instance->TurnOff();
    Run(AnimateIntro());
}

void UI_DailyPopup::OnDisable() {
    UI_ShopPopup::ChestsPage = UI_ShopPopup::ChestsPages::None;
    // If the main screen is gone or inactive, the closing does not set DailyShown and neither the
    // sale check nor the event follows.
    if (!UI_MainScreen::Instance || !UI_MainScreen::Instance->IsActiveInTree()) return;
    DailyShown = true;
    UI_MainScreen::Instance->CheckForSalePopupAfterDailyChest();
    Events::Instance->UI_CHEST_DROP(false);
}

Sequence UI_DailyPopup::AnimateIntro() {
    co_await NextFrame();
    if (StoreManager::Instance && StoreManager::IsRaining) StoreManager::Instance->ToggleRain(false);
    // The arena's finale may lead on to its shop, which the unseen blackout must not cover.
    blackout->collider.enabled = false;
    co_await While([] { return UI_ArenaPopup::Instance || UI_ArenaFinalePopup::Instance; });
    blackout->collider.enabled = true;

    FadeTo(blackout, 1, 0.5f).Ease(Ease::OutQuart);
    co_await While([] { return GorvenneIntro::AnimatingLogo; });
    co_await Seconds(0.15f);

    // Turned off again, since the HUD may have come back during the waits above.
    UI_HUD::Instance->TurnOff();
    if (UserProfile::IsDarkModeUnlocked()) ShowDarkModeOptions();
    FadeTo(fader, 1, 0.3f);
    PunchScale(fader, 0.3f, 0.4f);
    Tint(chestSprite, ColorList::Bleach, Color::White, 1).Ease(Ease::OutQuart);
}

void UI_DailyPopup::ShowDarkModeOptions() {
    RegisterButton(lightOption.card, this, [this] { Choose(false); });
    RegisterButton(darkOption.card, this, [this] { Choose(true); });
    mainChestNode->SetAlpha(0);
    darkQuestionFader->SetActive(true);
    UpdateOptions(IsDailyOptionDark());
    lightOption.content->Child<Sprite>("chest")->SetSprite(ChestSpriteName());
}

void UI_DailyPopup::Choose(bool isDark) {
    // The cards stay registered after the chest opens, so a late tap has to be turned away here.
    if (isDark == darkIsSelected || opened) return;
    PlaySfx(Enums::SoundClips::Click);
    UpdateOptions(isDark);
}

void UI_DailyPopup::UpdateOptions(bool isDark) {
    darkIsSelected = isDark;
    BoolPrefs::SetBool(kChoiceKey, isDark);
    lightOption.Show(!isDark);
    darkOption.Show(isDark);
}

void UI_DailyPopup::Option::Show(bool chosen) const {
    highlight->SetActive(chosen);
    content->SetAlpha(chosen ? 1 : 0.5f);
    if (!chosen) return;
    Tweens::Kill(flash);
    Fade(flash, 1, 0, 0.5f).Ease(Ease::OutQuart);
}

void UI_DailyPopup::ButtonClicked() {
    // The latch takes the first tap and drops the rest until ChangeToCollect frees it; after the
    // second it stays set, so collecting runs once.
    if (!std::exchange(clicked, true)) opened ? CollectClicked() : OpenChest();
}

void UI_DailyPopup::OpenChest() {
    Events::Instance->UI_CHEST_DROP(true);
    if (UserProfile::IsDarkModeUnlocked()) {
        FadeTo(darkQuestionFader, 0, 0.3f).Ease(Ease::OutQuart);
        FadeTo(mainChestNode, 1, 0.5f);
    }
    opened = true;
    // The gift is taken and its chest granted together, before the popup that shows it is built.
    UI_ResultsPopup::GrantRewards();
    UserProfile::ResetDailyGift();
    LoadPopup<Enums::Popups::ResultsPopup>();
    Run(ChangeToCollect());
}

Sequence UI_DailyPopup::ChangeToCollect() {
    // Only the colour channel is stopped, so a punch still running can finish its scale.
    Tweens::Kill(fader, Channel::Color);
    FadeTo(fader, 0, 0.1f);
    FadeTo(starburstFader, 0, 0.1f);
    co_await Seconds(2);

    // Width and caption change while the popup is faded out, so the player does not see the button
    // jump.
    ResizePopup();
    co_await NextFrame();
    starburstFader->SetActive(false);
    buttonLabels->SetText(LanguageManager::Get("btn_collect"));
    chestSprite->SetAlpha(0);
    co_await While([] { return UI_ResultsPopup::Opening; });

    FadeTo(fader, 1, 0.3f);
    // Taps count again only now, once the results popup has finished opening.
    clicked = false;
}

void UI_DailyPopup::ResizePopup() {
    // Width is set before scaling: a part at scale 0.5 gets 2 * 102 = 204, which shows as 102.
    for (const Ref<Sprite>& part : bgResizers) part->SetWidth(part->Width() + RoundToInt(1 / part->scale.x) * widthAdd);
}

void UI_DailyPopup::CollectClicked() {
    UI_MainScreen::Instance->UpdateAllNotifications();
    if (UI_ResultsPopup::Instance) UI_ResultsPopup::Instance->QuitPopup();
    QuitPopup();
    // GoTo would only warn and return for the state already shown, so in the lobby the HUD is
    // brought back directly.
    if (StateManager::ScreenState == Enums::ScreenState::MainLobby)
        UI_HUD::Instance->ShowAllTops();
    else
        StateManager::GoTo(Enums::ScreenState::MainLobby);
}
