#pragma once

#include "engine/services/Preferences.h"

/// Booleans in the preference store, kept as the integers 1 and 0.
class BoolPrefs {
public:
    static void SetBool(std::string_view name, bool value) { engine::Preferences::SetInt(name, value ? 1 : 0); }

    static bool GetBool(std::string_view name, bool defaultValue = false) {
        return engine::Preferences::HasKey(name) ? engine::Preferences::GetInt(name) == 1 : defaultValue;
    }
};
