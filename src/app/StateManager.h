#pragma once

#include "data/Enums.h"
#include "data/records/HeroData.h"
#include "data/records/LevelNodeData.h"

#include <variant>

/// The game's one navigation state. Every change goes out on the event hub as an "off" for the screen that is left
/// and an "on" for the one that is entered; the screens listen, and open and close themselves.
class StateManager {
public:
    /// What the entered screen is to show: for LevelDetails, HeroDetails, ItemDetails and Amulets in this order.
    using Subject = std::variant<std::monostate, LevelNodePtr, HeroPtr, Enums::LevelDrop, Enums::HeroClass>;

    // Only GoTo changes these two.
    static inline Enums::ScreenState ScreenState = Enums::ScreenState::Loading;
    static inline Enums::ScreenState PreviousState = Enums::ScreenState::Loading;
    /// The dark campaign is selected. It is not saved: every run starts in the light one.
    static inline bool DarkMode = false;
    /// The next entry into the lobby is the first of the run or follows a battle, and plays the long intro.
    static inline bool Firstsy = true;

    /// Going to Loading forgets both states and tells nobody.
    static void GoTo(Enums::ScreenState state, Subject pass = {});
    static void GoToPrevious() { GoTo(PreviousState); }
    static void ToggleDarkMode(bool on);

    static bool IsArenaBattle() { return _battleIsArena; }
    static void SetArenaBattleStatus(bool state) { _battleIsArena = state; }
    static bool IsCampaignBattle() { return !_battleIsArena; }
    static bool IsDarkBattle() { return IsCampaignBattle() && DarkMode; }

private:
    static inline bool _battleIsArena = false;
};
