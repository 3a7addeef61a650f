// The confirmation popup in the real lobby, worked through the real pointer.

#include "app/LobbyFixture.h"
#include "app/lobby/IdleLobby.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/OwedChests.h"
#include "town/shop/UI_ShopPopup.h"

using Enums::ItemType;
using Popup = UI_ConfirmationPopup;
using Kind = Popup::ScreenType;

namespace {

Popup& Prompt() {
    return *Popup::Instance;
}

// The default argument is evaluated at each call, so it is the current popup's node. The position
// is read once, before the press; let a moving button settle with Play first. The loop then steps
// until the queued input has been consumed.
void Tap(std::string_view button, const Node& within = Prompt().GetNode()) {
    const Vec2 point = within.Child(button)->ScreenPosition();
    Input::FeedPress(point);
    Input::FeedRelease(point);
    while (!Input::IsDrained()) Application::Step();
}

std::string Shown(std::string_view label) {
    return Prompt().GetNode().Child<Label>(label)->PlainText();
}

class Prompts : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        StoredKeys profile = StartingProfile("fresh-no-tutorial");
        profile["restaurantStatus"] = R"([ "Blob,1,2026-01-05 08:00:00,6" ])";
        profile["gems"] = "900";
        OpenLobby(profile);
        // A fatal failure in SetUp keeps the test body from running, so no test taps into a lobby
        // that is still busy.
        ASSERT_TRUE(IsLobbyIdle());
        // Later sums start from this figure, such as the 500 + 100 after the starter bundle.
        UserProfile::SetEnergy(500);
    }
};

// ---- Every kind that spends ----

struct Purse {
    // Plain function pointers let one test body pay in gems, gold or arena coins. Offer writes the
    // purse through Set, and ExpectBought reads what remains through Get.
    int (*Get)();
    void (*Set)(int);
    /// What shows after confirming with too little.
    Kind whenShort;
};

const Purse kGems{UserProfile::Gems, UserProfile::SetGems, Kind::OutOfGems};
const Purse kGold{UserProfile::Gold, UserProfile::SetGold, Kind::ConvertGemToCoins};
const Purse kArenaCoins{UserProfile::ArenaCoins, UserProfile::SetArenaCoins, Kind::ArenaPurchase};

// One way of spending, as a row of data. Launch opens the prompt, goods is read before and after,
// and the difference must be gain times the number of purchases. Where goods adds the retry
// counter, gain includes 1 for the callback, as in 150 + 1.
struct Sale {
    std::string name;
    void (*launch)();
    /// Counts what is bought.
    int (*goods)();
    int gain;
    /// 0 where the tables decide; the price on the button is what counts.
    int price = 0;
    Purse purse = kGems;
    std::string confirm = "gotoButton";
    std::string cancel = "cancelButton";
};

// The names also become the suffixes of the test names, so they must be unique and made of letters
// and digits.
void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.name;
}

// Global because the prompts are given Retry as a plain function, which cannot carry state.
// Whoever counts on it has to reset it first, as Offer does.
int retries = 0;

void Retry() {
    ++retries;
}

void TapInShop(ShopPages page, std::string_view button) {
    BoolPrefs::SetBool("bundle_notify", false);
    // The market opens at this level, so the page is reachable even with a fresh profile.
    UserProfile::SetXPLevel(Tuning::MarketUnlockLevel);
    UI_ShopPopup::ShopPage = page;
    StateManager::GoTo(Enums::ScreenState::Shop);
    Play(1);
    Tap(button, UI_ShopPopup::Instance->GetNode());
}

void OfferFigurineBundle() {
    *UserProfile::GetBundleData(false) = BundleData(HeroDB::GetData(9));
    TapInShop(ShopPages::BuyBundles, "bundleWidget/button");
}

/// The figurines of hero 9 in lots of that bundle, which counts only once it is marked as sold.
int FigurineBundles() {
    // Integer division turns figurines into whole lots, so anything less than a full reward counts
    // as no purchase.
    const BundlePtr bundle = UserProfile::GetBundleData(false);
    return bundle->SoldOut() ? UserProfile::GetFigurines(9) / bundle->FigReward : 0;
}

/// Two of them, through the stepper.
template <ItemType type, int index = 0>
void OfferOnMarket() {
    *UserProfile::GetMarketItemData(0) = MarketItemData(type, index, 0, 0, false);
    TapInShop(ShopPages::Market, "marketCard/button");
    Play(0.5f);
    // Starting from one, the first minus has no effect, two pluses lead to three and the last
    // minus to two. This exercises the lower limit as well as both directions.
    for (const char* button : {"maxButtonMinus", "maxButtonPlus", "maxButtonPlus", "maxButtonMinus"}) Tap(button);
}

void OfferEvos() {
    const HeroPtr hero = HeroDB::GetData(0);
    hero->EvoRequirements = {{Enums::Evos::Evo_Blue_01, 2}, {Enums::Evos::Evo_Blue_02, 1}};
    // Two of the first kind are needed and one is given, while the second kind is covered; the
    // prompt therefore sells exactly one, and with the callback the gain is 1 + 1.
    UserProfile::AddEvos({{Enums::Evos::Evo_Blue_01, 1}, {Enums::Evos::Evo_Blue_02, 1}}, true);
    Prompt().LaunchOutOfEvos(Retry, hero);
}

StorePtr Stall() {
    return UserProfile::GetStoreData(Enums::EnemyType::Blob);
}

/// Only if the caller was also told.
int RecipesCovered() {
    // Starting from the retry count makes the product zero unless the caller was told, and one
    // spice with too few or too many also brings it to zero. After one proper purchase it is 1.
    int covered = retries;
    for (const auto& [spice, needed] : Stall()->RecipeItemsRequirements())
        covered *= UserProfile::GetRecipeItem(spice) == needed;
    return covered;
}

void OfferArenaKeys() {
    // One key short of the entry cost, so a single key is what the prompt has to sell.
    UserProfile::SetArenaKeys(ArenaDB::GetCurrentArenaLevel()->EnergyCost - 1);
    Prompt().LaunchArenaKeyPopup();
}

void OfferInArena() {
    StateManager::GoTo(Enums::ScreenState::Arena);
    Play(3);
    // The selected item and the local pointer refer to the same offer, so overwriting it below
    // changes what the arena holds and fixes the price and amount the table expects.
    const ArenaOfferPtr offer = UI_ArenaPopup::SelectedItem = UserProfile::GetArenaShopItems().front();
    *offer = {.Price = 300, .Amount = 4, .Type = ItemType::Token, .ItemIndex = 0};
    Prompt().LaunchBuyArenaItem(offer);
}

int Tokens() {
    return UserProfile::GetTokens(0);
}

// Rows without a purse pay in gems. The conversions ask for 150 more than is held, so the
// shortfall is the same whatever the profile contains. Where a price is given it is checked
// against the button; otherwise the button decides.
const Sale kSales[] = {
    {"Gold", [] { Prompt().LaunchBuyCoins(1); }, UserProfile::Gold, 50000, 600},
    {"DarkGold", [] { Prompt().LaunchBuyDarkCoins(0); }, UserProfile::DarkGold, 500, 120},
    {"Conversion", [] { Prompt().LaunchConvertCoins(Retry, UserProfile::Gold() + 150, false); },
     [] { return UserProfile::Gold() + retries; }, 150 + 1},
    {"DarkConversion", [] { Prompt().LaunchConvertCoins(Retry, UserProfile::DarkGold() + 150, true); },
     [] { return UserProfile::DarkGold() + retries; }, 150 + 1},
    {"Energy", [] { Prompt().LaunchOutOfEnergy(Retry); }, [] { return UserProfile::Energy() + retries; }, 80, 100,
     kGems, "premiumEnergyButton/buy", "quitEnergyButton"},
    {"Evos", OfferEvos, [] { return UserProfile::GetEvo(Enums::Evos::Evo_Blue_01) + retries; }, 1 + 1, 43},
    {"Spices", [] { Prompt().LaunchOutOfSpices(Retry, Stall()); }, RecipesCovered, 1},
    {"SpeedUp", [] { Tap("OpenNode", Scenes::Root()); }, [] { return Stall()->IsOpen() ? 0 : 1; }, 1},
    {"ArenaKeys", OfferArenaKeys, UserProfile::ArenaKeys, 1, 50},
    {"ArenaShop", OfferInArena, Tokens, 4, 300, kArenaCoins},
    {"FigurineBundle", OfferFigurineBundle, FigurineBundles, 1},
    {"MarketTokens", OfferOnMarket<ItemType::Token>, Tokens, 2, 0, kGold},
    {"MarketFigurines", OfferOnMarket<ItemType::Figurine, 9>, [] { return UserProfile::GetFigurines(9); }, 2, 0, kGold},
    {"MarketKeys", OfferOnMarket<ItemType::Key>, UserProfile::Keys, 2, 0, kGold},
    {"MarketEnergy", OfferOnMarket<ItemType::Energy>, UserProfile::Energy, 50, 0, kGold},
};

class Spending : public Prompts, public testing::WithParamInterface<Sale> {
protected:
    /// Opens the prompt with that much more than its price in the purse.
    void Offer(int spare) {
        retries = 0;
        sale.launch();
        Play(0.6f);
        // Thousands separators are removed before parsing, so 1,200 becomes 1200. A label that is
        // no number gives 0 and fails the assertion below.
        price = ParseInt(ReplaceAll(Shown(sale.confirm + "/number"), ",", "")).value_or(0);
        ASSERT_GT(price, 0);
        if (sale.price) EXPECT_EQ(price, sale.price);
        // The purse is filled after launching because the price is known only from the open
        // prompt.
        sale.purse.Set(money = price + spare);
        // Counted last, since some launches change the stock themselves: OfferEvos adds evos and
        // OfferArenaKeys sets the keys.
        goods = sale.goods();
    }

    void ExpectBought(int times) {
        Play(1);
        EXPECT_EQ(money - sale.purse.Get(), times * price);
        EXPECT_EQ(sale.goods() - goods, times * sale.gain);
    }

    const Sale& sale = GetParam();
    int price = 0, money = 0, goods = 0;
};

TEST_P(Spending, ExactlyEnoughBuys) {
    Offer(0);
    Tap(sale.confirm);
    ExpectBought(1);
    // The keys' prompt stands until the battle loads.
    EXPECT_EQ(Prompt().IsOn(), sale.name == "ArenaKeys");
}

TEST_P(Spending, TooLittleBuysNothing) {
    // One unit below the price is the tightest case of too little; together with the exact amount
    // above it pins down the comparison on both sides.
    Offer(-1);
    Tap(sale.confirm);
    ExpectBought(0);
    EXPECT_EQ(Prompt().ConfirmationState, sale.purse.whenShort);
}

TEST_P(Spending, CancelBuysNothing) {
    // With plenty to spare, an unchanged purse can be due to the cancel alone and not to a lack of
    // funds.
    Offer(100000);
    Tap(sale.cancel);
    ExpectBought(0);
    EXPECT_FALSE(Prompt().IsOn());
}

TEST_P(Spending, DoubleTapBuysOnce) {
    // The purse could pay for more than one purchase, so a second one would show up in the
    // difference.
    Offer(100000);
    Tap(sale.confirm);
    Tap(sale.confirm);
    ExpectBought(1);
}

INSTANTIATE_TEST_SUITE_P(Prompts, Spending, testing::ValuesIn(kSales), testing::PrintToStringParamName());

// ---- The frame ----

TEST_F(Prompts, AKindOpenedJustAfterACloseKeepsItsButtons) {
    Prompt().LaunchOutOfGems();
    Play(0.5f);
    Prompt().CallItQuits();
    // Much shorter than the half second other tests allow after closing, so the new kind opens
    // close on the heels of the old one, and its button must still work.
    Play(0.2f);
    Prompt().LaunchBuyCoins(0);
    Play(0.6f);
    const int gold = UserProfile::Gold();
    Tap("gotoButton");
    EXPECT_GT(UserProfile::Gold(), gold);
}

TEST_F(Prompts, AConversionCompletesTheMarketPurchase) {
    const int keys = UserProfile::Keys(), gems = UserProfile::Gems();
    // Ten gold cannot pay for two keys, so the first tap leads to the conversion prompt. The
    // second tap converts the missing gold and completes the purchase: for a cost of 300 it would
    // convert 290, which is why the gold ends at exactly 0.
    UserProfile::SetGold(10);
    OfferOnMarket<ItemType::Key>();
    Tap("gotoButton");
    Play(0.6f);
    const int price = *ParseInt(Shown("gotoButton/number"));
    Tap("gotoButton");
    Play(0.5f);
    EXPECT_EQ(UserProfile::Keys(), keys + 2);
    EXPECT_EQ(UserProfile::Gold(), 0);
    EXPECT_EQ(UserProfile::Gems(), gems - price);
    EXPECT_FALSE(Prompt().IsOn());
}

// Energy is no token: its note says what energy is for.
TEST_F(Prompts, MarketEnergyIsDescribedAsEnergy) {
    OfferOnMarket<ItemType::Energy>();
    EXPECT_EQ(Shown("subTitleLabel"), LanguageManager::Get("confirm_energydesc"));
    Prompt().CallItQuits();
    Play(0.5f);
    OfferOnMarket<ItemType::Token>();
    EXPECT_EQ(Shown("subTitleLabel"), LanguageManager::Get("confirm_tokendesc"));
}

TEST_F(Prompts, TokensAreSoldOnceAndNotOnCancel) {
    retries = 0;
    // The counter is not reset between rounds, so the expected values are running totals and the
    // cancelled round has to come first.
    for (const auto& [button, sales] : {std::pair{"cancelButton", 0}, {"gotoButton", 1}}) {
        Prompt().LaunchSellTokens(Retry, HeroDB::GetData(0));
        Play(0.6f);
        Tap(button);
        Tap(button);
        Play(1);
        EXPECT_EQ(retries, sales) << button;
        EXPECT_FALSE(Prompt().IsOn());
    }
}

TEST_F(Prompts, ATitleTakesItsKindsFontColourOutlinedInItsIdleColour) {
    const struct {
        void (*launch)();
        Enums::TileType tile;
    } kinds[] = {{[] { Prompt().LaunchOutOfGems(); }, Enums::TileType::Purple},
                 {OfferEvos, HeroDB::GetData(0)->TileType}};
    for (const auto& [launch, tile] : kinds) {
        launch();
        Play(0.6f);
        const Ref<Label> title = Prompt().GetNode().Child<Label>("title");
        EXPECT_EQ(title->color, ColorList::GetFontColor(tile)) << ToString(tile);
        EXPECT_EQ(title->outlineColor, ColorList::GetIdleColor(tile)) << ToString(tile);
        // Closes the prompt before the next kind is launched, so that the title read in the second
        // round belongs to the new kind.
        Prompt().OnAndroidBack();
        Play(0.6f);
    }
}

TEST_F(Prompts, LeavingOutOfGemsFreesTheArena) {
    // Without gems, confirming the key purchase leads on to the prompt for gems, and it is that
    // one which is left with the back button.
    UserProfile::SetGems(0);
    OfferArenaKeys();
    UI_ArenaPopup::clicked = true;
    Play(0.6f);
    Tap("gotoButton");
    Play(0.6f);
    Prompt().OnAndroidBack();
    // Checked without playing on, so the flag must be cleared by the back press itself and not by
    // a later animation.
    EXPECT_FALSE(UI_ArenaPopup::clicked);
}

TEST_F(Prompts, WithNoLevelChosenTheAdvertOffersItsMinimum) {
    LevelDB::CurrentLevelIndex = 9999;
    Prompt().LaunchOutOfEnergy();
    // Put back before the expectation, since the index is static and would otherwise stay invalid
    // for the tests that follow.
    LevelDB::CurrentLevelIndex = 0;
    EXPECT_EQ(Shown("freeEnergyButton/gain/number"), "+7");
}

// ---- Real money ----

void Pay(int index, bool bundle, const std::string& product) {
    // Raises the event of a finished purchase directly, so the rewards are tested without a store
    // being involved.
    Events::Instance->UI_FINISH_PURCHASE(index, true, bundle, "com.tarnvel.gorvenne." + product);
}

TEST_F(Prompts, TheTotalPaidStopsAtTheTop) {
    // One below the largest int: adding the price of the pack would overflow, so the sum must stop
    // at the maximum.
    UserProfile::SetTotalPay(std::numeric_limits<int>::max() - 1);
    Pay(2, false, "gems02");
    EXPECT_EQ(UserProfile::TotalPay(), std::numeric_limits<int>::max());
}

TEST_F(Prompts, OnlyTheFirstGemPackIsDoubledAndResultsShowInTurn) {
    UserProfile::SetGems(0);
    Pay(-1, true, "starterbundle");
    Pay(2, false, "gems02");
    Pay(2, false, "gems02");
    // 800 come from the starter bundle, 2000 from the first pack, which is doubled, and 1000 from
    // the same pack bought again.
    EXPECT_EQ(UserProfile::Gems(), 800 + 2000 + 1000);
    EXPECT_EQ(UserProfile::Energy(), 500 + 100);
    EXPECT_EQ(UserProfile::TotalPay(), 18 + 30 + 30);
    EXPECT_FALSE(UserProfile::isStarterPackAvailable(false));

    // The starter bundle's result shows first. Each tap on continue moves to the next one, so the
    // doubled pack appears before the plain one, in order of purchase.
    for (const char* amount : {"2,000", "1,000"}) {
        Play(0.6f);
        Tap("continueButton");
        Play(0.1f);
        EXPECT_THAT(Shown("subTitleLabel"), testing::HasSubstr(amount));
    }
}

TEST_F(Prompts, ADarkChestBundlePaysInItsOwnModeAndOwesItsChest) {
    const int gold = UserProfile::Gold(), darkGold = UserProfile::DarkGold(), gems = UserProfile::Gems();
    Pay(2, true, "bundle02_dark");
    EXPECT_EQ(UserProfile::Gems(), gems + 6500);
    EXPECT_EQ(UserProfile::DarkGold(), darkGold + 10000);
    EXPECT_EQ(UserProfile::Gold(), gold);
    EXPECT_EQ(UserProfile::Energy(), 500);
    // The dark and light bundles keep separate chest indices, and this purchase advances the dark
    // one alone.
    EXPECT_EQ(UserProfile::BundleChestIndexDark(), 1);
    EXPECT_EQ(UserProfile::BundleChestIndex(), 0);
    // Has to hold before the next lines dereference the owed chest, so it is an assertion and not
    // an expectation.
    ASSERT_TRUE(OwedChests::First());
    EXPECT_TRUE(OwedChests::First()->isDark);
    EXPECT_EQ(OwedChests::First()->kind, Enums::ChestTypes::ShopSuperGem);
}

TEST_F(Prompts, ExperienceThatArrivesDuringALevelUpOpensNoSecondPopup) {
    UserProfile::SetXP(80);
    Play(1);
    // Arrives while the popup from the first gain is still up; a count of one shows both that it
    // opened and that no second was stacked on it.
    UserProfile::SetXP(90);
    Play(1);
    EXPECT_EQ(PopupHelper::PopupNest->GetAll<UI_XpLevelUpPopup>().size(), 1u);
}

} // namespace
