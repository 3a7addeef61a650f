// The frame that the shop and the chests screen share: opening, turning pages and closing.

#include "town/shop/UI_ShopPopup.h"

#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_MainScreen.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "arena/UI_ArenaPopup.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "engine/ui/CenterOnChild.h"
#include "heroes/team/UI_TeamPopup.h"
#include "town/StoreManager.h"
#include "town/shop/ChestDisplay.h"
#include "town/shop/ChestLevelBar.h"
#include "town/shop/DarkTwin.h"
#include "town/shop/ShopPanel.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_ShopPopup);

namespace {

constexpr Color idleColor = Color::Bytes(128, 107, 178);

// Gives the button's height measured from the middle of the screen. On a screen 1334 high it rests
// at -667 and hides at -817; with a margin of 60 these become -607 and -957, as the drop is larger
// with a notch.
float BackButtonY(bool in) {
    const int notch = iPhoneXAutoOffset::Margin();
    const float drop = notch > 0 ? 350 : 150;
    return Screen::Bounds().Size().y / -2 + notch - (in ? 0 : drop);
}

} // namespace

void UI_ShopPopup::Wake() {
    Instance = this;
}

void UI_ShopPopup::Start() {
    Subscribe();
    Setup();
    Run(AnimateIntro());
    if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->Destroy();
}

void UI_ShopPopup::Subscribe() {
    Events& events = *Events::Instance;
    (SellsChests() ? events.UI_On_Chests : events.UI_On_Shop).Subscribe(this, [this](bool on) {
        // The event of its own screen closes the popup when it turns off; turning on needs nothing
        // here.
        if (!on) QuitPopup(true);
    });
    events.UI_On_DarkMode.Subscribe(this, &UI_ShopPopup::OnDarkMode);
    pager->centred.Subscribe(this, &UI_ShopPopup::UpdateCenteredPage);
    if (SellsChests()) return;
    events.UI_On_FocusOnShop.Subscribe(this, &UI_ShopPopup::UpdateShopFocus);
    events.UI_On_MarketPurchased.Subscribe(this, &UI_ShopPopup::UpdateShopPriceColors);
}

void UI_ShopPopup::Setup() {
    // When isOn() is false, as for the battle shop, the light look is used whatever DarkMode says.
    UpdateDarkVisuals(isOn() && StateManager::DarkMode);
    if (isOn())
        SellsChests() ? SetupChestsScreen() : SetupShopScreen();
    else if (isBattleShop())
        SetupBattleShop();
    else
        Core::LogWarning("Chests/Shop Screen fault");

    // Pages start invisible, and stay so until AnimateIntro fades them in.
    for (const Ref<ShopPanel>& page : pages) page->fader->SetAlpha(0);
    backAnchor->position.y = BackButtonY(false);
    RegisterButton(Child("backButton"), &UI_ShopPopup::OnBackButton);
}

void UI_ShopPopup::OnDisable() {
    // Without a purchase the other screens have nothing new to show, so they are refreshed only
    // after one.
    if (!purchased || isBattleShop()) return;
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->RefreshAllStatus(false);
    if (StoreManager::Instance) StoreManager::Instance->RefreshAllStatus();
    if (!UI_MainScreen::Instance) return;
    UI_MainScreen::Instance->CheckForTeamNotification();
    UI_MainScreen::Instance->CheckForChestKeys();
}

void UI_ShopPopup::OnBackButton() {
    if (isBattleShop()) return QuitPopup(true);
    if (isShowingChest || !isOn()) return;
    if (StateManager::PreviousState != ScreenState::LevelDetails) return StateManager::GoTo(ScreenState::MainLobby);

    // The level that was chosen may be locked in the other campaign.
    if (UI_DarkModeButton::Instance) UI_DarkModeButton::Instance->ForceDarkModeChange(openedInDark);
    StateManager::GoTo(ScreenState::LevelDetails);
}

// Pages

int UI_ShopPopup::PageIndex() const {
    const int index = SellsChests() ? static_cast<int>(ChestsPage) : static_cast<int>(ShopPage);
    // A stored page past the last one falls back to the first: with three pages, index 4 gives 0.
    return index < std::ssize(pages) ? index : 0;
}

void UI_ShopPopup::UpdateCenteredPage(Ref<Node> page) {
    if (!isOn()) return;
    // The node's place among its siblings is cast to the page enum, so the order of the nodes must
    // match the values of the enumerators.
    const int index = page->SiblingIndex();
    if (SellsChests())
        ChestsPage = static_cast<ChestsPages>(index);
    else
        ShopPage = static_cast<ShopPages>(index);
    UpdateTrayNode(index);

    // While selection is negative no page has been recorded yet, and that first call stops here,
    // without sound or intro.
    if (std::exchange(selection, index) < 0) return;
    PlaySfx(Enums::SoundClips::SlideSoftReverse);
    Run(AnimateIntro());
}

void UI_ShopPopup::UpdateTrayNode(int pageIndex) {
    for (const Ref<Node>& dot : tray->Children())
        dot->color = dot->SiblingIndex() == pageIndex ? Color::White : idleColor.WithAlpha(0.5f);
    Tweens::Complete(tray->ChildAt(pageIndex));
    PunchScale(tray->ChildAt(pageIndex), 1, 0.3f, 4, 0.5f);
    for (int i = 0; i < std::ssize(chests); ++i) chests[i]->ShowCentred(i == pageIndex);
}

void UI_ShopPopup::UpdateShopFocus(ShopPages page) {
    if (!isShop() || page == ShopPage) return;
    // None keeps the stored page, and the pager is just centred on it again.
    if (page != ShopPages::None) ShopPage = page;
    pager->CenterOn(pages[PageIndex()]);
    Run(AnimateIntro());
}

Sequence UI_ShopPopup::AnimateIntro() {
    // Calls that come while an intro is being prepared are dropped, so several triggers in one
    // frame give one intro. The flag is cleared before the animations start, so a later page turn
    // can still play its own.
    if (std::exchange(animating, true)) co_return;
    AllowScrolling(false);
    if (firstsy) co_await FadeIn();
    co_await NextFrame();
    animating = false;
    // A chest bought in the meantime has the stage, and brings the intro back when it is done.
    if (isShowingChest) co_return;

    // Cleared only past the chest check, so an intro cut short there still counts as the first
    // when it runs again.
    const bool isFirst = std::exchange(firstsy, false);
    if (isFirst) {
        FadeTo(tray, 1, 0.35f);
        SlideBackButton(true, 0.3f, Ease::InOutBack);
    }
    for (const Ref<ShopPanel>& page : pages) {
        Tweens::Complete(page->fader);
        FadeTo(page->fader, 1, 0.15f).Ease(Ease::InQuad);
    }
    pages[PageIndex()]->Greet(isFirst, StateManager::DarkMode);
    if (SellsChests()) {
        FadeTo(levelBar->barFader, 1, 0.15f);
        Run(chests[PageIndex()]->Drop(isFirst));
    }
    // Scrolling, stopped at the top, comes back here, except in the battle shop, which stays
    // locked.
    AllowScrolling(!isBattleShop());
}

Sequence UI_ShopPopup::FadeIn() {
    co_await NextFrame();
    // The pager jumps to its page before popupFader comes up, with a frame in between.
    pager->JumpTo(pages[PageIndex()]);
    co_await NextFrame();
    FadeTo(popupFader, 1, 0.1f);
}

void UI_ShopPopup::AllowScrolling(bool on) {
    pager->view->scrollable = on;
}

void UI_ShopPopup::SlideBackButton(bool in, float seconds, Ease ease) {
    // Drops a slide still under way, so that two tweens do not drive the same height.
    Tweens::Kill(backAnchor);
    MoveY(backAnchor, BackButtonY(in), seconds).Ease(ease);
}

// Light and dark

void UI_ShopPopup::OnDarkMode(bool on) {
    if (!isOn()) return;
    UpdateDarkVisuals(on);
    SellsChests() ? UpdateChetsVisuals() : UpdateMarketTimer();
    // Replays the greeting after UpdateDarkVisuals has set the titles and colours of the new mode.
    Run(AnimateIntro());
}

void UI_ShopPopup::UpdateDarkVisuals(bool isDark) {
    DarkTwin::ShowMode(GetNode(), isDark);
    for (const Ref<ShopPanel>& page : pages) page->ShowMode(isDark);
}
