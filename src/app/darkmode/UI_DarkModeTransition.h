#pragma once

#include "engine/Engine.h"

/// Covers a change of campaign with a flash of colour and a banner that names the new one.
class UI_DarkModeTransition : public Component {
public:
    /// Of the flash.
    static constexpr float duration = 0.4f;
    /// How long the banner stays.
    static constexpr float delay = 1;

    /// Does nothing while a flash is running.
    void StartTransition(bool on);

private:
    void Start() override;
    Sequence PlayTransition(bool on);
    Sequence ShowTicker(Ref<Node> ticker);
    Vec2 TickerPlace(bool inLobby) const;

    Ref<Node> fader = Child("fader");
    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> tickerFader = Child("tickerFader");
    Ref<Node> darkTicker = Child("darkTicker");
    Ref<Node> lightTicker = Child("lightTicker");
    Color blackoutColorOn = Setting<Color>("toDark");
    Color blackoutColorOff = Setting<Color>("toLight");
    Color blackoutColor = Blackout->color;
    Vec2 tickerPos = darkTicker->position;
    SequenceHandle transition;
    SequenceHandle banner;
};
