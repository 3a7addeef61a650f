#pragma once

#include "app/lobby/UI_HUD_widget.h"

/// The lobby's top bar: the player's currencies and level, and the clock that refills energy. Its messages show on
/// the banner that the bar carries, `UI_MessageBanner`.
class UI_HUD : public Component {
public:
    using HUDtypes = UI_HUD_widget::HUDtypes;

    static inline Ref<UI_HUD> Instance;
    static inline HUDtypes CurrentType = HUDtypes::None;

    void ShowAllTops();
    void ShowEnergyOnly(bool on = true);
    void TurnOff();
    void TurnOffOnEntrance(bool on);
    /// Slides the right-hand column out, or, in the main lobby, back in.
    void SwitchRightAnchor(bool value);
    void ShowTopMessage(std::string text, bool isError);
    /// Tells the player that goods the purse cannot take are refused: a purchase, a claim, a reward.
    static void TellGoodsRefused();

    /// The coin of the mode that is not being played.
    void ShowSecondaryCoinsHUD(bool on);
    /// A second call puts the moment off.
    void HideSecondaryCoinsHUDInTime(float duration);

    // Where rewards fly to, in the world, and the flash when one arrives.
    Vec2 GetGoldPos() const;
    Vec2 GetDarkGoldPos() const;
    Vec2 GetGemsPos() const;
    Vec2 GetEnergyPos() const;
    Vec2 GetXpPos() const;
    void HighlightGold();
    void HighlightDarkGold();
    void HighlightGems();
    void HighlightEnergy();
    void HighlightXP();
    /// Shows that many more gems, leaving the profile alone.
    void AddFakeGems(int fakeAmount);

    // Count up to a new value. The profile's setters bring these about by themselves.
    void UpdateGold(int value);
    void UpdateDarkGold(int value);
    void UpdateGems(int value);
    void UpdateEnergy(int value);
    void UpdateXP(int value);
    void UpdateLevelDisplay();

    // Parts of the lobby that the tutorial and the settings fade.
    const Ref<Node> TopHUDFader = Child("TopHUDFader");
    const Ref<Node> NotificationsFader = Child("NotificationsFader");
    Ref<Node> BottomHUDFader;
    Ref<Node> TrayFader;
    Ref<Node> MainBlackout;

private:
    void Wake() override;
    void Start() override;
    void FollowScreens();
    void FollowProfile();
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnDarkMode(bool isDark);
    void Slide(bool in);
    void SlideDailies(bool in);
    Ref<UI_HUD_widget> CoinWidget(HUDtypes type) const;

    void CheckForEnergy();
    Sequence StartEnergyTimer(int rest);
    Sequence UpdateEnergyTimerSwitch();

    Ref<UI_HUD_widget> gemsHUD = Child<UI_HUD_widget>("gemsHUD");
    Ref<UI_HUD_widget> primaryCoinsHUD = Child<UI_HUD_widget>("primaryCoinsHUD");
    Ref<UI_HUD_widget> secondaryCoinsHUD = Child<UI_HUD_widget>("secondaryCoinsHUD");
    Ref<UI_HUD_widget> energyHUD = Child<UI_HUD_widget>("energyHUD");
    Ref<UI_HUD_widget> xpHUD = Child<UI_HUD_widget>("xpHUD");
    Ref<Node> topNode = Child("topNode");
    Ref<Node> DailiesNode = Child("DailiesNode");
    Ref<Node> rightIconsFader = Child("rightIconsFader");
    Ref<Node> darkCoinFader = Child("darkCoinFader");
    Ref<Node> energyFader = Child("energyHUD/amountFader");
    Ref<Label> energyTimerLabels = Child<Label>("energyTimerLabels");
    Ref<Node> energyTimerFader = Child("energyTimerFader");

    float topPosY = topNode->position.y;
    float topHiddenPosY = topPosY + 220;
    /// The mode to go back to after the item finder.
    HUDtypes itemPopupSave = HUDtypes::None;
    SequenceHandle energyCountdown;
    SequenceHandle energySwitch;
    SequenceHandle secondaryCoinsHide;
};
