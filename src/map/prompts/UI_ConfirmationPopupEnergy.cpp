// The energy offer: a large potion for gems, or a small one for watching an advert.

#include "app/GeneralManager.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/LevelDB.h"
#include "map/prompts/PromptKit.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/StoreManager.h"

using namespace prompts;

namespace {

struct Potion {
    int energy;
    int price;
};

// Both the offer on screen and the click that pays for it call this, so the price shown and the
// price charged follow one rule. The small tier applies strictly below the required level: with a
// requirement of 10, level 9 gets Big and level 10 already gets Bigger.
Potion PremiumPotion() {
    if (UserProfile::XPLevel() < Tuning::EnergyDoublePackageXpRequirement)
        return {Tuning::EnergyPremiumPackageBig, Tuning::EnergyPriceBig};
    return {Tuning::EnergyPremiumPackageBigger, Tuning::EnergyPriceBigger};
}

/// Enough for the chosen level, if there is one.
int FreeEnergy() {
    const LevelPtr level = LevelDB::GetCurrentSubLevel();
    // With a small package of 5, a level that costs 8 raises the gift to 8, so one advert is
    // enough to play it. A cheaper level, or none, leaves it at 5.
    return std::max(Tuning::EnergyPremiumPackageSmall, level ? level->EnergyCost : 0);
}

void ShowPress(const Ref<Node>& button, float punch, float flashSeconds) {
    // Any transform tween still running is finished first, so quick repeated presses each punch
    // from the resting scale instead of from a half-scaled button.
    Tweens::Complete(button, Channel::Transform);
    PunchScale(button, punch, 0.2f);
    Flash(button->Child("face"), 3, flashSeconds);
}

} // namespace

void UI_ConfirmationPopup::LaunchOutOfEnergy(Callback) {
    const Potion premium = PremiumPotion();
    // Worked out once and captured by the free button, so the advert pays exactly the amount the
    // popup promised.
    const int free = FreeEnergy();
    Open(ScreenType::OutOfEnergy, BackKey::Closes)
        .Title(Text("stam_pop_title"), {kEnergy.color, ColorList::GetIdleColor(TileType::Red)})
        .Fairy()
        .Message(Text("stam_pop_desc"))
        .EnergyOptions(kGems.Price(premium.price), premium.energy, free, GeneralManager::IsAdAvailable());
    PlaySfx(SoundClips::Error);
    StoreManager::PauseRain(true);
    RegisterButton(view->premiumEnergyButton, &UI_ConfirmationPopup::EnergyClickedPremium, false);
    RegisterButton(
        view->freeEnergyButton, this, [this, free] { EnergyClickedFree(free); }, false);
    actions.back = [this] { CloseButtonClicked(); };
    // The top bar's counter slides the right-hand column out before it asks.
    actions.close = [] { UI_HUD::Instance->SwitchRightAnchor(true); };
}

void UI_ConfirmationPopup::CloseButtonClicked() {
    // LaunchAds holds this flag for the length of the advert, so closing, buying and asking for a
    // second advert are all ignored until it is over.
    if (clicked) return;
    ShowPress(view->quitEnergyButton, 0.5f, 0.4f);
    CallItQuits();
}

void UI_ConfirmationPopup::EnergyClickedPremium() {
    if (clicked) return;
    ShowPress(view->premiumEnergyButton, 0.1f, 0.3f);
    const Potion potion = PremiumPotion();
    // A refused payment ends the click here, before points, analytics or energy. The energy itself
    // is added further down by CollectEnergy.
    if (!PayGems(potion.price, {{Enums::ItemType::Energy, potion.energy}})) return;
    Gorvenne_PointConifg::Report(Point::Gorvenne_BuyEnergy);
    AnalyticsManager::ReportEnergyPurchased(GeneralManager::IsAdAvailable() ? 1 : 2, potion.price);
    CollectEnergy(potion.energy);
    CallItQuits();
}

void UI_ConfirmationPopup::EnergyClickedFree(int amount) {
    if (clicked) return;
    ShowPress(view->freeEnergyButton, 0.1f, 0.3f);
    // The handle is kept because the purchase code asks advert.IsRunning() before it closes the
    // popup or shows a result. Without an advert there is only the error sound, and the offer
    // stays open.
    if (GeneralManager::IsAdAvailable())
        advert = Run(LaunchAds(amount));
    else
        PlaySfx(SoundClips::Error, true);
}

Sequence UI_ConfirmationPopup::LaunchAds(int energyPrize) {
    clicked = true;
    ConfirmationState = ScreenType::None;
    GeneralManager::PlayAd();
    // The flag is polled only after a pause. Read while it was still false, it would end the wait
    // at once, and AdSuccessful would be judged before the advert had played.
    co_await Seconds(1);
    co_await NextFrame();
    co_await While([] { return GeneralManager::WaitForAds; });
    co_await Seconds(0.2f);

    if (GeneralManager::AdSuccessful) {
        Gorvenne_PointConifg::Report(Point::Gorvenne_VideoEnergy);
        AnalyticsManager::ReportEnergyPurchased(1, 0);
        CollectEnergy(energyPrize);
    } else {
        UI_HUD::Instance->ShowTopMessage(Text("error_message"), true);
    }
    clicked = false;
    CallItQuits();
}

void UI_ConfirmationPopup::CollectEnergy(int amount) {
    // The balance is credited before the sounds and the flight, so the energy does not depend on
    // the animation finishing.
    kEnergy.Add(amount);
    PlaySfx(SoundClips::SelectPotion);
    PlaySfx(SoundClips::Collect);
    kEnergy.Fly(amount);
}
