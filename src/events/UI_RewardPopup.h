#pragma once

#include "app/popups/PopupHelper.h"
#include "events/reward/GiftPrizes.h"

class RewardChest;
class RewardRow;

/// A gift box that opens and lets out one card for each pile. Loading the popup grants, there and then, the claim that
/// `GeneralManager::NowStoreGiftType` and its companions describe, so the claim and its goods are stored together.
class UI_RewardPopup : public PopupHelper {
public:
    static inline Ref<UI_RewardPopup> Instance;
    /// The player has tapped to hurry the cards.
    static inline bool SkipAnims = false;

    /// Grants every item of the claim.
    static GiftPrizes DealGiftType();
    /// Whether the profile can take every item of the claim in full. A claim is asked this before it is marked, so
    /// that a tier is never claimed without its goods.
    static bool ClaimFits();
    /// Opens the popup for prizes that have been granted already. Without it, the player goes where its button leads.
    static void Show(GiftPrizes granted);

private:
    void Wake() override;
    void Start() override { Setup(); }
    void Setup();
    void CreateCards();
    Sequence AnimateEntrance();
    Sequence CheckForSpeedUpTap();
    void FinishChestReveal();
    void ButtonClicked();
    /// Where the popup's button leads, with the top bar back.
    static void LeadOn();

    /// Set only while `Show` loads the popup.
    static inline std::optional<GiftPrizes> alreadyGranted;

    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> RevealFX = Child("RevealFX");
    Ref<Node> ChestFireNode = Child("ChestFireNode");
    Ref<Node> RewardGlow = Child("RewardGlow");
    Ref<Label> title = Child<Label>("titleRibbon/title");
    Ref<RewardChest> chest = Child<RewardChest>("ChestNode");
    Ref<RewardRow> ItemsMover = Child<RewardRow>("ItemsMover");
    Ref<Node> buttonNode = Child("buttonNode");
    Ref<Node> MainButton = Child("MainButton");

    Enums::GorvenneDBGiftType giftType = Enums::GorvenneDBGiftType::FirstPay;
    GiftPrizes prizes;
    float buttonPos = 0;
    bool clicked = true;
};
