/*
 * Runs the arena screen from its opening to its button presses. Wake claims the single Instance;
 * Start fills the ladder, heading, enemies, shop and clocks, then plays the entrance of the main
 * page or the shop. After that the button handlers choose the next page from State, while clicked
 * blocks presses during a transition. State has to be set before UpdateButtons, which reads it to
 * pick the visible buttons. OnDisable gives back what Start took over: the rain and the dark deck.
 */
#include "arena/UI_ArenaPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaItem.h"
#include "arena/UI_ArenaLevelInfo.h"
#include "arena/UI_ArenaShopItem.h"
#include "battle/fight/LevelManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "engine/services/Localization.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"

REGISTER_COMPONENT(UI_ArenaPopup);

namespace {

constexpr int kLastTopPicture = 4;

/// The last floor stands in once all are won.
const LevelData& Floor() {
    return *ArenaDB::GetCurrentArenaLevel();
}

std::string UpperText(std::string_view key) {
    return Localization::ToUpper(LanguageManager::Get(key));
}

void ShowIdle(SpriteAnimation& figure, Enums::EnemyType type) {
    figure.SetActive(true);
    figure.SetPrefix(EnemyDB::GetEnemyData(type)->IdleFrames());
    figure.Restart();
}

} // namespace

LevelPtr UI_ArenaPopup::CurrentFloorData() {
    return ArenaDB::CurrentFloorData;
}

void UI_ArenaPopup::SetState(ArenaState value) {
    // formerState moves only on a real change, so setting the same state twice does not lose the
    // page before it. ReturnToMainScreen relies on this: after LevelInfo and then Team,
    // formerState is LevelInfo.
    if (value != State) formerState = std::exchange(State, value);
}

void UI_ArenaPopup::Wake() {
    // A second copy leaves before isLive is set, which makes its Start and OnDisable do nothing.
    if (Instance) return Destroy();
    Instance = this;
    isLive = true;
    // Leaves State at Lobby and formerState at Disabled, the pair by which AnimateEntrance knows a
    // first opening.
    SetState(ArenaState::Lobby);
    // Buttons stay blocked until the entrance or the shop page has finished and clears the guard.
    clicked = true;
    UI_ArenaShopItem::clicked = false;
}

void UI_ArenaPopup::Start() {
    if (!isLive) return;
    StoreManager::PauseRain(true);
    PlaySfx(Enums::SoundClips::Slide);
    Subscribe();
    RegisterButton(Child("PlayButton"), &UI_ArenaPopup::EnterPressed);
    RegisterButton(Child("ShopTeamButton"), &UI_ArenaPopup::ShopTeamPressed);
    RegisterButton(Child("CloseButton"), &UI_ArenaPopup::BackPressed);
    RegisterButton(Child("ReturnButton"), &UI_ArenaPopup::ShopReturnPressed);

    // The ladder comes first: it marks the boss floor.
    UserProfile::CheckForArenaKeys();
    SetupFloors();
    ShowHeading();
    SetupEnemies();
    SetupShop();
    Child<UI_ArenaLevelInfo>("LevelDetailsFader")->UpdateLevelInfoVisuals();
    UpdateKeys();
    Run(NextKeyCountdown());
    Run(RunTimer());

    // Settled before the first page is chosen, because ShopReturnPressed later uses it to decide
    // between closing the screen and going back to the ladder.
    shopOnly = UserProfile::IsArenaCoolingDown();
    FadeTo(Blackout, 1, 0.2f);
    Run(shopOnly ? ShowShop() : AnimateEntrance(true));
    SwitchDarkDeck(true);
}

void UI_ArenaPopup::OnDisable() {
    // The exchange lets the clean-up run once, and only for the copy that Wake accepted.
    if (!std::exchange(isLive, false)) return;
    Instance = nullptr;
    SetState(ArenaState::Disabled);
    StoreManager::PauseRain(false);
    SwitchDarkDeck(false);
}

void UI_ArenaPopup::Subscribe() {
    Events& events = *Events::Instance;
    events.UI_On_HeroDetails.Subscribe(this, [this](bool on, HeroPtr) { OnCharacterInfo(on); });
    events.UI_On_Arena.Subscribe(this, &UI_ArenaPopup::OnArena);
    events.UI_On_ItemPopup.Subscribe(this, [this](bool on, Enums::LevelDrop) {
        if (on) QuitPopup(true);
    });
    events.UI_On_Lobby.Subscribe(this, [this](bool on) {
        if (on) Destroy();
    });
}

/// The arena is fought with light heroes, whichever campaign the lobby is in.
void UI_ArenaPopup::SwitchDarkDeck(bool on) {
    const Ref<UI_TeamPopup> team = UI_TeamPopup::Instance;
    if (!UserProfile::IsDarkModeUnlocked() || !team || !team->IsRunning()) return;
    // Only a lobby in dark mode needs the switch: opening the arena turns the team's dark mode
    // off, and closing it turns it on again. The refresh below runs in either case.
    if (StateManager::DarkMode) team->OnDarkMode(!on);
    team->RefreshAllStatus(false);
    team->UpdateDeckStats(false);
}

std::string UI_ArenaPopup::Title(int arena) {
    // Core's numerals write the one as a bar; a heading spells it.
    return LanguageManager::Fill(UpperText("arena_title"), {ReplaceAll(Core::ToRoman(arena + 1), "|", "I")});
}

std::string UI_ArenaPopup::FloorOf(int floor, int floors, std::string_view shade) {
    // floor is already counted from one, unlike Title's arena, which is an index. The closing [-]
    // ends the colour of shade after the count.
    return LanguageManager::Fill(UpperText("arena_floor_of"), {floor, fmt::format("{}{}[-]", shade, floors)});
}

void UI_ArenaPopup::ShowHeading() {
    const int arena = UserProfile::ArenaProgress();
    DungeonTitleLabels->SetText(Title(arena));
    DungeonFloorLabels->SetText(
        FloorOf(Floor().ArenaIndex + 1, static_cast<int>(ArenaDB::GetCurrentArena().size()), "[BCAACAFF]"));
    Child<Label>("floorTitle")->SetText(DungeonFloorLabels->Text());
    // Arenas past the last picture reuse it: index 2 shows arena_top_02, index 6 shows
    // arena_top_04.
    Child<Sprite>("ArenaTopSprite")->ShowAtNativeSize(fmt::format("arena_top_{:02}", std::min(kLastTopPicture, arena)));
}

void UI_ArenaPopup::SetupEnemies() {
    if (Floor().IsBoss()) return ShowIdle(*Child<SpriteAnimation>("BossDisplay"), LevelManager::GetBoss(true));
    for (const Ref<SpriteAnimation>& figure : Children<SpriteAnimation>("EnemiesDisplay")) {
        // Each figure draws a wave first and then an enemy from it, independently of the others,
        // so the same enemy can appear more than once.
        ShowIdle(*figure, Random::Pick(Random::Pick(Floor().Waves)));
        Run(Wander(NodeArg(figure)));
    }
}

Sequence UI_ArenaPopup::Wander(Ref<Node> enemy) {
    // A random first wait keeps the figures from setting off together.
    co_await Seconds(Random::Range(0.0f, 3.5f));
    while (true) {
        // Turns the figure before it walks to the mirrored spot: from x = 200 it goes to -200, and
        // the next round brings it back. The loop has no end of its own.
        enemy->scale.x = -enemy->scale.x;
        co_await MoveX(enemy, -enemy->position.x, Random::Range(11.0f, 14.5f));
        co_await Seconds(Random::Range(8.7f, 11.2f));
    }
}

void UI_ArenaPopup::SetupFloors() {
    const LevelList& floors = ArenaDB::GetCurrentArena();
    const int count = static_cast<int>(floors.size());
    const auto nodes = Core::Duplicate(Child<UI_ArenaItem>("ArenaItemDummy"), count, true);
    Core::AlignArray(nodes, gap);
    for (int i = 0; i < count; ++i) {
        nodes[i]->GetNode().name = fmt::format("floor{}", i + 1);
        // The last floor of the list is the boss floor, whatever its record said before.
        nodes[i]->Init(floors[i], i, i == count - 1);
    }
    // The last node leaves the row that AlignArray laid out; its position is zeroed after the move
    // so that it sits exactly on FinalSpot.
    Node& last = nodes.back()->GetNode();
    last.SetParent(Child("FinalSpot"));
    last.position = {};

    const int reached = UserProfile::ArenaLevelProgress();
    // Lit only while the last floor is the current one, and dark again once it is won.
    Child("FinalSlotGlow")->SetActive(reached == count - 1);
    ScrollView& ladder = *Child<ScrollView>("ladder");
    ladder.ResetPosition();
    if (reached < 2) return;
    // Keeps the floor before the current one in view, up to a fixed end position. With 10 floors
    // and a gap of 58, progress 4 scrolls 58 * 3 = 174, and progress 6 or more scrolls 58 * 6 - 20
    // = 328.
    const int scrolled = reached >= count - 4 ? gap * (count - 4) - 20 : gap * (reached - 1);
    ladder.SetOffset(ladder.Clamped(ladder.Offset() - scrolled));
}

void UI_ArenaPopup::UpdateKeys() {
    // Due keys are credited before the count is read, so the label, the countdown's visibility and
    // the buttons agree.
    UserProfile::CheckForArenaKeys();
    const int keys = UserProfile::ArenaKeys();
    KeyCountLabels->SetText(fmt::format("[{}]{}[-][A3B0BD]/{}", keys < Floor().EnergyCost ? "FF0000" : "C0CEDD", keys,
                                        Tuning::ArenaKeysCap));
    NextKeyLabel->SetActive(keys != Tuning::ArenaKeysCap);
    UpdateButtons();
}

Sequence UI_ArenaPopup::NextKeyCountdown() {
    while (UserProfile::ArenaKeys() < Tuning::ArenaKeysCap) {
        // A timer below zero means that a key is due. UpdateKeys credits it first, and the timer
        // is then read afresh for the label.
        if (UserProfile::NextArenaKeyTimerSecs() < 0) UpdateKeys();
        NextKeyLabel->SetText(Core::TimerFromSeconds(UserProfile::NextArenaKeyTimerSecs()));
        co_await Seconds(1);
    }
    NextKeyLabel->SetActive(false);
}

Sequence UI_ArenaPopup::RunTimer() {
    // Read once, so the clock keeps counting to the same end even if the cooldown begins or ends
    // while the screen is open.
    const bool cooldown = UserProfile::IsArenaCoolingDown();
    const std::string shopCaption = LanguageManager::Get("arena_shop_timer");
    if (UserProfile::IsArenaEnding()) {
        TimerLabels->color = ColorList::Bad;
        TimerLabels->shadowColor = ColorList::GetIdleColor(Enums::TileType::Red);
    }
    while (true) {
        const int untilNextRun = UserProfile::ArenaCoolDownRemainingSecs();
        const int remaining = cooldown ? untilNextRun : UserProfile::ArenaRemainingSecs();
        TimerLabels->SetText(remaining < 0 ? "00:00:00" : Core::TimerFromSeconds(remaining));
        const std::string untilNext = Core::TimerFromSeconds(std::max(0, untilNextRun));
        TimerBonusLabels->SetText(untilNext);
        shopTimer->SetText(LanguageManager::Fill(shopCaption, {fmt::format("[FFFFFF]{}[-]", untilNext)}));
        // Checked after the labels are written, so the clock stops showing 00:00:00.
        if (remaining < 0) co_return;
        co_await Seconds(0.3f);
    }
}

void UI_ArenaPopup::UpdateButtons() {
    // Every state but Lobby gets the team button, the play button with its cost and the back
    // arrow.
    const bool lobby = State == ArenaState::Lobby;
    for (const Ref<Node>& part : {ShopButtonNode, EnterButtonLabels, BackButtonSpriteX}) part->SetActive(lobby);
    for (const Ref<Node>& part : {TeamButtonNode, PlayNode, BackButtonSpriteArrow}) part->SetActive(!lobby);

    const bool affordable = UserProfile::IsArenaAffordable();
    KeyCostButtonLabels->SetText(std::to_string(Floor().EnergyCost));
    KeyCostButtonLabels->color = affordable ? ColorList::ArenaKeyFontColor : Color::Red;
    KeyCostButtonLabels->shadowColor =
        affordable ? ColorList::ArenaKeyFontColorDarker : ColorList::GetIdleColor(Enums::TileType::Red);
}

void UI_ArenaPopup::EnterPressed() {
    // One handler serves two steps: from the lobby it leads to the floor's details, or first to
    // the choice of a team if the arena deck is empty; from the details it starts the battle.
    if (clicked || (State != ArenaState::Lobby && State != ArenaState::LevelInfo)) return;
    clicked = true;
    Particles->Stop();
    if (State == ArenaState::Lobby) {
        if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->UpdateDeckStats(false);
        Run(UserProfile::ArenaDeck().empty() ? ShowTeamSelection(true) : ShowFloorDetails(false));
    } else if (UserProfile::IsArenaAffordable()) {
        Run(LoadBattle());
    } else {
        // The prompt lifts the guard when it closes.
        PlaySfx(Enums::SoundClips::Error);
        UI_ConfirmationPopup::Instance->LaunchArenaKeyPopup();
    }
}

void UI_ArenaPopup::ShopTeamPressed() {
    // Only tested here; ShowShop and ShowTeamSelection set the guard themselves.
    if (clicked) return;
    if (State == ArenaState::Lobby)
        Run(ShowShop());
    else if (State == ArenaState::LevelInfo)
        Run(ShowTeamSelection(false));
}

void UI_ArenaPopup::BackPressed() {
    if (clicked) return;
    // The shop gets here through ShopReturnPressed when the screen was opened for the shop alone,
    // so going back means leaving.
    if (State == ArenaState::Lobby || State == ArenaState::Shop) return Quit();
    if (State != ArenaState::LevelInfo) return;

    FadeTo(Fader, 1, 0.1f);
    FadeTo(LevelDetailsFader, 0, 0.2f);
    UI_TeamPopup::Instance->OnTeam(false);
    Run(AnimateEntrance(false));
    // ToggleScreens sets this alpha to 1 outright; the fade brings the ladder in from 0 instead.
    Fade(ProgressFader, 0, 1, 0.2f);
}

void UI_ArenaPopup::ForceQuitScreen() {
    // Quit clears Instance, so a screen that is already closing is not closed twice.
    if (Instance != this) return;
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->OnTeam(false);
    Quit();
}

void UI_ArenaPopup::OnCharacterInfo(bool on) {
    if (!on) return;
    // Remembered so that OnArena restores the page only after a hero's details, not on every arena
    // event.
    heroinfo = true;
    FadeTo(Fader, 0, 0.2f);
    UI_TeamPopup::Instance->OnTeam(false);
    UI_HUD::Instance->ShowAllTops();
    // Ends 150 below the resting place that SlideButtonsIn uses: at a height of 1200, -750 against
    // -600.
    MoveY(ButtonNode, -Screen::Height() / 2 - 150, 0.35f).Ease(Ease::InExpo);
    UI_MainScreen::StateOrigin = Enums::ScreenState::Arena;
}

void UI_ArenaPopup::OnArena(bool on) {
    if (!on || !std::exchange(heroinfo, false)) return;
    UI_TeamPopup::Instance->OnTeam(true);
    UI_HUD::Instance->TurnOff();
    // The choice of a team has neither the main page nor its buttons.
    if (State == ArenaState::Team) return;
    FadeTo(Fader, 1, 0.2f);
    SlideButtonsIn();
}
