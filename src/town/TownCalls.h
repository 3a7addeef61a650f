#pragma once

#include "data/Enums.h"
#include "events/Gorvenne_PointConifg.h"

// The town's short ways of calling on the effects, the publisher's tracking and the tutorial.

using Dot = Gorvenne_PointConifg::PointConifgEnum;

/// Plays an effect at a node, `offset` interface units from it.
void PlayFX(Enums::AnimatedFXtype type, NodeArg at, Vec2 offset = {});
/// Has the fairy play that moment, unless she has before. Says whether she will.
bool StartMomentOnce(Enums::TutorialMoment moment);
