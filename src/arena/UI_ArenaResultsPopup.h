#pragma once

#include "app/popups/PopupHelper.h"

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

private:
    static constexpr int finalOffset = 62;
    static constexpr int bgSingleWidth = 130;

    void Wake() override { Instance = this; }
    void Start() override { Setup(); }
    void Setup();
    void CreatePrizes();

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
    void ShowBottomPrizes(bool includeXP);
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

    bool isChest = false;
    /// Noted before the floor advances.
    int floorXP = 0;
    int buttonPos = 0;
    SequenceHandle bottomPrizes;
    /// Locks the button.
    bool clicked = true;
};
