#pragma once

#include "app/popups/PopupHelper.h"

class OsvarinSDK_CommonInit {
public:
    static void Init(const std::string&, const std::vector<int>& /*sounds*/, bool) {} // UNBUILT
};
