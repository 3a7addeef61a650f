#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/BundleData.h"

/// One campaign's limited offer in the shop: three rewards, a price, and the time to the end of the offer or to the
/// next one. It keeps the state that it was built in until the shop closes, unless it is bought.
class UI_BundleWidget : public PopupHelper {
public:
    void Init(bool isDark);
    /// Between two offers.
    void InitWithCooldown(bool isDark);
    void OnDarkMode(bool isDark);
    void OnBundleClicked();
    /// The figurine bundle's gems are paid: grants it and goes back to the lobby.
    void PurchaseConfirmed();
    /// A bundle bought for money has been credited.
    void ShowPurchased();
    void CheckForNoBundleVisuals();
    void DisableBundle() { fader->SetActive(false); }

private:
    /// One of the three things that a bundle holds.
    struct Reward {
        void Show(std::string sprite, std::string text, Color color) const;

        Ref<Node> holder;
        Ref<Sprite> icon = holder->Child<Sprite>("icon");
        Ref<Label> amount = holder->Child<Label>("amount");
    };

    void Start() override;
    void ShowStarter();
    void ShowChest();
    void ShowFigurines();
    void ShowHeroProgress();
    void ShowGold(int pile);
    void ShowEnergy(int size);
    void ShowGemsForMoney(int pile, int price);
    void ShowSoldOut();
    void UpdatePriceColor();
    Sequence CountDown();

    Ref<Node> fader = Child("bundleFader");
    Ref<Node> button = Child("button");
    Ref<Node> background = Child("background");
    Ref<Node> notAvailableNode = Child("notAvailable");
    Ref<Node> noBundleFader = Child("noBundleFader");
    Ref<Node> figNode = Child("figNode");
    Ref<Node> glow = Child("prizeGlow");
    Ref<Node> ribbon = Child("valueRibbon");
    Ref<Node> checkmark = Child("checkmark");
    Ref<Node> priceTag = Child("priceTag");
    Ref<Label> titleLabel = Child<Label>("bundleTitle");
    Ref<Label> bottomLabel = Child<Label>("bottomLabel");
    Ref<Label> timerLabel = Child<Label>("bundleTimer");
    Ref<Label> gemPrice = Child<Label>("gemPrice");
    Ref<Label> moneyPrice = Child<Label>("moneyPrice");
    Reward gold{Child("goldReward")};
    /// Gems or figurines.
    Reward prize{Child("mainReward")};
    /// Energy or a chest.
    Reward extra{Child("extraReward")};

    BundlePtr _data;
    bool _isdark = false;
    /// Also when there is no offer.
    bool purchased = false;
};
