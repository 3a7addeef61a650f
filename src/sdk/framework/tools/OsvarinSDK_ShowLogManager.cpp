/*
 * Registers the marker component with the engine.
 */
#include "sdk/framework/tools/OsvarinSDK_ShowLogManager.h"

REGISTER_COMPONENT(OsvarinSDK_ShowLogManager);
