/*
 * Runs the screen on which one class's amulet is unlocked, levelled and raised in tier. Start
 * builds it from SelectedAmulet, and the helpers then read the amulet's current state through
 * Amulet(). An upgrade changes the data first and afterwards redraws the amulet, its price and its
 * materials. The clicked flag is the lock on input: the intro, an upgrade and leaving all set it,
 * and the first two release it when they end. The shop events bypass the lock and close the screen
 * at once.
 */
#include "heroes/collection/UI_AmuletPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "engine/ui/ScrollView.h"
#include "fx/FXManager.h"
#include "heroes/collection/BackButtonAnchor.h"
#include "heroes/collection/UI_Amulet.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/collection/UI_MiniHeroWidget.h"
#include "heroes/details/UI_LevelUp.h"
#include "heroes/items/UI_RecipeItemWidget.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_AmuletPopup);

namespace {

constexpr int kMaterialGap = 56;
constexpr int kHeroGap = 42;
constexpr int kHeroesInView = 6;

// Valid only once Start has set SelectedAmuletData.
AmuletData& Amulet() {
    return *UI_AmuletPopup::SelectedAmuletData;
}

// True when the levels of this tier are used up but a higher tier remains, so not for a fully
// upgraded amulet.
bool NextStepIsTier() {
    return Amulet().IsLeveledOut() && !Amulet().IsMaxedOut();
}

// Highest rune value first. The sort is stable, so equal heroes keep their table order, with the
// dark ones after the others.
HeroList HeroesOfClass(Enums::HeroClass heroClass) {
    HeroList heroes = HeroDB::GetAllData();
    if (UserProfile::IsDarkModeUnlocked()) std::ranges::copy(HeroDB::GetAllData_Dark(), std::back_inserter(heroes));
    std::erase_if(heroes, [heroClass](const HeroPtr& hero) { return hero->Class != heroClass; });
    std::ranges::stable_sort(heroes, std::greater{}, &HeroData::OrderByRuneValue);
    return heroes;
}

// Earlier tweens are brought to their end first, or a second strike would take a half-punched
// scale as its resting size.
void Strike(NodeArg target, float flashSeconds, float punch, float punchSeconds) {
    Tweens::Complete(target);
    Flash(target, ColorList::Bleach, flashSeconds);
    PunchScale(target, punch, punchSeconds);
}

} // namespace

void UI_AmuletPopup::Start() {
    Events::Instance->UI_On_Amulets.Subscribe(this, &UI_AmuletPopup::On_Amulets);
    Events::Instance->UI_On_Shop.Subscribe(this, &UI_AmuletPopup::OnShop);
    Events::Instance->UI_On_Chests.Subscribe(this, &UI_AmuletPopup::OnShop);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_AmuletPopup::OnDarkMode);
    SelectedAmuletData = AmuletDB::GetData(SelectedAmulet);
    RegisterButton(backButton, &UI_AmuletPopup::BackClicked);
    RegisterButton(upgradeButton, &UI_AmuletPopup::UpgradeClicked);

    const bool maxedOut = Amulet().IsMaxedOut();
    ShowTitle();
    ShowAmulet();
    // A fully upgraded amulet has no next step, so no material widgets are made and
    // IntroduceMaterials finds nothing to scale.
    if (!maxedOut) ShowNextStep();
    CreateHeroes();
    upgradeFader->SetAlpha(maxedOut ? 0 : 1);
    fullyUpgradedFader->SetAlpha(maxedOut ? 1 : 0);
    nextGradeFader->SetAlpha(NextStepIsTier() ? 1 : 0);
    if (NextStepIsTier()) SetupNextRune();
    // Called by hand for the side in force now, as the event only tells of later ones.
    OnDarkMode(StateManager::DarkMode);

    Run(AnimateIntro(0, 0.4f));
    Run(IntroduceMaterials(false));
    if (UserProfile::IsDarkModeUnlocked()) CheckForAmuletTutorial();
}

void UI_AmuletPopup::OnDisable() {
    if (UI_HUD::Instance) UI_HUD::Instance->ShowSecondaryCoinsHUD(false);
}

/// The player can change sides in the item finder, with this screen open underneath.
void UI_AmuletPopup::OnDarkMode(bool on) {
    for (const Ref<Sprite>& bg : bgs) bg->SetSprite(on ? "StoneBGframeDark" : "StoneBGframe");
    UI_HUD::Instance->ShowSecondaryCoinsHUD(!on);
}

void UI_AmuletPopup::ShowTitle() {
    runeLabels->SetText(LanguageManager::Get("amulet_of_" + ToString(SelectedAmulet)));
}

void UI_AmuletPopup::ShowAmulet() {
    const bool locked = Amulet().IsLocked();
    amuletIcon->SetSprite(UI_Amulet::StoneSprite(Amulet().Class));
    tierSprite->SetSprite(UI_Amulet::TierSprite(Amulet().TierValue()));
    for (const Ref<Sprite>& part : {amuletIcon, tierSprite}) {
        Tweens::Complete(part);
        part->color = locked ? Color::Grey : Color::White;
    }
    levelLabels->SetText(Amulet().LevelFormatted());
    levelLabels->SetActive(!locked);
    countLock->SetActive(locked);
}

// Gold is asked only for a level within a tier. A locked amulet shows the unlock text and one out
// of levels the evolve text, both in place of the price.
void UI_AmuletPopup::ShowNextStep() {
    const bool costsGold = Amulet().IsUnlocked() && !Amulet().IsLeveledOut();
    upgradeNode->SetActive(costsGold);
    unlockupgradeLabels->SetActive(!costsGold);
    unlockupgradeLabels->SetKey(Amulet().IsLocked() ? "btn_unlock" : "btn_evolve");
    UpdateUpgradePrice();
    SetupMaterials();
}

void UI_AmuletPopup::SetupNextRune() {
    nextAmulet->SetSprite(UI_Amulet::StoneSprite(Amulet().Class));
    nextBackground->SetSprite(UI_Amulet::TierSprite(Amulet().TierValue() + 1));
}

void UI_AmuletPopup::UpdateUpgradePrice() {
    const int price = Amulet().UpgradeCost();
    costLabels->SetText(Core::GroupThousands(price));
    // A balance equal to the price isn't red, which agrees with the test in UpgradeClicked.
    costLabels->color = UserProfile::DarkGold() < price ? Color::Red : upgradeLabelColor;
}

void UI_AmuletPopup::SetupMaterials() {
    // Clearing the map alone would leave the old widgets on the screen next to the new ones.
    for (const auto& [material, widget] : materialWidgets) widget->Destroy();
    materialWidgets.clear();

    const DropCounts needs = Amulet().AmuletRequirements();
    // Centres the row on 0: three materials stand at -56, 0 and 56, two at -28 and 28. The signed
    // size matters, since an unsigned one would wrap below zero.
    float x = (1 - std::ssize(needs)) * kMaterialGap / 2.0f;
    for (const auto& [material, need] : needs) {
        const Ref<Node> item = MaterialsItem->Clone();
        item->name = "material";
        item->position.x = std::exchange(x, x + kMaterialGap);
        item->SetActive(true);
        // Stays invisible until IntroduceMaterials scales it up, so that must run after each call
        // of this method.
        item->SetScale(0);
        materialWidgets[material] = item->Require<UI_RecipeItemWidget>();
        materialWidgets[material]->UpdateRecipeItem(material, UserProfile::GetRecipeItem(material), need);
    }
}

// The widgets pop up 0.04 seconds apart. The wait at the start lets the screen's intro go first,
// and an upgrade skips it.
Sequence UI_AmuletPopup::IntroduceMaterials(bool instant) {
    if (!instant) co_await Seconds(0.45f);
    float delay = 0;
    for (const auto& [material, widget] : materialWidgets)
        ScaleTo(widget, 1, 0.2f).Ease(Ease::OutBack).Delay(std::exchange(delay, delay + 0.04f));
}

void UI_AmuletPopup::CreateHeroes() {
    const HeroList heroes = HeroesOfClass(SelectedAmulet);
    miniHeroes = Core::Duplicate(miniHero->Require<UI_MiniHeroWidget>(), std::ssize(heroes), true);
    Core::AlignArray(miniHeroes, kHeroGap);
    for (int i = 0; i < std::ssize(heroes); ++i) miniHeroes[i]->Init(heroes[i], i / 20.0f + 0.05f);
    // Six heroes fit and stay fixed; a seventh makes the row scroll.
    heroesView->Require<ScrollView>()->scrollable = std::ssize(heroes) > kHeroesInView;
}

void UI_AmuletPopup::CheckForAmuletTutorial() {
    if (TutorialManager::IsTutorialized(Enums::TutorialMoment::Amulets)) return;
    TutorialManager::Play(Enums::TutorialMoment::Amulets);
}

// Input stays locked for half a second after the delay, so a tap can't start an upgrade or leave
// while the screen is coming in.
Sequence UI_AmuletPopup::AnimateIntro(float delay, float intensity) {
    clicked = true;
    screenFader->SetAlpha(0);
    buttonAnchor->position = BackButtonAnchor::Hidden();
    co_await Seconds(delay);

    Strike(amuletIcon, 0.4f, 0.3f, 0.3f);
    Strike(tierSprite, 0.8f, 0.2f, 0.5f);
    MoveTo(buttonAnchor, BackButtonAnchor::Shown(), 0.6f).Ease(Ease::InOutQuart);
    PunchScale(screenFader, 0.12f, 0.3f);
    FadeTo(screenFader, 1, 0.2f);
    Fade(border, 1, 0, 0.8f);
    Flash(runeLabels, 2, 0.5f);
    PunchScale(runeLabels, intensity, intensity);
    co_await Seconds(0.5f);
    clicked = false;
}

// Readiness is checked before gold, so nobody is offered a coin conversion for an upgrade that
// can't be made yet. After a conversion the same checks run again from the top.
void UI_AmuletPopup::UpgradeClicked() {
    if (UI_LevelUp::IsOn || clicked) return;
    if (!Amulet().IsReadyToUpgrade()) return RefuseUpgrade();

    const int price = Amulet().UpgradeCost();
    if (UserProfile::DarkGold() >= price) {
        Run(_UpgradeAmulet());
        return;
    }
    UI_ConfirmationPopup::Instance->LaunchConvertCoins(
        [] {
            // The prompt can outlast this screen, so the callback looks the instance up and does
            // not hold on to it.
            if (Instance) Instance->UpgradeClicked();
        },
        price, true);
}

void UI_AmuletPopup::RefuseUpgrade() {
    const DropCounts needs = Amulet().AmuletRequirements();
    PlaySfx(SoundClips::Error);
    // Only the materials that fall short are marked: 3 held of 5 needed is denied, 5 of 5 is not.
    for (const auto& [material, widget] : materialWidgets)
        if (UserProfile::GetRecipeItem(material) < needs.Get(material)) widget->ShowDeny();
    UI_ConfirmationPopup::Instance->LaunchOutOfMaterials(needs);
}

Sequence UI_AmuletPopup::_UpgradeAmulet() {
    clicked = true;
    // Done before any wait, so leaving in mid-animation can't lose the upgrade, and everything
    // below reads the new state.
    Amulet().Upgrade();
    if (UI_HeroesPopup::Instance) UI_HeroesPopup::Instance->UpdateAmulets();
    ShowAmulet();
    CelebrateUpgrade();
    FadeTo(upgradeFader, 0, 0.2f);
    FadeTo(nextGradeFader, 0, 0.2f);
    co_await Seconds(0.2f);
    Fade(boostGlow, 1, 0, 1);
    co_await Seconds(0.5f);

    if (Amulet().IsMaxedOut()) {
        FadeTo(fullyUpgradedFader, 1, 0.3f);
    } else {
        // The panel has faded out by now, so the change of price and materials isn't seen.
        ShowNextStep();
        Run(IntroduceMaterials(true));
        FadeTo(upgradeFader, 1, 0.3f);
        co_await Seconds(0.2f);
        if (NextStepIsTier()) {
            SetupNextRune();
            FadeTo(nextGradeFader, 1, 0.3f);
        }
    }
    co_await Seconds(0.2f);
    clicked = false;
}

void UI_AmuletPopup::CelebrateUpgrade() {
    PlaySfx(SoundClips::HeroShimmer);
    Strike(amuletIcon, 0.5f, 0.4f, 0.7f);
    Strike(tierSprite, 1, 0.2f, 0.7f);
    for (const auto effect : {Enums::AnimatedFXtype::Sparkles, Enums::AnimatedFXtype::BigPoof})
        FXManager::Instance->ShowAnimatedFX(effect, amuletIcon->WorldPosition());
    // Each hero is passed a value 0.05 above the one before: 0.3, 0.35, 0.4 and so on.
    for (int i = 0; i < std::ssize(miniHeroes); ++i) miniHeroes[i]->UpgradeMiniHero(i / 20.0f + 0.3f);
}

// Plays the intro again when the screen is called up while open, unless an animation or an exit
// holds the lock.
void UI_AmuletPopup::On_Amulets(bool on, Enums::HeroClass) {
    if (on && !clicked) Run(AnimateIntro(0, 0.4f));
}

/// Also from under the item finder or in the middle of an animation, or this screen would be left covering the shop.
void UI_AmuletPopup::OnShop(bool on) {
    if (on) CallItQuits();
}

void UI_AmuletPopup::BackClicked() {
    if (std::exchange(clicked, true)) return;
    // OriginState must be read before CallItQuits, which clears it.
    if (UI_Amulet::OriginState == ScreenState::HeroDetails)
        StateManager::GoTo(ScreenState::HeroDetails);
    else
        StateManager::GoTo(UI_HeroesPopup::Instance ? ScreenState::Heroes : ScreenState::MainLobby);
    CallItQuits();
}

void UI_AmuletPopup::CallItQuits() {
    // A sequence left running could set clicked back to false and let taps through on a closing
    // screen.
    StopAllSequences();
    clicked = true;
    SelectedAmulet = Enums::HeroClass::None;
    UI_Amulet::OriginState = ScreenState::None;
    QuitPopup(true);
}
