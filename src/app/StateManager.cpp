/*
 * Moves the game from one screen state to the next, tells the event hub and retreats when a screen
 * cannot be built. GoTo notes where it came from, sends the "off", runs the state's builder and
 * then sends the "on"; a rise in Layout::Failures on the way leads to GoBack, directly or through
 * GiveUp. The retreat rests on one remembered step, leftFrom and leftSubject, which GoTo must save
 * before it overwrites the current values.
 */
#include "app/StateManager.h"

#include "data/Events.h"
#include "data/SoundManager.h"

namespace {

template <class T>
T SubjectOr(const StateManager::Subject& subject, T none) {
    // An "off" and GoToPrevious carry no subject, so the listener gets `none`, such as a null
    // hero; a subject of another type makes std::get throw std::bad_variant_access.
    return std::holds_alternative<std::monostate>(subject) ? none : std::get<T>(subject);
}

void RunEvents(Enums::ScreenState state, bool on, const StateManager::Subject& subject) {
    using enum Enums::ScreenState;
    if (!Events::Instance) return;
    Events& hub = *Events::Instance;
    switch (state) {
    case MainLobby: return hub.UI_LAUNCH_LOBBY(on);
    case Zone: return hub.UI_LAUNCH_ZONE(on);
    case Levels: return hub.UI_LAUNCH_LEVELS(on);
    case LevelDetails: return hub.UI_LAUNCH_LEVELDETAILS(on, SubjectOr<LevelNodePtr>(subject, nullptr));
    case HeroDetails: return hub.UI_LAUNCH_HEROINFO(on, SubjectOr<HeroPtr>(subject, nullptr));
    case Team: return hub.UI_LAUNCH_TEAM(on);
    case Results: return hub.UI_LAUNCH_RESULTS(on);
    case Stall: return hub.UI_LAUNCH_STALL(on);
    case ItemDetails: return hub.UI_LAUNCH_ITEM(on, SubjectOr(subject, Enums::LevelDrop::None));
    case Shop: return hub.UI_LAUNCH_SHOP(on);
    case Chests: return hub.UI_LAUNCH_CHESTS(on);
    case Gift: return hub.UI_LAUNCH_GIFT(on);
    case Heroes: return hub.UI_LAUNCH_HEROES(on);
    case Daily: return hub.UI_LAUNCH_DAILY(on);
    case Settings: return hub.UI_LAUNCH_SETTINGS(on);
    case Arena: return hub.UI_LAUNCH_ARENA(on);
    case Amulets: return hub.UI_LAUNCH_AMULETS(on, SubjectOr(subject, Enums::HeroClass::None));
    case FirstPay: return hub.UI_LAUNCH_FIRSTPAY(on);
    case TotalPay: return hub.UI_LAUNCH_TOTALPAY(on);
    case OnLine: return hub.UI_LAUNCH_ONLINE(on);
    case NewUser: return hub.UI_LAUNCH_NEWUSER(on);
    case PassPay: return hub.UI_LAUNCH_PassPay(on);
    case DailyTimePay: return hub.UI_LAUNCH_DAILYTIMEPAY(on);
    case Loading:
    case LevelUp:
    case Gameplay:
    case None: return;
    }
}

} // namespace

using enum Enums::ScreenState;

void StateManager::GoTo(Enums::ScreenState state, Subject pass) {
    const bool isLoading = state == Enums::ScreenState::Loading;
    if (state == ScreenState) {
        if (!isLoading) Log::Warning("Already set to: " + ToString(state));
        return;
    }
    leftFrom = PreviousState;
    leftSubject = std::exchange(shownSubject, pass);
    // Loading replaces the previous state too, so going from Shop through Loading to MainLobby
    // sends no "off" for Shop: RunEvents is silent for Loading.
    PreviousState = isLoading ? state : ScreenState;
    ScreenState = state;
    RunEvents(PreviousState, false, {});

    const int failures = Layout::Failures();
    // An entry may call GoTo itself; the outer state is put back afterwards, so Entering() still
    // names the entry under way.
    const std::optional<Enums::ScreenState> outer = std::exchange(entering, state);
    Build(state, pass);
    const bool unbuilt = Layout::Failures() != failures && ScreenState == state && !isLoading;
    if (!unbuilt) RunEvents(state, true, pass);
    entering = outer;
    if (unbuilt)
        GoBack(state, false);
    else if (Layout::Failures() != failures && !isLoading)
        GiveUp(state);
}

void StateManager::GiveUp(Enums::ScreenState state) {
    // An entry that went on to another screen, as some do, has nothing to go back to.
    if (state == ScreenState && state != PreviousState) GoBack(state, true);
}

// GoTo would record the failed screen as the previous one, so the fields are set by hand. With
// Zone entered from MainLobby and then a failed Shop, ScreenState returns to Zone and
// PreviousState to MainLobby. Failures are not counted here, so a rebuild that fails starts no
// second retreat from here.
void StateManager::GoBack(Enums::ScreenState state, bool told) {
    // The lobby held for a moment is no screen to go back to: the lobby is.
    const Enums::ScreenState back = PreviousState == Loading ? MainLobby : PreviousState;
    Log::Error(fmt::format("The screen {} cannot be built: back to {}", ToString(state), ToString(back)));
    ScreenState = back;
    PreviousState = std::exchange(leftFrom, back);
    shownSubject = leftSubject;
    if (told) RunEvents(state, false, {});
    Build(back, shownSubject);
    RunEvents(back, true, shownSubject);
}

void StateManager::Build(Enums::ScreenState state, const Subject& subject) {
    if (const auto builder = builders.find(state); builder != builders.end()) builder->second(subject);
}

// An empty function is erased and not stored, since calling one throws std::bad_function_call.
void StateManager::SetBuilder(Enums::ScreenState state, Builder build) {
    if (build)
        builders[state] = std::move(build);
    else
        builders.erase(state);
}

// DarkMode changes before the event goes out, so listeners that read it see the new campaign.
void StateManager::ToggleDarkMode(bool on) {
    if (DarkMode == on) return;
    DarkMode = on;
    if (Events::Instance) Events::Instance->UI_TOGGLE_DARKMODE(on);
    if (SoundManager::Instance)
        SoundManager::Instance->PlayMusic(on ? Enums::SoundClips::DarkMarketSong : Enums::SoundClips::MarketSong);
}
