/*
 * Builds the town as a row of stall pages with matching thumbnails, and keeps track of which stall
 * is selected. Setup runs once from Start: it settles the rain, creates the pages, puts the boss
 * at the first locked stall and glides to the starting one. From then on the scroller's signals
 * lead to OnStoreCentered, which changes the selection, the tray dot and the rain. Stores,
 * StoreButtons and the pages in the scene share one order, and an index is passed freely between
 * them.
 */
#include "town/StoreManager.h"

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"
#include "town/BossPacer.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"
#include "town/UI_StoreButton.h"
#include "town/UI_TrayDots.h"

REGISTER_COMPONENT(StoreManager);

namespace {

/// The dog goes no further than the snow.
constexpr int kLastDogStall = 19;

} // namespace

void StoreManager::Wake() {
    // While this state lasts OnStoreCentered returns at once, so pages centred during loading
    // change nothing.
    StateManager::GoTo(Enums::ScreenState::Loading);
    Instance = this;
    // A level-up that a change of scene cut short must not hold up the new town.
    UI_Store::IsUpgrading = false;
}

void StoreManager::Start() {
    bossPacer = Child<BossPacer>("BossPacer");
    // These two hang in the lobby's bars.
    buttonModel = Scenes::Find("buttonModel");
    trayDots = Scenes::Find<UI_TrayDots>("trayDots");

    Events::Instance->UI_On_Lobby.Subscribe(this, &StoreManager::OnMainLobby);
    ProfileSignals::EvoCounted.Subscribe(this, [this](Enums::Evos evo, bool completed) {
        // Evo counts that arrive during a stall's upgrade get no feedback here.
        if (!UI_Store::IsUpgrading) ShowEvoFeedback(evo, completed);
    });
    Setup();
}

void StoreManager::Setup() {
    RainAllowed = true;
    // Comes before the stalls are read below, so that they are listed with any repair made.
    CheckForUnlockStoreFails();
    ResumeRaining = false;
    IsRaining = DrawRain();

    // Has to be known before CreateStores, which spaces the pages by it. The fraction is dropped:
    // a scale of 2 and a width of 20.6 give 41.
    DividerGap = TruncateToInt(dividerRight->scale.x * dividerRight->Width());
    dividerRight->position.x = Screen::Width() / 2;
    dividerLeft->position.x = -Screen::Width() / 2;

    const std::vector<StorePtr> stalls = TownRules::VisibleStalls(UserProfile::GetAllStoreData());
    CreateStores(stalls);
    PlaceBossPacer(stalls);
    autoscroll = TownRules::StartingStall(stalls);
    trayDots->CreateDotTray(static_cast<int>(Stores.size()));
    // Set directly, ahead of any centring. It needs at least one visible stall.
    _selectedStore = Stores[autoscroll];
    // Starting at stall 25 puts the dog at 19; starting at 4 puts it at 4.
    if (!IsRaining) Stores[std::min(autoscroll, kLastDogStall)]->storeWidget->ShowDog();

    storeCenterer->centred.Subscribe(this, &StoreManager::OnStoreCentered);
    storeScroll->arrived.Subscribe(this, [this] {
        // The first arrival ends the opening glide and shows the hidden stalls again. Later
        // arrivals find the flag down and go straight to the selection.
        if (std::exchange(glidingIn, false))
            for (const Ref<UI_Store>& stall : Stores) stall->GetNode().SetAlpha(1);
        OnStoreCentered(storeCenterer->Centred());
    });
    Run(SelectStartingStore(autoscroll));
    // Before that tutorial is done, dragging does not hide the dark mode button.
    if (UserProfile::IsDarkModeTutorialized()) storeScroll->dragStarted.Subscribe(this, &StoreManager::DragStarted);

    if (!IsRaining) return;
    SetupRainParticles();
    if (_selectedStore->Data->IsNight()) Run(AnimateDropParallax());
}

void StoreManager::CheckForUnlockStoreFails() {
    // The two modes have a flag each, and the reference picks the one to test and raise.
    bool& checked = StateManager::DarkMode ? checkedForUnlocksFailDark : checkedForUnlocksFail;
    if (std::exchange(checked, true)) return;
    // A check made in dark mode counts for the normal mode as well, but not the other way round.
    checkedForUnlocksFail = true;
    if (TownRules::RepairMissedUnlocks()) Scenes::Load(SceneIndex::kLobby);
}

void StoreManager::CreateStores(const std::vector<StorePtr>& stalls) {
    // The button lists belong to the class and not to this town, so entries left from an earlier
    // one have to go before new buttons are made.
    Stores.clear();
    StoreButtons.clear();
    UI_StoreButton::All.clear();
    UI_StoreButton::Actives.clear();

    // The models are the first stall and thumbnail, so every copy is made before any is dressed.
    for (size_t i = 0; i < stalls.size(); ++i) {
        Stores.push_back((i == 0 ? ui_store_template : ui_store_template->Clone())->Require<UI_Store>());
        StoreButtons.push_back((i == 0 ? buttonModel : buttonModel->Clone())->Require<UI_StoreButton>());
    }
    for (int i = 0; i < std::ssize(stalls); ++i) {
        Node& page = Stores[i]->GetNode();
        page.name = "ST_" + stalls[i]->Name();
        // There is a gap before each page. With a width of 400 and a gap of 40, stall 0 stands at
        // 40, stall 1 at 480 and stall 2 at 920.
        page.position.x = i * Screen::Width() + DividerGap * (i + 1);
        Stores[i]->InitStore(stalls[i], StoreButtons[i]);
        StoreButtons[i]->SetupNotification(stalls[i]);
    }
}

void StoreManager::PlaceBossPacer(const std::vector<StorePtr>& stalls) {
    const auto besieged = std::ranges::find_if(stalls, &StoreData::IsLocked);
    // With nothing locked, the pacer is neither moved nor given a boss.
    if (besieged == stalls.end()) return;

    const int index = static_cast<int>(besieged - stalls.begin());
    // The copy is taken while the pacer is still untouched, and only if another stall follows:
    // with five stalls, a boss at 2 leaves a copy for later and a boss at 4 does not.
    if (index + 1 < std::ssize(stalls)) _bossPacerCopy = bossPacer->GetNode().Clone()->Require<BossPacer>();
    bossPacer->MoveOnto(Stores[index]->storeWidget->Path);
    bossPacer->InitBossPacer(index);
}

void StoreManager::SetupNextBossPacer(int index) {
    // The old boss leaves even when there is no copy or no further stall to take over.
    DisableBossPacer();
    if (!_bossPacerCopy || index >= std::ssize(Stores)) return;
    _bossPacerCopy->MoveOnto(Stores[index]->storeWidget->Path);
    _bossPacerCopy->InitBossPacer(index);
}

void StoreManager::DisableBossPacer() {
    bossPacer->SetActive(false);
}

std::vector<Ref<Sprite>> StoreManager::GetStallEnemies() const {
    return bossPacer->GetStallEnemies();
}

Ref<UI_Store> StoreManager::SelectedStore() {
    // Falls back on the starting stall. The result can still be null, after the warning, if that
    // index has no stall.
    if (!_selectedStore && autoscroll < std::ssize(Stores)) _selectedStore = Stores[autoscroll];
    if (!_selectedStore) Core::LogWarning("SelectedStore IS NULL");
    return _selectedStore;
}

void StoreManager::SelectStore(int index) {
    // An index outside the row is ignored. The selection itself does not change here but in
    // OnStoreCentered, once the page is reported.
    if (index >= 0 && index < std::ssize(Stores)) storeCenterer->CenterOn(Stores[index]);
}

/// The town glides there from its first stall, under the logo that still covers the lobby. The stalls between are
/// not drawn on the way, or the scenery of every region passed would be read in, a frame apart.
Sequence StoreManager::SelectStartingStore(int index) {
    glidingIn = true;
    // For a start at stall 3 this hides 1 and 2. The first stall stays visible because the glide
    // begins there, and the last because it ends there.
    for (int i = 1; i < index; ++i) Stores[i]->GetNode().SetAlpha(0);
    co_await NextFrame();
    co_await NextFrame();
    trayDots->SelectDot(index);
    SelectStore(index);
}

void StoreManager::OnStoreCentered(Ref<Node> page) {
    if (StateManager::ScreenState == Enums::ScreenState::Loading) return;

    // The page's place among its siblings serves as the index into Stores, so the pages' parent
    // must hold them in that order with nothing before them.
    const int index = page->SiblingIndex();
    // Both the centring and the arrival signal lead here, often for the same page. The comparison
    // keeps the sound and the dot to real changes.
    if (Stores[index] != SelectedStore()) {
        _selectedStore = Stores[index];
        SoundManager::Instance->PlayPitchedSfx(Enums::SoundClips::Slide, 1, false, 0.15f);
        trayDots->SelectDot(index);
        // Rain falls over stalls that are in their night, so moving on to one in its day stops it
        // while IsRaining stays set.
        ToggleRain(IsRaining && _selectedStore->Data->IsNight());
    }
    UpdateRainDropPosition();
    if (UserProfile::IsDarkModeUnlocked() && UI_DarkModeButton::Instance)
        UI_DarkModeButton::Instance->ShowStoreButton(true, 0);
}

void StoreManager::DragStarted() {
    if (UI_DarkModeButton::Instance) UI_DarkModeButton::Instance->ShowStoreButton(false, 0);
}

void StoreManager::RefreshAllStatus() {
    for (const Ref<UI_Store>& store : Stores)
        if (store) store->UpdateUpgradeUI();
    for (const Ref<UI_StoreButton>& button : StoreButtons)
        if (button) button->UpdateButton();
    // Comes last, once the buttons have been brought up to date.
    UI_StoreButton::UpdateNotifications();
}

void StoreManager::ShowEvoFeedback(Enums::Evos evo, bool completed) {
    // The position in StoreTypes is used as an index into Stores, so the two must run in the same
    // order. A stall that is not shown yet, such as index 7 when five are on show, ends in the
    // warning.
    const auto index = std::ranges::find(StoreTypes, StoreDB::GetStallByEvo(evo)) - StoreTypes.begin();
    if (index < std::ssize(Stores))
        Stores[index]->ShowEvoProgression(completed);
    else
        Core::LogWarning("STORE NOT FOUND: ShowEvoFeedback");
}

void StoreManager::ShowPixelParticles(Vec2 position, Color color, int particles) {
    // One emitter serves all bursts, so place and colour are set anew before it emits. The
    // position is in world space.
    pixelParticles->SetWorldPosition(position);
    pixelParticles->color = color;
    pixelParticles->Emit(particles);
}
