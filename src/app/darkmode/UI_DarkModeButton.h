#pragma once

#include "app/popups/PopupHelper.h"

/// The switch between the two campaigns: a button that slides in at the corner of the map, heroes and shop screens,
/// and another that stands in the town. It exists only once dark mode is unlocked.
class UI_DarkModeButton : public PopupHelper {
public:
    static inline Ref<UI_DarkModeButton> Instance;

    void ButtonClicked();
    /// Slides the switch in or out; `force` does so even if it is there already.
    void ToggleButton(bool on, bool force = false);
    /// Dips the switch for the length of a transition and brings it back with the face for that mode.
    void UpdateButtons(bool isDark);
    bool IsAnimDone() const { return !update.IsRunning(); }
    void ForceDarkModeChange(bool isDark);
    void DisableButton() { SetActive(false); }
    Vec2 GetButtonPos() const { return darkButton->WorldPosition(); }

    // The town's button.
    void ShowStoreButton(bool on, float addDelay = 0);
    void UpdateStoreButton(bool isDark);
    static Vec2 GetStoreButtonPos() { return sbPos; }
    /// The town's button stands higher while the stall beside it shows a timer.
    static bool IsStoreButtonRaised();

private:
    void Start() override;
    void RegisterEvents();
    void SetupStoreButton();
    Sequence WaitForLobbyEntrance();
    void StoreButtonClicked();
    void SwitchMode();
    void ShowFace(bool isDark);
    Sequence Dip(bool isDark);
    void OnItemPopup(bool on, Enums::LevelDrop drop);

    static inline Vec2 sbPos;

    Ref<Node> fader = Child("fader");
    Ref<Node> moveNode = Child("moveNode");
    Ref<Node> darkButton = Child("darkButton");
    Ref<Node> lightButton = Child("lightButton");
    Ref<Node> StoreButton = Child("StoreButton");
    Ref<Sprite> StoreButtonIcon = Child<Sprite>("StoreButtonIcon");
    Ref<Node> StoreButtonGlow = Child("StoreButtonGlow");
    Ref<Node> StoreButtonFire = Child("StoreButtonFire");
    /// In dark mode, and in light mode.
    std::vector<Color> StoreButtonGlowColors = Setting<std::vector<Color>>("glowColors");

    Vec2 pos = fader->position;
    Vec2 posOut = pos - Vec2(0, 200);
    bool buttonState = false;
    bool storebuttonFirsty = false;
    /// The switch is showing for the item finder's sake.
    bool buttonParentIsOn = false;
    SequenceHandle update;
};
