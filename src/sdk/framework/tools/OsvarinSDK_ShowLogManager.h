#pragma once

#include "engine/Engine.h"

/// Marks the node on which a host game may put a log viewer. It does nothing itself.
class OsvarinSDK_ShowLogManager : public Component {};
