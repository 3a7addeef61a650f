#pragma once

// The engine as the game sees it. Game code includes this and nothing else of core/, scene/, tween/ and ui/.

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/Resources.h"

#include <fmt/core.h>

using namespace engine;
