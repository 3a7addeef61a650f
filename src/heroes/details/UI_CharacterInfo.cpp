/*
 * Runs the hero details screen: it reacts to game events, checks whether the player can pay, and
 * hands over to the popup that does the upgrade. OnCharacterInfo takes in the hero and starts the
 * intro; clicks then pass through MayAct before anything is spent. The static Data and
 * MultiCounter hold the current choice, and multiPrices must be rebuilt by SetupArrows whenever
 * the hero, its level or its tokens change through an upgrade. OnHeroUpgrade closes the loop: it
 * pays the experience, resets the choice and redraws.
 */
#include "heroes/details/UI_CharacterInfo.h"

#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "events/Gorvenne_PointConifg.h"
#include "fx/CountSteps.h"
#include "fx/FXManager.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/HeroDeals.h"
#include "heroes/details/UI_EvolutionPopup.h"
#include "heroes/details/UI_HeroUnlockPopup.h"
#include "heroes/details/UI_LevelUp.h"
#include "heroes/details/UI_TokenInfoTab.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "sdk/services/GameServicesManager.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_CharacterInfo);

void UI_CharacterInfo::Wake() {
    Instance = this;
    // The item finder can lead here without a hero: a choice left from the last lobby would have no prices.
    MultiCounter = 1;
}

void UI_CharacterInfo::Start() {
    RegisterButton(Child("backButton"), &UI_CharacterInfo::CloseWindow);
    RegisterButton(LevelUpButton, &UI_CharacterInfo::LevelUpClicked);
    RegisterButton(EvolveButton, &UI_CharacterInfo::OnEvolveButtonClicked);
    RegisterButton(ArrowUpButton, &UI_CharacterInfo::ArrowUpClicked, false);
    RegisterButton(ArrowDownButton, &UI_CharacterInfo::ArrowDownClicked, false);
    RegisterButton(SkillSwitchButton, &UI_CharacterInfo::ToggleSkillClicked, false);
    RegisterButton(SellButton, &UI_CharacterInfo::SellTokens);
    RegisterButton(InfoButton, &UI_CharacterInfo::ShowTokenInfo);

    Events& events = *Events::Instance;
    events.UI_On_HeroDetails.Subscribe(this, &UI_CharacterInfo::OnCharacterInfo);
    events.UI_On_Hero_LevelUp.Subscribe(this, &UI_CharacterInfo::OnHeroUpgrade);
    events.UI_On_ItemPopup.Subscribe(this, &UI_CharacterInfo::OnItemPopup);
    events.UI_On_Chests.Subscribe(this, &UI_CharacterInfo::CallItQuits);
    // An amulet can be upgraded before any hero has been shown, and UpdateStats reads Data without
    // a check of its own.
    AmuletDB::Upgraded.Subscribe(this, [this] {
        if (Data) UpdateStats();
    });
}

// Coming and going

void UI_CharacterInfo::OnCharacterInfo(bool on, HeroPtr data) {
    // An intro that is still waiting for its first frames would otherwise fade the panel back in
    // after the screen was told to close.
    intro.Stop();
    if (!on) {
        FadePanel(0, 0.3f);
        // The slide in may still be running and would pull against the slide out.
        Tweens::Kill(buttonsNode);
        MoveY(buttonsNode, btsPosYoff, 0.15f).Ease(Ease::InQuart);
        return;
    }
    // Without a hero the previous one stays on show, together with its count and its price list.
    if (data) {
        Data = std::move(data);
        SelectedHero = Data->Index;
        SetupArrows();
    }
    UpdateStats();
    intro = Run(AnimateIntro());
}

void UI_CharacterInfo::OnItemPopup(bool on, Enums::LevelDrop) {
    if (!on || Fader->Alpha() <= 0.01f) return;
    FadePanel(0, 0.4f).Ease(Ease::InQuint);
    PlaySfx(SoundClips::ClickSmall);
}

void UI_CharacterInfo::CallItQuits(bool on) {
    if (!on) return;
    PlaySfx(SoundClips::SlideSoftReverse);
    FadePanel(0, 0.2f);
}

// A collection or arena popup that still exists decides where to go back to, the collection first.
// Only when there is neither does the screen from which the player came count.
void UI_CharacterInfo::CloseWindow() {
    using enum ScreenState;
    if (!MayAct()) return;
    if (UI_HeroesPopup::Instance) return StateManager::GoTo(Heroes);
    if (UI_ArenaPopup::Instance) return StateManager::GoTo(Arena);

    switch (UI_MainScreen::StateOrigin) {
    case Zone:
    case Stall:
    case ItemDetails:
        // The item finder may have changed sides since. The level that was chosen may be locked on the other.
        if (UI_DarkModeButton::Instance) UI_DarkModeButton::Instance->ForceDarkModeChange(Data->IsDark);
        // A change of sides takes the map to that side's last stage, which may not have a level of that number.
        if (!LevelDB::GetCurrentSubLevel()) return StateManager::GoTo(MainLobby);
        return StateManager::GoTo(LevelDetails);
    case Team:
    case Heroes: return StateManager::GoTo(UI_MainScreen::StateOrigin);
    case Arena: StateManager::GoTo(MainLobby); return UI_TeamPopup::Instance->ForceTeamBlackout(true);
    default: return StateManager::GoTo(MainLobby);
    }
}

/// Not while fading away, nor from under one of its own popups.
bool UI_CharacterInfo::MayAct() const {
    return StateManager::ScreenState == ScreenState::HeroDetails && !EvolveOn && !UI_LevelUp::IsOn && !unlocking;
}

// Levels

void UI_CharacterInfo::SetupArrows() {
    // The old count may lie beyond the end of the new list, so both are always replaced together.
    MultiCounter = 1;
    multiPrices = HeroDeals::MultiPrices(*Data, UserProfile::GetTokens(Data->Index));
}

void UI_CharacterInfo::OnArrowClicked(const Ref<Node>& arrow, int step) {
    // The count stays between 1 and the length of the list. With three prices it can be 1, 2 or 3.
    // With an empty list both arrows are refused, since 2 exceeds a length of 0 and 0 is below 1.
    if (!MayAct() || MultiCounter + step < 1 || MultiCounter + step > std::ssize(multiPrices)) return;
    MultiCounter += step;
    // Finish the animations of the last click first, so that quick clicks do not start a new punch
    // from a half-scaled node.
    for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{arrow, LevelUpCostLabels, LevelUpEvolveLabels})
        Tweens::Complete(node);

    ShowChoice();
    TokenWidget->UpdateTokenRequirements(*Data, MultiCounter);
    PunchScale(LevelUpCostLabels, 0.25f, 0.15f);
    PunchScale(LevelUpEvolveLabels, 0.1f, 0.25f);
    Flash(LevelUpEvolveLabels, Color::White, 0.35f);
    Flash(arrow->Child("face"), Color::White * 2, 0.15f);
    PunchScale(arrow, 0.25f, 0.15f);
    PlaySfx(SoundClips::Click);
}

// The entries are running totals, so no summing is needed: for 100, 220, 360 and a count of 2 the
// price is 220. An empty list falls back to the cost of a single level.
int UI_CharacterInfo::Price() const {
    return multiPrices.empty() ? Data->CoinCost() : multiPrices.at(MultiCounter - 1);
}

void UI_CharacterInfo::LevelUpClicked() {
    if (!MayAct()) return;
    // Pieces are checked before coins, and for a locked hero they are the only thing checked here.
    // SetupArrows leaves a locked hero with a count of 1, so the product is then just one token
    // cost.
    if (HeroDeals::Pieces(*Data) < MultiCounter * Data->TokenCost()) {
        UI_ConfirmationPopup::Instance->LaunchOutOfTokens(Data->Index, Data->IsUnlocked());
        return PlaySfx(SoundClips::Error);
    }
    if (Data->IsLocked()) return UnlockHero();
    // The purchase comes back through LevelUpConfirmed, which calls this method again, so that
    // every check is repeated with the new balance.
    if (HeroDeals::Purse(*Data) < Price())
        return UI_ConfirmationPopup::Instance->LaunchConvertCoins([] { Instance->LevelUpConfirmed(); }, Price(),
                                                                  Data->IsDark);

    using enum Gorvenne_PointConifg::PointConifgEnum;
    // Reading the flag also clears it, so one purchase of coins marks one report as a completion.
    Gorvenne_PointConifg::Report(std::exchange(compliteHeroUp, false) ? Gorvenne_HeroUpgradeCompletion
                                                                      : Gorvenne_HeroUpgrade);
    PlaySfx(SoundClips::HeroLevelButton);
    LoadPopup<Enums::Popups::LevelUpPopup>();
}

void UI_CharacterInfo::LevelUpConfirmed() {
    // Set before the second pass through LevelUpClicked, which picks the report by it.
    compliteHeroUp = true;
    UI_ConfirmationPopup::Instance->CallItQuits();
    LevelUpClicked();
}

// Unlocking

void UI_CharacterInfo::UnlockHero() {
    // Both numbers are taken before the profile changes. The slot is the number of heroes there
    // were without this one, and the surplus is what remains of the figurines after the cost: 14
    // owned at a cost of 10 leave 4.
    const int slot = Data->IsDark ? HeroDB::GetHeroesUnlockedCount(true) : static_cast<int>(UserProfile::Deck().size());
    const int surplus = UserProfile::GetFigurines(Data->Index) - Data->FigCost();
    // Stays set until OnHeroUpgrade takes it. Until then it blocks further clicks through MayAct,
    // and it is what makes the reward that of an unlock.
    unlocking = true;
    UserProfile::UpgradeHeroStars(Data->Index);
    if (GameServicesManager::Instance) GameServicesManager::Instance->CheckForTeamAchievements();
    // The multiplication is done in 64 bits and then clamped, so a large surplus cannot wrap round
    // to a negative number of tokens.
    UserProfile::ConsumeFigurinesAndAddTokens(
        Data->Index, SaturateToInt(std::int64_t{surplus} * Tuning::RepeatedFigurineTokenConversion));

    UI_HeroUnlockPopup::Data = Data;
    UI_HeroUnlockPopup::FigurinesLeft = surplus;
    LoadPopup<Enums::Popups::HeroUnlockPopup>();
    PlaySfx(SoundClips::HeroLevelButton);
    UI_MainScreen::Instance->CheckForTeamNotification();
    UI_MainScreen::Instance->CheckForChestKeys();
    JoinTeam(slot);
}

void UI_CharacterInfo::JoinTeam(int slot) {
    constexpr int kDeckSize = 5;
    const Ref<UI_TeamPopup> team = UI_TeamPopup::Instance;
    // Slots count from 0, so 0 to 4 put the hero straight into the deck. From 5 on the deck is
    // full: the hero goes to the team screen's top deck, and a flag for its side is stored even if
    // that screen does not exist.
    if (slot >= kDeckSize) {
        if (team) team->AddHeroToTopDeck(Data->Index);
        BoolPrefs::SetBool(Data->IsDark ? "newteam_dark" : "newteam", true);
    } else if (team) {
        team->AddToDeck(slot, Data->Index);
        Data->IsDark ? team->UpdateWhisps() : team->DisableDeckLock(slot);
    }
}

// Evolving

void UI_CharacterInfo::OnEvolveButtonClicked() {
    if (!MayAct() || UI_EvolutionPopup::Instance) return;
    AnimateButtonSimpleClick(EvolveButton, 1);
    // The popup reads its hero in Start and destroys itself if there is none, so this has to come
    // before the load.
    UI_EvolutionPopup::Data = Data;
    LoadPopup<Enums::Popups::EvolutionPopup>();
    FadePanel(0, 0.1f).Ease(Ease::InQuad);
    Run(WaitForReturn());
}

// Keeps MayAct closed for as long as the evolution popup exists, then brings the panel back that
// was faded out on the click.
Sequence UI_CharacterInfo::WaitForReturn() {
    EvolveOn = true;
    co_await While([] { return static_cast<bool>(UI_EvolutionPopup::Instance); });
    EvolveOn = false;
    // If the player has moved on to another screen meanwhile, the panel must stay faded out.
    if (StateManager::ScreenState != ScreenState::HeroDetails) co_return;

    FadePanel(1, 0.2f);
    Fade(BGborder, 1, 0, 0.7f);
    Tweens::Complete(ContentScaler);
    PunchScale(ContentScaler, 0.07f, 0.4f);
}

// Rewards

void UI_CharacterInfo::OnHeroUpgrade(HeroPtr hero) {
    using enum HeroDeals::Upgrade;
    if (!hero) return;
    // The unlocking flag is consumed here and wins over UI_LevelUp::Evolve; with neither set, the
    // upgrade counts as plain levels.
    const HeroDeals::Upgrade upgrade = std::exchange(unlocking, false) ? Unlock
                                       : UI_LevelUp::Evolve            ? Evolution
                                                                       : Levels;
    // Must come before SetupArrows, which puts the count back to 1. Buying three levels at once
    // would otherwise earn the experience of one.
    Run(OnHeroUpgradeCoroutine(HeroDeals::Experience(*hero, upgrade, MultiCounter)));

    SetupArrows();
    UpdateStats();
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->UpdateHeroNotifications();
    UI_MainScreen::Instance->CheckForTeamNotification();
    PlaySfx(SoundClips::Collect);
}

Sequence UI_CharacterInfo::OnHeroUpgradeCoroutine(int xp) {
    // The experience is stored before the first wait, so the sequence after it is only show. The
    // sum is clamped at the integer limit.
    UserProfile::SetXP(SaturatingSum(UserProfile::XP(), xp));
    co_await Seconds(0.2f);
    Flash(figure.sprite, ColorList::Bleach, 0.6f).Ease(Ease::InQuad);
    co_await Seconds(0.1f);

    HeroLooks::ShowEffect(Enums::AnimatedFXtype::SparklesTall, figure.sprite, {0, 40});
    // When the new total raises the player's level, a frame passes before the target is chosen, so
    // that the experience can fly to the level-up popup if it is there by then, and to the HUD
    // otherwise.
    if (UserProfile::IsLevelingUp()) co_await NextFrame();
    const Vec2 target = UI_XpLevelUpPopup::Instance ? UI_XpLevelUpPopup::XpTargetPos : UI_HUD::Instance->GetXpPos();
    FXManager::Instance->ShowFlyingItemFX(VectorX::AddOffsetY(figure.sprite->WorldPosition(), 30), target, xp,
                                          Enums::ItemType::XP);
}

void UI_CharacterInfo::SellTokens() {
    if (MayAct()) UI_ConfirmationPopup::Instance->LaunchSellTokens([] { Instance->SellExtraTokens(); }, Data);
}

void UI_CharacterInfo::SellExtraTokens() {
    // The sale is priced when the player confirms, from the tokens owned at that moment. If the
    // profile refuses it, nothing flies and nothing is redrawn.
    const HeroDeals::Sale sale = HeroDeals::TokenSale(*Data, UserProfile::GetTokens(Data->Index));
    if (!UserProfile::SellTokens(Data->Index, sale.gold, sale.xp)) return UI_HUD::TellGoodsRefused();

    FXManager& fx = *FXManager::Instance;
    fx.ShowFlyingItemFX(Screen::ToWorld({100, 0}), UI_HUD::Instance->GetGoldPos(), sale.gold, Enums::ItemType::Gold);
    fx.ShowFlyingItemFX(Screen::ToWorld({-100, 0}), UI_HUD::Instance->GetXpPos(), sale.xp, Enums::ItemType::XP);
    UpdateStats();
}

void UI_CharacterInfo::ShowTokenInfo() {
    Child<UI_TokenInfoTab>("TokenInfoTab")->ShowInfo(*Data);
}

Sequence UI_CharacterInfo::_Tut_PrimmGiveaway() {
    constexpr int kPrimm = 3;
    const int owned = UserProfile::GetFigurines(kPrimm);
    const int needed = Tuning::GetHeroUnlockFigurineRequirement(0, kPrimm);
    FXManager::CurrentColor = ColorList::GetFontColor(Data->TileType);

    // A beat for each figurine given, up to a handful.
    const CountSteps steps(needed - owned, 10);
    for (int i = 0; i < steps.Count(); ++i) {
        if (i > 0) co_await Seconds(0.3f);
        // The pitch climbs by a tenth with each beat: 0.9, 1.0, 1.1.
        SoundManager::Instance->PlayPitchedSfx(SoundClips::Combo, 0.9f + i / 10.0f);
        Flash(TokenWidget->tokenSprite, 3, 0.3f);
        Tweens::Complete(TokenWidget);
        PunchScale(TokenWidget, 0.5f, 0.5f);
        TokenWidget->AnimatePrimUnlock(owned + steps.At(i + 1), needed);
        if (i % 2 == 0)
            HeroLooks::ShowEffect(Enums::AnimatedFXtype::SparklesColored, TokenWidget->tokenSprite, {50, 0});
    }
    TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::UnlockPrimm);
    // A player who already has enough gets nothing added, and a negative amount never reaches the
    // profile.
    if (needed > owned) UserProfile::AddFigurines(kPrimm, needed - owned, true);
    EvolutionHighlight->SetActive(true);
    Tutorial::WaitTrigger = true;
}
