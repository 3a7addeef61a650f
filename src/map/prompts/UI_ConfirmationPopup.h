#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/ArenaOfferData.h"
#include "data/records/BundleData.h"
#include "data/records/MarketItemData.h"
#include "data/records/PrizeData.h"
#include "data/records/StoreData.h"
#include "map/prompts/PaidGoods.h"

#include <deque>

class PromptView;
class UI_MarketItem;

/// The lobby's one modal prompt, and the gate for all spending outside battle. Each launcher holds all there is to its
/// kind: the text, the price and what the buttons do. A launcher replaces whatever kind is showing.
class UI_ConfirmationPopup : public PopupHelper {
public:
    // The three kinds that end in "Purchased", other than gems, close as they begin; BuyDarkCoins has no launcher.
    NAMED_MEMBER_ENUM(ScreenType, OutOfGems, GemsPurchased, CoinsPurchased, DarkCoinsPurchased, BuyCoins, BuyDarkCoins,
                      MarketItemToken, MarketItemFigurine, MarketItemKey, MarketItemEnergy, ConvertGemToCoins,
                      ConvertGemToDarkCoins, SpeedUpStall, OutOfBubbles, OutOfEnergy, EnergyPurchased, GemPrize,
                      OutOfTokens, AndroidQuit, RateUs, ArenaKeys, ArenaPurchase, ArenaCooldown, SellTokens, OutOfEvos,
                      OutOfSpices, OutOfMaterials, BuyDarkGold, BundlePrompted, None)
    /// May be empty. It is called at most once.
    using Callback = std::function<void()>;

    static inline Ref<UI_ConfirmationPopup> Instance;

    UI_ConfirmationPopup();

    bool IsOn() const;
    bool IsOnSpeedUp() const { return ConfirmationState == ScreenType::SpeedUpStall; }
    /// Closes the popup, unless it is opening or closing already.
    void CallItQuits();
    void OnAndroidBack();

    // Questions and prizes.
    void LaunchAndroidQuitsies();
    void LaunchRateUs();
    /// `callback` pays the prize.
    void LaunchGemReward(Callback callback);
    /// `callback` performs the sale.
    void LaunchSellTokens(Callback callback, HeroPtr hd);
    /// `callback` charges the price of that moment, collects, and closes the popup.
    void LaunchSpeedUpStore(Callback callback, StorePtr data);

    // Shortfalls. Those with a callback sell what is missing, and then call it to try again.
    void LaunchOutOfGems();
    /// Tokens for an `unlocked` hero, figurines for a locked one.
    void LaunchOutOfTokens(int index, bool unlocked);
    void LaunchOutOfMaterials(const DropCounts& materials);
    void LaunchOutOfEvos(Callback callback, HeroPtr heroData);
    void LaunchOutOfSpices(Callback callback, StorePtr storeData);
    void LaunchNotEnoughBubbles(StorePtr data, std::string bubbleName);
    /// The popup has closed by the time of the callback.
    void LaunchConvertCoins(Callback callback, int totalCost, bool isDark);
    /// Never calls back: buying energy does not by itself start what needed it.
    void LaunchOutOfEnergy(Callback callback = {});

    // The shop.
    void LaunchBuyCoins(int index) { LaunchCoinPack(index, false); }
    void LaunchBuyDarkCoins(int index) { LaunchCoinPack(index, true); }
    void LaunchBuyMarketItem(Ref<UI_MarketItem> item);
    /// The same without a card: `buyItems` takes the price and gives the goods.
    void LaunchMarketOffer(MarketItemPtr data, std::function<void(int amount, int price)> buyItems);
    void LaunchFigBundlePrompt(BundlePtr bundleData);

    // Real money. The goods are credited as soon as the answer comes; only their showing waits its turn.
    void AttemptGemsPurchase(int index);
    /// Below 0 is the starter pack.
    void AttemptBundlePurchase(int index);
    void OnPurchaseFinished(int index, bool success, bool bundle, std::string productId);

    // The arena.
    void LaunchArenaKeyPopup();
    void LaunchArenaCooldown();
    void LaunchBuyArenaItem(ArenaOfferPtr data);

    /// `None` from the moment that closing starts.
    ScreenType ConfirmationState = ScreenType::None;

    /// Says that a purchase's goods cannot be taken, and closes: nothing is charged.
    void RefuseGoods();

private:
    enum class BackKey { Closes, Ignored };

    /// What the present kind does. All are optional.
    struct Actions {
        Callback confirm;
        /// Before the popup closes by the cancel button.
        Callback cancel;
        Callback back;
        /// However the popup closes.
        Callback close;
        /// Takes the place of the usual closing.
        Callback collect;
    };

    void Wake() override { Instance = this; }
    void Start() override;
    void Update() override;
    /// What the prompt was to show cannot be built: it asks nothing, and closes at once.
    void OnPartUnbuilt() override;

    /// Empties the frame and starts to open it as `kind`.
    PromptView& Open(ScreenType kind, BackKey backKey);
    Sequence LaunchScreen();
    Sequence TurnOff();
    void Press(Callback action);
    void MainButtonClicked() { Press(actions.confirm); }
    void OnCancelClicked();
    /// If gems are short, the out-of-gems kind takes the place of the present one.
    bool HasGems(int price);
    /// The same, and takes them if they are there and the profile can take all of the goods; where it cannot, as a
    /// count at the top of its range, the purchase is refused and nothing is charged.
    bool PayGems(int price, const std::vector<PrizeData>& goods);

    void AndroidQuitConfirmed();
    void OnRateUsConfirmed();
    Sequence RewardGems(Callback callback);

    void GoToGemChests();
    void SellMissingItems(int price, std::vector<PrizeData> goods, Callback grant, Callback retry);

    void LaunchCoinPack(int index, bool isDark);

    void EnergyClickedPremium();
    void EnergyClickedFree(int amount);
    void CloseButtonClicked();
    Sequence LaunchAds(int energyPrize);
    void CollectEnergy(int amount);

    void ShowMissingArenaKeys(int missing);
    /// Takes the keys that have come since; false once they are enough and the prompt has closed.
    bool FollowArenaKeys();
    void ShowArenaClock(bool cooldown);
    Sequence StartArenaClock(bool cooldown);

    void ShowNextPurchase();
    void LaunchPurchasedGemsSuccessful(const PaidGoods& goods);
    Sequence OpenBundleChest();

    Ref<Node> fader = Child("fader");
    Ref<Node> blackout = Child("blackout");
    Ref<PromptView> view;

    Actions actions;
    /// Buttons and closing are ignored.
    bool clicked = false;
    /// The opening or the closing, whichever began last.
    SequenceHandle transition;
    SequenceHandle advert;
    SequenceHandle arenaClock;
    int missingArenaKeys = 0;
    int missingGemCost = 0;
    SequenceHandle chestOpening;
    /// Credited, and waiting to be shown.
    std::deque<PaidGoods> purchases;
    /// A chest was left over from an earlier purchase, or may have been.
    bool chestsOwed = true;
};
