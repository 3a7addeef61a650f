#pragma once

#include "app/popups/PopupHelper.h"

/// The arena's icon in the lobby. It counts down to whatever comes next, and it is what starts a run and calls up the
/// finale of one that is over.
class UI_ArenaWidget : public PopupHelper {
public:
    static inline Ref<UI_ArenaWidget> Instance;
    /// The seconds that the countdown shows; -1 once it has ended.
    static inline int remaining = -1;

    /// No run has ever been started.
    static bool IsFirstArena();
    static void SetIsFirstArena(bool value);

    void CheckForArenaStatus();

private:
    void Wake() override { Instance = this; }
    void Start() override;
    void OnIconClicked();

    void StartNewRun();
    void GetReady();
    void GetUnready();
    void ShowIcon();
    Color IdleColor() const;
    void StartCountdown();
    Sequence Countdown();
    void StartFinale();
    Sequence ShowFinale();

    Ref<Sprite> icon = Child<Sprite>("arenaIcon");
    Ref<Label> label = Child<Label>("label");
    Ref<Node> labelBg = Child("labelBg");
    Ref<Node> notificationIcon = Child("notificationIcon");
    const Color idleIconColor = Setting("idleIconColor", Color{1, 1, 1, 0.6f});
    const Color idleIconColorRed = Setting("idleIconColorRed", Color{1, 0.3f, 0.45f, 0.6f});

    bool cooldown = false;
    SequenceHandle timer;
    SequenceHandle finale;
};
