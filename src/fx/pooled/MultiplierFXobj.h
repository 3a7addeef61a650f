#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The "2x" that hops away from an enemy who is hit by the colour it fears.
class MultiplierFXobj : public Component {
public:
    /// Ends by hiding the badge.
    Sequence Show(Enums::TileType type, int multiplier, Vec2 position, bool driftsRight);

private:
    Ref<Node> feedbackAlpha = Child("feedbackAlpha");
    Ref<Node> feedbackGlow = Child("feedbackGlow");
    Ref<Label> feedbackLabel = Child<Label>("feedbackLabel");
};
