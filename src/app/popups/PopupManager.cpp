#include "app/popups/PopupManager.h"

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "data/Events.h"
#include "heroes/collection/UI_AmuletPopup.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/items/UI_ItemPopup.h"
#include "town/UI_StorePopup.h"

using Enums::Popups;

REGISTER_COMPONENT(PopupManager);

namespace {

/// The screens that always get a new popup.
constexpr std::pair<Signal<bool> Events::*, Popups> kPlainPopups[] = {
    {&Events::UI_On_Chests, Popups::ChestsPopup},
    {&Events::UI_On_Results, Popups::ResultsPopup},
    {&Events::UI_On_Gift, Popups::GiftPopup},
    {&Events::UI_On_Daily, Popups::DailyPopup},
    {&Events::UI_On_Settings, Popups::SettingsPopup},
    {&Events::UI_On_FirstPay, Popups::FirstPayPopup},
    {&Events::UI_On_TotalPay, Popups::TotalPayPopup},
    {&Events::UI_On_OnLine, Popups::OnLinePopup},
    {&Events::UI_On_NewUser, Popups::NewUserPopup},
    {&Events::UI_On_PassPay, Popups::PassPayPopup},
    {&Events::UI_On_DailyTimePay, Popups::DailyTimePayPopup},
};

} // namespace

template <class... Subject, class Open>
void PopupManager::OnEntry(Signal<bool, Subject...>& signal, Open open) {
    signal.Subscribe(this, [open](bool on, Subject... subject) {
        if (on) open(subject...);
    });
}

void PopupManager::Start() {
    Events& events = *Events::Instance;
    for (const auto& [signal, popup] : kPlainPopups) OnEntry(events.*signal, [popup] { LoadPopup(popup); });

    OnEntry(events.UI_On_Shop, [] {
        Log::Info("执行 PopupManager ShowShopPopup");
        LoadPopup(Popups::ShopPopup);
    });
    OnEntry(events.UI_On_ItemPopup, [](Enums::LevelDrop drop) {
        if (UI_ItemPopup::Instance) UI_ItemPopup::Instance->Destroy();
        UI_ItemPopup::LevelDrop = drop;
        // Back from one of its levels, the finder keeps the way back that it was first given.
        if (StateManager::PreviousState != Enums::ScreenState::LevelDetails)
            UI_ItemPopup::OpenedFrom = StateManager::PreviousState;
        LoadPopup(Popups::ItemPopup);
    });
    OnEntry(events.UI_On_Stall, [] {
        if (!UI_StorePopup::Instance) LoadPopup(Popups::StallPopup);
    });
    OnEntry(events.UI_On_Heroes, [] {
        if (UI_HeroesPopup::Instance)
            UI_HeroesPopup::Instance->ReturnToScreen();
        else
            LoadPopup(Popups::HeroesPopup);
    });
    OnEntry(events.UI_On_Arena, [] {
        if (!UI_ArenaPopup::Instance) LoadPopup(Popups::ArenaPopup);
    });
    OnEntry(events.UI_On_Amulets, [](Enums::HeroClass heroClass) {
        if (UI_AmuletPopup::Instance) return;
        UI_AmuletPopup::SelectedAmulet = heroClass;
        LoadPopup(Popups::AmuletPopup);
    });
}
