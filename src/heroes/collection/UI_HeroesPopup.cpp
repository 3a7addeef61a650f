/*
 * Builds and runs the collection screen. Start fills the light grid, and the dark grid and the
 * amulets too if dark mode is unlocked, then plays the intro and subscribes to the events that
 * redraw or close the screen. On the way to another screen ShowHeroInfoTransition fades this one
 * out without closing it, and ReturnToScreen brings it back. AllHeroesCards links hero indices to
 * cards, and the redraw methods and the tutorial go through it. What back and close requests do
 * depends on StateManager::ScreenState.
 */
#include "heroes/collection/UI_HeroesPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "heroes/collection/BackButtonAnchor.h"
#include "heroes/collection/UI_Amulet.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_HeroesPopup);

namespace {

constexpr std::string_view kCardLayout = Layout::Named<"Prefabs/Collection/HeroCard">;
constexpr int kAmuletGap = 66;
// The heroes that the tutorial points at. It looks for each at the place with the same number.
constexpr int kFirstHero = 0;
constexpr int kGiftedHero = 3;

// Highest value first. The sort is stable, so heroes of equal value keep the order they came in,
// and the list is a copy, so the caller's own order is untouched.
HeroList Sorted(HeroList heroes) {
    std::ranges::stable_sort(heroes, std::greater{}, &HeroData::OrderByValue);
    return heroes;
}

// The hero that the tutorial is about to point at, or empty if there is none. The last moment is
// looked at before the last flow, which counts only when the moment is neither of the two named.
std::optional<int> HeroOfTutorial() {
    if (!TutorialManager::IsTutorialAvailable) return {};
    switch (TutorialManager::LastTutorialMoment) {
    case Enums::TutorialMoment::Quickloot: return kFirstHero;
    case Enums::TutorialMoment::UnlockPrimm:
        // Once this hero is unlocked the sorted order can stand.
        return HeroDB::GetData(kGiftedHero)->IsLocked() ? std::optional(kGiftedHero) : std::nullopt;
    default:
        return TutorialManager::LastTutorialFlow == Enums::TutorialFlow::Upgrade_05 ? std::optional(kFirstHero)
                                                                                    : std::nullopt;
    }
}

HeroList LightHeroesInOrder() {
    HeroList heroes = Sorted(HeroDB::GetAllData());
    // Trades places so that the wanted hero lands at the place equal to its index. If hero 3 was
    // sorted to place 7, it moves to place 3 and the hero from there goes to 7. The list must hold
    // the wanted hero and be long enough to have that place.
    if (const std::optional<int> wanted = HeroOfTutorial())
        std::swap(*std::ranges::find(heroes, *wanted, &HeroData::Index), heroes.at(*wanted));
    return heroes;
}

} // namespace

void UI_HeroesPopup::Start() {
    // The map is static and outlives the popup, so cards of an earlier one have to go first.
    AllHeroesCards.clear();
    UI_MainScreen::StateOrigin = ScreenState::Heroes;
    RegisterButton(backButton, &UI_HeroesPopup::BackClicked);
    // Both anchors start out of view; AnimateIntro slides them in.
    buttonAnchor->position = BackButtonAnchor::Hidden();
    amuletsAnchor->position = {0, BackButtonAnchor::Hidden().y};

    const bool darkModeUnlocked = UserProfile::IsDarkModeUnlocked();
    UpdateGrids(StateManager::DarkMode);
    CreateHeroGrid(LightHeroesInOrder(), Grid);
    amuletsAnchor->SetActive(darkModeUnlocked);
    if (darkModeUnlocked) {
        CreateHeroGrid(Sorted(HeroDB::GetAllData_Dark()), darkGrid);
        SetupAmulets();
    }
    PlayIntro(0, 0.4f);

    Events& events = *Events::Instance;
    // Shop and chests share one handler, as CallItQuits tells them apart from other cases by the
    // screen state.
    events.UI_On_Shop.Subscribe(this, &UI_HeroesPopup::CallItQuits);
    events.UI_On_Chests.Subscribe(this, &UI_HeroesPopup::CallItQuits);
    events.UI_On_DarkMode.Subscribe(this, &UI_HeroesPopup::OnDarkMode);
    events.UI_On_Amulets.Subscribe(this, &UI_HeroesPopup::On_Amulets);
    AmuletDB::Upgraded.Subscribe(this, &UI_HeroesPopup::UpdateStatsPerClass);
}

void UI_HeroesPopup::OnDisable() {
    if (UI_MainScreen::Instance) UI_MainScreen::Instance->CheckForTeamNotification();
}

void UI_HeroesPopup::CreateHeroGrid(const HeroList& heroes, const Ref<Node>& grid) {
    for (int i = 0; i < std::ssize(heroes); ++i) {
        const HeroPtr& hero = heroes[i];
        const Ref<Node> card = Layout::Instantiate(kCardLayout, grid);
        card->name = "hero_" + hero->Prefix;
        // Two columns, filled row by row downwards. With the default gap, the card with i = 5
        // stands in column 1 of row 2, at (252, -516).
        card->position = itemGap * Vec2(i % 2, -(i / 2));
        // Must come before InitHeroCard, which draws the numbers at once.
        hero->UpdateHeroStats();
        AllHeroesCards[hero->Index] = card->Require<UI_HeroCard>();
        AllHeroesCards[hero->Index]->InitHeroCard(hero, i);
    }
}

void UI_HeroesPopup::SetupAmulets() {
    std::vector<Enums::HeroClass> classes = EnumValues<Enums::HeroClass>();
    // None is an enum value but no class, so it gets no amulet.
    std::erase(classes, Enums::HeroClass::None);
    amulets = Core::Duplicate(amuletWidget->Require<UI_Amulet>(), std::ssize(classes), true);
    for (size_t i = 0; i < classes.size(); ++i) amulets[i]->Init(classes[i]);
    Core::ArrayArray(amulets, kAmuletGap);
}

void UI_HeroesPopup::UpdateGrids(bool isDark) {
    for (const Ref<Node>& part : {BG, HeroesNode}) part->SetActive(!isDark);
    for (const Ref<Node>& part : {BG_Dark, HeroesNodeDark}) part->SetActive(isDark);
    innerBg->color = isDark ? innerBgColorDark : innerBgColorLight;
    border->color = isDark ? borderColorDark : borderColorLight;
}

void UI_HeroesPopup::OnDarkMode(bool on) {
    UpdateGrids(on);
    // With another screen in front the grids are swapped, but nothing fades in.
    if (StateManager::ScreenState == ScreenState::Heroes) PlayIntro(0, 0.4f);
}

void UI_HeroesPopup::On_Amulets(bool on, Enums::HeroClass) {
    if (on) ShowHeroInfoTransition();
}

void UI_HeroesPopup::ReturnToScreen() {
    // The short delay leaves time for the screen in front to go.
    PlayIntro(0.25f, 0.2f);
    UpdateNotifications(false);
}

void UI_HeroesPopup::PlayIntro(float delay, float intensity) {
    // A second intro must not run beside the first, or both would drive the same fader.
    intro.Stop();
    intro = Run(AnimateIntro(delay, intensity));
}

Sequence UI_HeroesPopup::AnimateIntro(float delay, float intensity) {
    Tweens::Complete(fader);
    fader->SetAlpha(0);
    Tweens::Kill(bgFader);
    // Undoes the fade of ShowHeroInfoTransition, which leaves the background clear.
    bgFader->SetAlpha(1);
    co_await Seconds(delay);

    MoveTo(buttonAnchor, BackButtonAnchor::Shown(), 0.6f).Ease(Ease::InOutQuart);
    PunchScale(fader, 0.12f, 0.3f);
    FadeTo(fader, 1, 0.2f);
    Fade(border, 1, 0, 0.8f).Ease(Ease::InQuad);
    for (const Ref<Node>& title : heroesLabels) {
        Tweens::Complete(title);
        Flash(title, 2, 0.5f);
        PunchScale(title, intensity, intensity);
    }
    // Asked after the delay, because the player may have moved on meanwhile; then the amulets stay
    // out of view.
    if (StateManager::ScreenState == ScreenState::Heroes)
        MoveY(amuletsAnchor, BackButtonAnchor::Shown().y, 0.4f).Ease(Ease::InOutExpo);
}

void UI_HeroesPopup::ShowHeroInfoTransition() {
    // Stopped first, since an intro still in its delay would wake up later and fade the screen in
    // again.
    intro.Stop();
    // The transform tweens are run to their end, as a punch killed halfway would leave the screen
    // at a wrong scale. The kill below then drops the fades where they are.
    Tweens::Complete(fader, Channel::Transform);
    for (const Ref<Node>& part : {fader, buttonAnchor, amuletsAnchor}) Tweens::Kill(part);
    FadeTo(fader, 0, 0.15f).Ease(Ease::OutQuart);
    // The way on may lead to the map, which lies under this screen.
    FadeTo(bgFader, 0, 0.3f).Ease(Ease::InQuart);
    MoveTo(buttonAnchor, BackButtonAnchor::Hidden(), 0.2f);
    MoveY(amuletsAnchor, BackButtonAnchor::Hidden().y, 0.2f).Ease(Ease::InOutExpo);
}

void UI_HeroesPopup::BackClicked() {
    if (StateManager::ScreenState == ScreenState::Heroes) CallItQuits(true);
}

// `on` matters only for shop and chests, where a closing event must not quit the popup. From the
// details the call goes one step back and leaves the collection open; from the collection itself
// it closes the popup and returns to the lobby.
void UI_HeroesPopup::CallItQuits(bool on) {
    switch (StateManager::ScreenState) {
    case ScreenState::Shop:
    case ScreenState::Chests:
        if (on) QuitPopup(true);
        break;
    case ScreenState::HeroDetails: StateManager::GoTo(ScreenState::Heroes); break;
    case ScreenState::Heroes:
        QuitPopup(true);
        StateManager::GoTo(ScreenState::MainLobby);
        break;
    default: break;
    }
}

void UI_HeroesPopup::UpdateNotifications(bool updateAll) {
    if (updateAll) {
        for (const auto& [index, card] : AllHeroesCards) card->UpdateStats();
    } else if (const Ref<UI_HeroCard> card = AllHeroesCards.Get(UI_CharacterInfo::SelectedHero)) {
        card->UpdateStats();
        card->Highlight(1);
    }
}

// Called when an amulet is upgraded, because that changes the power of its whole class. It covers
// both grids.
void UI_HeroesPopup::UpdateStatsPerClass(Enums::HeroClass heroClass) {
    for (const auto& [index, card] : AllHeroesCards)
        if (card->data->Class == heroClass) card->UpdateStats();
}

void UI_HeroesPopup::UpdateAmulets() {
    for (const Ref<UI_Amulet>& amulet : amulets) amulet->UpdateStats();
}

void UI_HeroesPopup::ShowTutorial_05_ClickHeros(bool value) {
    const Ref<UI_HeroCard> card = AllHeroesCards.Get(kFirstHero);
    // The card is tested first, so the flag stays unchanged when there is none. The exchange hands
    // back the old value, so repeating a call with the same value leaves the hand alone.
    if (card && std::exchange(isShowTutorialHand, value) != value) card->ShowTutorial_05_ClickHeros(value);
}

// Shares its flag with the method above, so one hand has to be taken away before the other can be
// shown.
void UI_HeroesPopup::ShowTutorial_07_ClickHeros(bool value) {
    const Ref<UI_HeroCard> card = AllHeroesCards.Get(kGiftedHero);
    if (card && std::exchange(isShowTutorialHand, value) != value) card->ShowTutorial_07_ClickHeros(value);
}
