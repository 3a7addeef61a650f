/*
 * Registers the text field's marker component with the engine.
 */
#include "sdk/framework/tools/OsvarinSDK_WXGameInputs.h"

REGISTER_COMPONENT(OsvarinSDK_WXGameInputs);
