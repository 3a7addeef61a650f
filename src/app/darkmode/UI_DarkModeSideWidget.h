#pragma once

#include "engine/Engine.h"

/// Marks the holder of the switch that slides in at the side of a screen.
class UI_DarkModeSideWidget : public Component {};
