#pragma once

// What nearly all game code needs of the engine. Rarer widgets and the services are included by name.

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
#include "engine/scene/Application.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/Resources.h"
#include "engine/tween/Motions.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"

#include <fmt/core.h>

using namespace engine;
