// What the shop sells for gems and gold: coin packs, the market's offers and figurine bundles.

#include "app/lobby/UI_MainScreen.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "engine/services/Localization.h"
#include "fx/FXManager.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/prompts/PromptKit.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/shop/UI_MarketItem.h"
#include "town/shop/UI_ShopPopup.h"

using namespace prompts;
using Enums::ItemType;
using ScreenType = UI_ConfirmationPopup::ScreenType;
using enum Point;

namespace {

/// How the market prompt shows one kind of goods.
struct MarketGoods {
    // GoodsOf fills one of these for each offer. LaunchMarketOffer uses the parts that stay the
    // same, and ShowMarketChoice the parts that change with the chosen amount.
    ScreenType kind;
    std::string title;
    std::string sprite;
    Color glow;
    const char* leftKey;
    const char* descriptionKey;
    // Empty for energy, which is not collected towards a total. ShowMarketChoice tests this to
    // choose between a progress bar and a plain quantity.
    std::optional<PromptView::Goal> goal;
};

MarketGoods HeroGoods(const HeroData& hero, bool token) {
    return {token ? ScreenType::MarketItemToken : ScreenType::MarketItemFigurine,
            PieceName(hero, token),
            HeroPiece(hero, token),
            GlowOf(hero.TileType, 0.35f),
            token ? "confirm_tokensleft" : "confirm_figurinesleft",
            token ? "confirm_tokendesc" : "confirm_figurinedesc",
            GoalOf(hero, token)};
}

// The key counts are read anew on each call, so every redraw measures progress against what the
// profile holds at that moment.
MarketGoods KeyGoods(bool isDark) {
    const PromptView::Goal light{UserProfile::Keys(), Tuning::GoldChestCostInKeys, "progress_bar_yellow",
                                 ColorList::GetFontString(TileType::Yellow, false)};
    const PromptView::Goal dark{UserProfile::DarkKeys(), Tuning::GoldChestCostInDarkKeys, "progress_bar2", "E5DEEEFF"};
    return {ScreenType::MarketItemKey,
            Text("confirm_keytitle"),
            isDark ? "key_00_dark" : "key_00",
            isDark ? Color::White.WithAlpha(0.2f) : GlowOf(TileType::Yellow, 0.2f),
            "confirm_keysleft",
            "confirm_keydesc",
            isDark ? dark : light};
}

MarketGoods GoodsOf(const MarketItemData& data) {
    if (data.Type == ItemType::Key) return KeyGoods(data.IsDark);
    // Whatever is neither a key nor energy is treated as a hero's piece, so such an offer must
    // carry HeroData.
    if (data.Type != ItemType::Energy) return HeroGoods(*data.HeroData, data.Type == ItemType::Token);
    return {ScreenType::MarketItemEnergy, Text("confirm_energytitle"), "energy_bundle_0", GlowOf(TileType::Red, 0.3f),
            "shop_market_left",           "confirm_energydesc",        std::nullopt};
}

/// What an offer of the market adds, as the profile counts it.
PrizeData GoodsOf(const MarketItemData& data, int amount) {
    switch (data.Type) {
    case ItemType::Energy:
        // The product is formed in 64 bits and then clamped, so a large amount cannot overflow
        // int. In the usual case, 3 potions of 20 simply give 60.
        return {ItemType::Energy, SaturateToInt(std::int64_t{amount} * Tuning::MarketEnergyPerPotion)};
    case ItemType::Key: return {data.IsDark ? ItemType::DarkKey : ItemType::Key, amount};
    case ItemType::GemKey: return {data.IsDark ? ItemType::DarkGemKey : ItemType::GemKey, amount};
    case ItemType::SuperGemKey: return {data.IsDark ? ItemType::DarkSuperGemKey : ItemType::SuperGemKey, amount};
    // Hero pieces keep their own type and carry the offer's index in the drop slot, which tells
    // one hero's pieces from another's.
    default: return {data.Type, amount, static_cast<Enums::LevelDrop>(data.Index)};
    }
}

// Draws everything that depends on the amount. It runs once when the offer opens and again after
// each step, so progress, stock and price change together.
void ShowMarketChoice(PromptView& view, const MarketItemData& data, int amount) {
    const MarketGoods goods = GoodsOf(data);
    if (goods.goal)
        view.Progress(*goods.goal, amount);
    else
        view.Quantity(fmt::format("+{}", amount * Tuning::MarketEnergyPerPotion), kEnergy.color);
    // With a goal, the remainder already leaves out the chosen pieces: 5 in stock and 2 chosen
    // read as 3 left. Energy shows the full 5. The button carries the price of the whole amount,
    // not of one piece.
    view.Stepper(amount, data.ItemsLeft)
        .Note(LanguageManager::Count(goods.leftKey, data.ItemsLeft - (goods.goal ? amount : 0)))
        .Confirm(Coin(data.IsDark).Price(data.GetItemBudget(amount)));
}

/// The shop's card grants the goods.
void PurchaseFigBundle(const BundleData& bundle) {
    // One point per bundle, so BundleIndex must be 0 to 3; at() throws for anything beyond that.
    constexpr std::array kPoints{Gorvenne_BuyHero1, Gorvenne_BuyHero2, Gorvenne_BuyHero3, Gorvenne_BuyHero4};
    Gorvenne_PointConifg::Report(kPoints.at(bundle.BundleIndex));
    FXManager::FigData = bundle.HeroData;
    // The shop popup and the main screen must both exist here, as they are used without a test.
    // The team popup may be closed and is asked first.
    UI_ShopPopup::Instance->UpdateBundleWidget();

    kEnergy.Fly(bundle.EnergyReward, {150, 0});
    Coin(bundle.IsDark).Fly(bundle.GoldReward, {-150, 0});
    FXManager::Instance->ShowFlyingItemFX(Screen::ToWorld({0, -150}), UI_MainScreen::Instance->HeroesButtonPos(),
                                          bundle.FigReward, ItemType::Figurine);
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->UpdateHeroNotifications();
    UI_MainScreen::Instance->Run(UI_MainScreen::Instance->CollectBundleFigs());
}

} // namespace

// The index picks the gold, the price, the name and the picture from parallel tables, which must
// therefore keep the same order. Gold and price are captured at opening, so the player pays what
// the question showed.
void UI_ConfirmationPopup::LaunchCoinPack(int index, bool isDark) {
    const int gold = (isDark ? Tuning::DarkShopCoinPackages() : Tuning::ShopCoinPackages()).at(index);
    const int price = (isDark ? Tuning::DarkShopCoinPackagesPrices() : Tuning::ShopCoinPackagesPrices()).at(index);
    const std::string name =
        Text((isDark ? UI_ShopPopup::dark_CoinPackageNames : UI_ShopPopup::CoinPackageNames)[index]);

    Open(isDark ? ScreenType::BuyDarkGold : ScreenType::BuyCoins, BackKey::Closes)
        .Title(name, {Coin(isDark).color, isDark ? Color::Grey : ColorList::GoldFontColor2})
        .Picture(CoinPile(index, isDark), isDark ? Color::White.WithAlpha(0.1f) : GlowOf(TileType::Yellow, 0.15f))
        .Message(LanguageManager::Fill(Text("confirm_buy"), {name}))
        .Amount(Coin(isDark).Amount(gold))
        .Confirm(kGems.Price(price))
        .Cancel();
    // Too few gems change the sound but still open the question. Whether the player can pay is
    // decided by PayGems on confirm.
    PlaySfx(UserProfile::Gems() < price ? SoundClips::Error : SoundClips::GemCollect);
    actions.confirm = [=, this] {
        if (!PayGems(price, {{Coin(isDark).type, gold}})) return;
        // Only light packs report a point, and there are three of them, so a light index must be
        // 0, 1 or 2.
        if (!isDark)
            Gorvenne_PointConifg::Report(std::array{Gorvenne_BuyGold1, Gorvenne_BuyGold2, Gorvenne_BuyGold3}.at(index));
        Coin(isDark).Add(gold);
        Events::Instance->UI_MARKET_PURCHASED();
        isDark ? AnalyticsManager::ReportDarkGoldPurchased(index, price)
               : AnalyticsManager::ReportGoldPurchased(index, price);
        PlaySfx(SoundClips::Collect);
        Coin(isDark).Fly(gold);
        CallItQuits();
    };
}

void UI_ConfirmationPopup::LaunchBuyMarketItem(Ref<UI_MarketItem> item) {
    // The market may be rolled anew while the question stands; the old offer is then no longer for sale.
    LaunchMarketOffer(item->Data, [item, data = item->Data](int amount, int price) {
        // The captured data is the offer the player was shown. If the card is gone or now holds
        // another offer, its BuyItems is not called.
        if (item && item->Data == data) item->BuyItems(amount, price, data);
    });
}

// Lets the player choose an amount and then hands amount and total price to buyItems; this method
// does not change the balance or the stock itself.
void UI_ConfirmationPopup::LaunchMarketOffer(MarketItemPtr data, std::function<void(int, int)> buyItems) {
    const MarketGoods goods = GoodsOf(*data);
    Open(goods.kind, BackKey::Closes)
        .Title(Localization::ToUpper(goods.title))
        .Picture(goods.sprite, goods.glow)
        .Message(Text(goods.descriptionKey))
        .Cancel();
    PlaySfx(SoundClips::Click);

    // The step buttons and the confirm handler outlive this call and must agree on one number, so
    // they share it through a pointer. A plain int would be copied into each of them.
    const auto amount = std::make_shared<int>(1);
    ShowMarketChoice(*view, *data, *amount);
    const auto step = [=, this](bool plus) {
        // The amount stays between 1 and ItemsLeft. With 3 in stock, plus at 3 only shows that the
        // limit is reached, and minus at 1 does nothing.
        if (plus && *amount >= data->ItemsLeft) return view->ShowMaxed();
        if (!plus && *amount < 2) return;
        ShowMarketChoice(*view, *data, *amount += plus ? 1 : -1);
        view->ShowStep(plus);
        PlaySfx(SoundClips::Click);
    };
    RegisterButton(
        view->maxButtonPlus, this, [=] { step(true); }, false);
    RegisterButton(
        view->maxButtonMinus, this, [=] { step(false); }, false);

    // Shared by the direct purchase and the one that follows a coin conversion. The point passed
    // in tells the two apart, and dark offers report none.
    const auto purchase = [=](Point point) {
        if (!data->IsDark) Gorvenne_PointConifg::Report(point);
        buyItems(*amount, data->GetItemBudget(*amount));
        PlaySfx(SoundClips::BuyWithGold);
        if (data->Type != ItemType::Energy) return;
        PlaySfx(SoundClips::Collect);
        kEnergy.Fly(*amount * Tuning::MarketEnergyPerPotion, {0, 100});
    };
    actions.confirm = [=, this] {
        const int price = data->GetItemBudget(*amount);
        // Room for the goods is checked before the coins. Otherwise a player could spend gems on a
        // conversion and only then learn that the goods don't fit.
        if (!UserProfile::CanTake({GoodsOf(*data, *amount)})) return RefuseGoods();
        // LaunchConvertCoins takes the full price and works out the missing part itself. Its
        // callback completes the purchase once those coins are added. That question replaces this
        // one, so there is no CallItQuits on this path.
        if (Coin(data->IsDark).Owned() < price)
            return LaunchConvertCoins([=] { purchase(Gorvenne_BuyCompletion); }, price, data->IsDark);
        purchase(Gorvenne_Buy);
        CallItQuits();
    };
}

void UI_ConfirmationPopup::LaunchFigBundlePrompt(BundlePtr bundleData) {
    // A missing bundle is logged and no popup opens.
    if (!bundleData) return Core::LogWarning("BUNDLE IS NULL!");
    const BundleData& bundle = *bundleData;
    // Pictures change every second bundle: index 3 gives 3 / 2 = 1 for both the coins and the
    // energy. The energy picture stops at 2, however high the index.
    Open(ScreenType::BundlePrompted, BackKey::Closes)
        .Title(Text(bundle.BundleNameID))
        .Picture(HeroPiece(*bundle.HeroData, false), GlowOf(bundle.HeroData->TileType, 0.15f))
        .Beside(CoinPile(bundle.BundleIndex / 2, bundle.IsDark),
                fmt::format("energy_bundle_{}", std::min(bundle.BundleIndex / 2, 2)))
        .Rewards(bundle)
        .Confirm(kGems.Price(bundle.GemCost))
        .Cancel();
    PlaySfx(SoundClips::GemCollect);
    // The handler runs after this method has returned, so it keeps bundleData itself and
    // dereferences it again instead of relying on the local reference.
    actions.confirm = [this, bundleData] {
        const BundleData& bundle = *bundleData;
        // All three rewards are named to PayGems along with the cost. If it refuses,
        // PurchaseFigBundle never runs and the question is not closed from here.
        if (!PayGems(bundle.GemCost,
                     {{Enums::ItemType::Figurine, bundle.FigReward, static_cast<Enums::LevelDrop>(bundle.HeroIndex)},
                      {Enums::ItemType::Energy, bundle.EnergyReward},
                      {Coin(bundle.IsDark).type, bundle.GoldReward}}))
            return;
        PurchaseFigBundle(*bundleData);
        CallItQuits();
    };
}
