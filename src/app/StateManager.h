#pragma once

#include "data/Enums.h"
#include "data/records/HeroData.h"
#include "data/records/LevelNodeData.h"

#include <functional>
#include <map>
#include <optional>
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

    /// Going to Loading forgets both states and tells nobody. The entered state's builder runs first, once the screen
    /// that is left has heard: if a layout fails to build in it, nobody hears of the entry, and the screen that was
    /// shown is entered again, as it was. One that fails later in the entry is left again at once.
    static void GoTo(Enums::ScreenState state, Subject pass = {});
    /// Builds a state's own screen, with the entry's subject. One builder for each state; none for an empty one.
    using Builder = std::function<void(const Subject&)>;
    static void SetBuilder(Enums::ScreenState state, Builder build);
    static void GoToPrevious() { GoTo(PreviousState); }
    /// The screen of `state` cannot be shown whole. If it is the one entered last, and still shown, it is left for
    /// the one that it was entered from, as that was.
    static void GiveUp(Enums::ScreenState state);
    /// The state whose screens are being opened, while its entry is built and told.
    static std::optional<Enums::ScreenState> Entering() { return entering; }
    static void ToggleDarkMode(bool on);

    static bool IsArenaBattle() { return _battleIsArena; }
    static void SetArenaBattleStatus(bool state) { _battleIsArena = state; }
    static bool IsCampaignBattle() { return !_battleIsArena; }
    static bool IsDarkBattle() { return IsCampaignBattle() && DarkMode; }

private:
    static inline bool _battleIsArena = false;
    /// How things stood before the last entry: the state before `PreviousState`, and the subjects of the two.
    static inline Enums::ScreenState leftFrom = Enums::ScreenState::Loading;
    static inline Subject leftSubject, shownSubject;
    static inline std::optional<Enums::ScreenState> entering;
    static inline std::map<Enums::ScreenState, Builder> builders;
    static void Build(Enums::ScreenState state, const Subject& subject);
    /// From the screen of `state`, whose entry may have been `told`, to the one that it was entered from.
    static void GoBack(Enums::ScreenState state, bool told);
};
