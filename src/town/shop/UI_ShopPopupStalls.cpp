// The shop's four stalls: the market, gold, gems and bundles.

#include "app/lobby/UI_MainScreen.h"
#include "battle/fight/CinematicManager.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "town/TownCalls.h"
#include "town/shop/GemSale.h"
#include "town/shop/ShopPackCard.h"
#include "town/shop/ShopPanel.h"
#include "town/shop/UI_BundleWidget.h"
#include "town/shop/UI_MarketItem.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

using Enums::ItemType;

namespace {

/// What each pack saves against the smallest, in percent.
constexpr std::array kCoinPackageSavings{0, 25, 35};
// Indexed by pack number, not by a card's place in the row.
constexpr std::array kGemPackageSavings{0, 0, 15, 20, 25, 30};
// Reads as true until it is first stored, so the bundle page is put forward once.
constexpr std::string_view kNewBundleKey = "bundle_notify";

// Both the price on a card and the test of whether the player can afford it come from here, so the
// two cannot differ.
Tuning::IntList CoinPrices(bool isDark) {
    return isDark ? Tuning::DarkShopCoinPackagesPrices() : Tuning::ShopCoinPackagesPrices();
}

// Due only once the market is open, while no other tutorial is running, and until the lesson has
// been recorded as played.
bool IsMarketLessonDue() {
    return TutorialManager::IsTutorialAvailable && !TutorialManager::IsTutorialOn() && Tuning::IsMarketUnlocked() &&
           !TutorialManager::IsTutorialized(Enums::TutorialMoment::MarketUnlock);
}

/// The first pack of each three is reduced only in a half-price sale.
bool IsReduced(int position) {
    // Positions 0 and 3 are reduced only when the sale is 50 percent; positions 1, 2, 4 and 5 are
    // reduced in any sale.
    return position % 3 != 0 || Tuning::SaleAmount == 50;
}

// Takes a pack number. In battle the request goes through the CinematicManager if there is one,
// and elsewhere through the confirmation popup. With neither, nothing is bought and a warning is
// logged.
void AttemptGemsPurchase(int pack) {
    if (UI_ShopPopup::isBattleShop() && CinematicManager::Instance)
        CinematicManager::Instance->AttemptGemsPurchase(pack);
    else if (UI_ConfirmationPopup::Instance)
        UI_ConfirmationPopup::Instance->AttemptGemsPurchase(pack);
    else
        Core::LogWarning("PURCHASE ERROR - STORE NOT FOUND");
}

/// The battle shop names the saving of every pack that has one; the shop screen none during a sale.
int GemSaving(int pack, bool onSale) {
    // The conditional covers the whole && test. Pack 3 therefore shows 20 on the shop screen
    // without a sale, 0 there during one, and 20 in battle either way.
    return !UI_ShopPopup::isBattleShop() && onSale ? 0 : kGemPackageSavings.at(pack);
}

} // namespace

void UI_ShopPopup::SetupShopScreen() {
    // Chosen before the stalls are filled, as it may also start the market lesson.
    ChooseShopPage();
    if (UI_MainScreen::ShowPromoTimer) Run(GemSale::Countdown(Child<Label>("promoTimer")));
    for (const Ref<Node>& banner : Children("saleBanner")) banner->SetActive(UI_MainScreen::PromoIsOn);
    SetupCoinCards(false);
    // Until dark mode is unlocked, its cards are neither filled nor given a button here.
    if (UserProfile::IsDarkModeUnlocked()) SetupCoinCards(true);
    SetupGemCards(UI_MainScreen::PromoIsOn);
    SetupBundles();
    Tuning::IsMarketUnlocked() ? SetupMarket() : ShowMarketLocked();
    UpdateShopPriceColors();
}

void UI_ShopPopup::SetupBattleShop() {
    // PageIndex() follows this page, and the loop below then hides every other one.
    ShopPage = ShopPages::BuyGems;
    SetupGemCards(false);
    for (const Ref<ShopPanel>& page : pages) page->SetActive(page == pages[PageIndex()]);
    tray->SetActive(false);
}

void UI_ShopPopup::ChooseShopPage() {
    // The order is a priority: a new bundle comes before the market lesson, which then waits for a
    // later opening, and the page used last comes after both. The level test is strict, so a
    // player exactly at the filter level does not qualify.
    if (UserProfile::XPLevel() > Tuning::BundleNotiXpFilter && BoolPrefs::GetBool(kNewBundleKey, true)) {
        ShopPage = ShopPages::BuyBundles;
        BoolPrefs::SetBool(kNewBundleKey, false);
        UI_MainScreen::Instance->ToggleShopNotification(false);
    } else if (IsMarketLessonDue()) {
        ShopPage = ShopPages::Market;
        LaunchMarketTutorial();
    } else if (ShopPage == ShopPages::None) {
        ShopPage = Tuning::IsMarketUnlocked() ? ShopPages::Market : ShopPages::BuyCoins;
    }
}

void UI_ShopPopup::LaunchMarketTutorial() {
    StartMomentOnce(Enums::TutorialMoment::MarketUnlock);
    UI_MainScreen::Instance->ToggleShopNotification(false);
}

// Packs

std::vector<Ref<ShopPackCard>> UI_ShopPopup::CoinCards(bool isDark) const {
    // A card's index in this list is also its pack number, for names, prices and purchases alike.
    return Children<ShopPackCard>(isDark ? "darkGoldCard" : "goldCard");
}

std::vector<Ref<ShopPackCard>> UI_ShopPopup::GemCards() const {
    // Unlike gold cards, these are listed by position, and Tuning::ShopGemOrder() turns a position
    // into a pack.
    return Children<ShopPackCard>("gemCard");
}

// With isDark set, card 1 gets the name "dark_shop_gold_bucket" and the sprite
// "dark_shop_coins_1". The at() calls throw if the layout has more cards than there are packs.
void UI_ShopPopup::SetupCoinCards(bool isDark) {
    const Tuning::IntList rewards = isDark ? Tuning::DarkShopCoinPackages() : Tuning::ShopCoinPackages();
    const auto cards = CoinCards(isDark);
    for (int i = 0; i < std::ssize(cards); ++i) {
        cards[i]->Show({.nameKey = (isDark ? dark_CoinPackageNames : CoinPackageNames).at(i),
                        .sprite = fmt::format("{}shop_coins_{}", isDark ? "dark_" : "", i),
                        .reward = rewards.at(i),
                        .price = Core::GroupThousands(CoinPrices(isDark).at(i)),
                        .savingPercent = kCoinPackageSavings.at(i)});
        // Captured by value, because the button calls this long after the loop variable is gone.
        const auto buy = [=, this] { isDark ? BuyDarkGold(i) : BuyGold(i); };
        RegisterButton(cards[i], this, buy, false);
    }
}

void UI_ShopPopup::SetupGemCards(bool onSale) {
    const auto cards = GemCards();
    for (int position = 0; position < std::ssize(cards); ++position) {
        // Everything the card shows goes by pack. If the order put pack 4 first, card 0 would be
        // "shop_gem_crate" with the sprite "shop_gems_4" and a saving of 25.
        const int pack = Tuning::ShopGemOrder().at(position);
        cards[position]->Show({.nameKey = GemPackageNames.at(pack),
                               .sprite = fmt::format("shop_gems_{}", pack),
                               .reward = Tuning::ShopGemPackages().at(pack),
                               .price = Core::MoneyPrice(Tuning::ShopGemPackagesPrice().at(pack)),
                               .savingPercent = GemSaving(pack, onSale)});
        // The reduction goes by position, not by pack, so reordering the packs changes which of
        // them carry the tab.
        if (onSale && IsReduced(position)) cards[position]->ShowSaleTab(GemSale::Text("x_off"));
        // Hands over the position, since BuyGems() looks up the pack itself; passing the pack
        // would translate it twice.
        const auto buy = [=, this] { BuyGems(position); };
        RegisterButton(cards[position], this, buy, false);
    }
}

void UI_ShopPopup::UpdateShopPriceColors() {
    if (!isShop()) return;
    // The doubling shows until the player has used the first one.
    for (const Ref<ShopPackCard>& card : GemCards()) card->ShowDoubling(!UserProfile::isGetFirstDouble());
    for (const bool isDark : {false, true}) {
        const auto cards = CoinCards(isDark);
        // Gold and dark gold are both paid for in gems, so each price is compared with the gem
        // balance. Having exactly the price is enough.
        for (int i = 0; i < std::ssize(cards); ++i)
            cards[i]->ShowAffordable(UserProfile::Gems() >= CoinPrices(isDark).at(i));
    }
    purchased = true;
}

void UI_ShopPopup::BuyGold(int index) {
    BuyItem(ItemType::Gold, index, *CoinCards(false).at(index));
}

void UI_ShopPopup::BuyDarkGold(int index) {
    BuyItem(ItemType::DarkGold, index, *CoinCards(true).at(index));
}

// The card is found by position, while the purchase goes by pack.
void UI_ShopPopup::BuyGems(int position) {
    BuyItem(ItemType::Gems, Tuning::ShopGemOrder().at(position), *GemCards().at(position));
}

void UI_ShopPopup::BuyItem(ItemType type, int index, ShopPackCard& card) {
    // isOn() is false in battle, so the battle shop needs its own test.
    if (!isOn() && !isBattleShop()) return;
    PlaySfx(Enums::SoundClips::GemCollect);
    card.AnimateClick();
    // Set on the press, before any payment is confirmed, so a purchase that is called off counts
    // too.
    purchased = true;
    if (type == ItemType::Gold)
        UI_ConfirmationPopup::Instance->LaunchBuyCoins(index);
    else if (type == ItemType::DarkGold)
        UI_ConfirmationPopup::Instance->LaunchBuyDarkCoins(index);
    else
        AttemptGemsPurchase(index);
}

// Bundles

Ref<UI_BundleWidget> UI_ShopPopup::BundleCard(bool isDark) const {
    return OptionalChild<UI_BundleWidget>(isDark ? "bundleWidget_DARK" : "bundleWidget");
}

void UI_ShopPopup::SetupBundles() {
    // Asked once, so both campaigns' cards are set up in the same state.
    const bool cooldown = UserProfile::CheckForBundleCooldown();
    for (const bool isDark : {true, false}) {
        if (isDark && !UserProfile::IsDarkModeUnlocked()) continue;
        cooldown ? BundleCard(isDark)->InitWithCooldown(isDark) : BundleCard(isDark)->Init(isDark);
    }
}

void UI_ShopPopup::UpdateBundleWidget() {
    BundleCard(StateManager::DarkMode)->PurchaseConfirmed();
}

// The mode is passed in because the sold bundle need not belong to the current one. A screen
// without that card does nothing.
void UI_ShopPopup::ShowBundleSold(bool isDark) {
    if (const Ref<UI_BundleWidget> card = BundleCard(isDark)) card->ShowPurchased();
}

// The market

void UI_ShopPopup::SetupMarket() {
    // Comes first because it may start a new period, whose items the cards below then show.
    UpdateMarketTimer();
    for (const bool isDark : {false, true}) {
        if (isDark && !UserProfile::IsDarkModeUnlocked()) continue;
        // Slots are counted from 0 again for each campaign.
        int slot = 0;
        for (const auto& card : Children<UI_MarketItem>(isDark ? "darkMarketCard" : "marketCard"))
            card->InitItem(slot++, isDark);
    }
}

/// Starts the next period if this one is over. The label does not count down.
void UI_ShopPopup::UpdateMarketTimer() {
    if (!Tuning::IsMarketUnlocked()) return;
    // Has to run before the seconds are read, or the label could show the time of a period that is
    // over.
    UserProfile::CheckForLootRefresh();
    const int seconds = StateManager::DarkMode ? UserProfile::RefreshDarkSecs() : UserProfile::RefreshSecs();
    // Splits the seconds into whole hours and minutes: 7384 gives 2 and 3, and the last 4 seconds
    // are dropped.
    Child<Label>("marketTimer")
        ->SetText(LanguageManager::Get("shop_market_newitems", {seconds / 3600, seconds % 3600 / 60}));
}

// Relies on the market being the first page. SetupMarket() undoes none of this.
void UI_ShopPopup::ShowMarketLocked() {
    const ShopPanel& market = *pages.front();
    // Moves the colour halfway to grey, so a second call would grey it further.
    market.title->color = (market.title->color + Color::Grey) / 2;
    market.header->color = Color::Bytes(120, 139, 182);
    market.worker->SetActive(false);
    market.fader->Child("frame")->color = lockedMarketColor;
    Child("marketOpen")->SetActive(false);
    Child("marketLocked")->SetActive(true);
    Child<Label>("lockLevel")->SetText(std::to_string(Tuning::MarketUnlockLevel));
}
