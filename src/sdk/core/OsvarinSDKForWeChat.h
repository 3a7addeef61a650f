#pragma once

#include "sdk/core/OsvarinSDKBase.h"

/// The platform object of the mini-game edition, which needs nothing of its own.
class OsvarinSDKForWeChat : public OsvarinSDKBase {};
