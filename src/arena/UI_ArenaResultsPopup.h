#pragma once

#include "app/popups/PopupHelper.h"
#include "fx/results/ChestRoll.h"

#include <array>

class RewardChest;
class RewardRow;
namespace engine {
class ParticleEmitter;
} // namespace engine

/// The end of an arena battle. A win grants the floor's prize, out of a gift box or a skull chest, and advances the
/// run; win or lose, the player keeps the coins that were picked up.
class UI_ArenaResultsPopup : public PopupHelper {
public:
    static inline Ref<UI_ArenaResultsPopup> Instance;
    /// The player has tapped to hurry the cards.
    static inline bool SkipAnims = false;
    /// The factor on the durations of the chest's reveal.
    static float Spd() { return SkipAnims ? 0.65f : 1; }

    /// Grants what the battle earned, and a won floor's prize, and advances the run: whoever ends the battle calls
    /// this before the popup is loaded, so that a popup that cannot be built or shown costs nothing. A popup loaded
    /// without it grants for itself as it starts.
    static void GrantRewards();

private:
    static constexpr int finalOffset = 62;
    static constexpr int bgSingleWidth = 130;

    void Wake() override { Instance = this; }
    void Start() override { Setup(); }
    void Setup();
    static void Grant();
    void CreatePrizes();
    /// What the battle itself earned, by the order of the row's labels.
    static std::array<PrizeData, 3> BottomPrizes(bool includeXP);

    Sequence AnimateEntrance(bool success);
    static void TurnOffBattleScene();
    Sequence AnnounceVictory();
    Sequence AnnounceDefeat();
    Sequence WaitForTap();
    Sequence RevealChest();
    static Sequence CheckForSpeedUpTap();
    Sequence OpenChest();
    void FinishChestReveal();
    Sequence RevealGift();
    Sequence SettlePrizes();
    void ShowBottomPrizes();
    Sequence FlashInTurn(std::vector<Ref<Node>> icons);

    void ButtonClicked();
    void QuitScene();

    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> ResultsContent = Child("ResultsContent");
    Ref<Node> VictoryNode = Child("VictoryNode");
    Ref<Node> DefeatNode = Child("DefeatNode");
    Ref<Node> BackgroundFader = Child("BackgroundFader");
    Ref<Node> background = Child("panelBg");
    Ref<Node> rewardBackground = Child("rewardBackground");
    Ref<Node> victoryBanner = Child("victoryBanner");
    Ref<Node> TrumpetsFader = Child("TrumpetsFader");
    Ref<Node> arenaBadge = Child("arenaBadge");
    Ref<Label> SubtitleLabels = Child<Label>("SubtitleLabels");
    Ref<ParticleEmitter> confetti = Child<ParticleEmitter>("Confettiparticles");
    Ref<Node> TipLabel = Child("TipLabel");
    Ref<RewardChest> chest = Child<RewardChest>("ChestNode");
    Ref<RewardRow> cards = Child<RewardRow>("ItemsMover");
    Ref<Node> GiftFader = Child("GiftFader");
    Ref<Node> gift = Child("gift");
    Ref<Node> giftShadow = Child("giftShadow");
    Ref<Node> giftDust = Child("giftDust");
    Ref<Node> giftGlow = Child("giftGlow");
    Ref<ParticleEmitter> giftParticles = Child<ParticleEmitter>("giftParticles");
    Ref<Node> bottomRow = Child("bottomRow");
    Ref<Label> ArenaCoinsLabels = Child<Label>("ArenaCoinsLabels");
    Ref<Label> GoldLabels = Child<Label>("GoldLabels");
    Ref<Label> XPLabels = Child<Label>("XPLabels");
    Ref<Node> buttonNode = Child("buttonNode");
    Ref<Node> MainButton = Child("MainButton");

    // What `GrantRewards` granted, for the popup that shows it.
    static inline bool granted = false;
    static inline bool success = false;
    static inline bool isChest = false;
    static inline bool isBoss = false;
    /// The floor that was played, noted before the run advances.
    static inline int floor = 0;
    static inline int floorXP = 0;
    static inline Prizes prizes;
    static inline std::array<PrizeData, 3> earned;
    int buttonPos = 0;
    SequenceHandle bottomPrizes;
    /// Locks the button.
    bool clicked = true;
};
