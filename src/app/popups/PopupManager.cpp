/*
 * Tells StateManager how to build the popup of each screen listed here. Start registers one
 * builder per state: plain screens load a new popup each time, while others first look at the
 * existing instance and keep, reuse or replace it. Values that a popup needs are put in its static
 * fields before it is loaded. The registered states are remembered so that OnDestroy can withdraw
 * their builders.
 */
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

using enum Enums::ScreenState;

/// The screens that always get a new popup.
constexpr std::pair<Enums::ScreenState, Ref<Node> (*)(Ref<Node>)> kPlainPopups[] = {
    {Chests, &PopupHelper::LoadPopup<Popups::ChestsPopup>},
    {Results, &PopupHelper::LoadPopup<Popups::ResultsPopup>},
    {Gift, &PopupHelper::LoadPopup<Popups::GiftPopup>},
    {Daily, &PopupHelper::LoadPopup<Popups::DailyPopup>},
    {Settings, &PopupHelper::LoadPopup<Popups::SettingsPopup>},
    {FirstPay, &PopupHelper::LoadPopup<Popups::FirstPayPopup>},
    {TotalPay, &PopupHelper::LoadPopup<Popups::TotalPayPopup>},
    {OnLine, &PopupHelper::LoadPopup<Popups::OnLinePopup>},
    {NewUser, &PopupHelper::LoadPopup<Popups::NewUserPopup>},
    {PassPay, &PopupHelper::LoadPopup<Popups::PassPayPopup>},
    {DailyTimePay, &PopupHelper::LoadPopup<Popups::DailyTimePayPopup>},
};

// A subject that holds another type gives a null pointer here, and so the fallback.
template <class T>
T SubjectOr(const StateManager::Subject& subject, T none) {
    const T* given = std::get_if<T>(&subject);
    return given ? *given : none;
}

} // namespace

void PopupManager::Build(Enums::ScreenState state, std::function<void(const StateManager::Subject&)> open) {
    StateManager::SetBuilder(state, std::move(open));
    built.push_back(state);
}

void PopupManager::OnDestroy() {
    // An empty function replaces each builder, so none registered here outlives this component.
    for (const Enums::ScreenState state : built) StateManager::SetBuilder(state, {});
}

void PopupManager::Start() {
    // The empty nest makes the loader fall back to PopupNest.
    for (const auto& [state, load] : kPlainPopups) Build(state, [load](const auto&) { load({}); });

    Build(Shop, [](const auto&) {
        Log::Info("执行 PopupManager ShowShopPopup");
        LoadPopup<Popups::ShopPopup>();
    });
    Build(ItemDetails, [](const StateManager::Subject& subject) {
        // An open item popup is replaced, not kept, since the new subject may be another item.
        if (UI_ItemPopup::Instance) UI_ItemPopup::Instance->Destroy();
        UI_ItemPopup::LevelDrop = SubjectOr(subject, Enums::LevelDrop::None);
        // Back from one of its levels, the finder keeps the way back that it was first given.
        if (StateManager::PreviousState != Enums::ScreenState::LevelDetails)
            UI_ItemPopup::OpenedFrom = StateManager::PreviousState;
        // Loaded last, with the item and the way back already set. Opened from Heroes, then back
        // from LevelDetails, it still returns to Heroes.
        LoadPopup<Popups::ItemPopup>();
    });
    Build(Stall, [](const auto&) {
        if (!UI_StorePopup::Instance) LoadPopup<Popups::StallPopup>();
    });
    Build(Heroes, [](const auto&) {
        if (UI_HeroesPopup::Instance)
            UI_HeroesPopup::Instance->ReturnToScreen();
        else
            LoadPopup<Popups::HeroesPopup>();
    });
    Build(Arena, [](const auto&) {
        if (!UI_ArenaPopup::Instance) LoadPopup<Popups::ArenaPopup>();
    });
    Build(Amulets, [](const StateManager::Subject& subject) {
        // An open amulet popup stays as it is, and the new subject is ignored.
        if (UI_AmuletPopup::Instance) return;
        UI_AmuletPopup::SelectedAmulet = SubjectOr(subject, Enums::HeroClass::None);
        LoadPopup<Popups::AmuletPopup>();
    });
}
