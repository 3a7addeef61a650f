#pragma once

#include <string>

/// The events raised when one of the SDK's settings changes.
struct OsvarinSDK_GlobalEventValue {
    static inline const std::string musTogChange = "musTogChange";
    static inline const std::string soundTogChange = "soundTogChange";
    static inline const std::string vibrateTogChange = "vibrateTogChange";
    static inline const std::string audioVolChange = "audioVolChange";
};
