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
constexpr std::pair<Signal<bool> Events::*, Ref<Node> (*)(Ref<Node>)> kPlainPopups[] = {
    {&Events::UI_On_Chests, &PopupHelper::LoadPopup<Popups::ChestsPopup>},
    {&Events::UI_On_Results, &PopupHelper::LoadPopup<Popups::ResultsPopup>},
    {&Events::UI_On_Gift, &PopupHelper::LoadPopup<Popups::GiftPopup>},
    {&Events::UI_On_Daily, &PopupHelper::LoadPopup<Popups::DailyPopup>},
    {&Events::UI_On_Settings, &PopupHelper::LoadPopup<Popups::SettingsPopup>},
    {&Events::UI_On_FirstPay, &PopupHelper::LoadPopup<Popups::FirstPayPopup>},
    {&Events::UI_On_TotalPay, &PopupHelper::LoadPopup<Popups::TotalPayPopup>},
    {&Events::UI_On_OnLine, &PopupHelper::LoadPopup<Popups::OnLinePopup>},
    {&Events::UI_On_NewUser, &PopupHelper::LoadPopup<Popups::NewUserPopup>},
    {&Events::UI_On_PassPay, &PopupHelper::LoadPopup<Popups::PassPayPopup>},
    {&Events::UI_On_DailyTimePay, &PopupHelper::LoadPopup<Popups::DailyTimePayPopup>},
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
    for (const auto& [signal, load] : kPlainPopups) OnEntry(events.*signal, [load] { load({}); });

    OnEntry(events.UI_On_Shop, [] {
        Log::Info("执行 PopupManager ShowShopPopup");
        LoadPopup<Popups::ShopPopup>();
    });
    OnEntry(events.UI_On_ItemPopup, [](Enums::LevelDrop drop) {
        if (UI_ItemPopup::Instance) UI_ItemPopup::Instance->Destroy();
        UI_ItemPopup::LevelDrop = drop;
        // Back from one of its levels, the finder keeps the way back that it was first given.
        if (StateManager::PreviousState != Enums::ScreenState::LevelDetails)
            UI_ItemPopup::OpenedFrom = StateManager::PreviousState;
        LoadPopup<Popups::ItemPopup>();
    });
    OnEntry(events.UI_On_Stall, [] {
        if (!UI_StorePopup::Instance) LoadPopup<Popups::StallPopup>();
    });
    OnEntry(events.UI_On_Heroes, [] {
        if (UI_HeroesPopup::Instance)
            UI_HeroesPopup::Instance->ReturnToScreen();
        else
            LoadPopup<Popups::HeroesPopup>();
    });
    OnEntry(events.UI_On_Arena, [] {
        if (!UI_ArenaPopup::Instance) LoadPopup<Popups::ArenaPopup>();
    });
    OnEntry(events.UI_On_Amulets, [](Enums::HeroClass heroClass) {
        if (UI_AmuletPopup::Instance) return;
        UI_AmuletPopup::SelectedAmulet = heroClass;
        LoadPopup<Popups::AmuletPopup>();
    });
}
