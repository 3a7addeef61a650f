/*
 * Keeps the test mode switch and passes its value on to the listeners whose owners still live.
 */
#include "sdk/core/OsvarinSDK_GlobalValue.h"

void OsvarinSDK_GlobalValue::SetGameTestMode(bool value) {
    gameTestMode = value;
    // Walks a copy, so a callback may add or remove listeners without breaking the loop; such a
    // change counts from the next call on.
    for (const TestModeListener& listener : std::vector(GameTestModeEvent))
        if (listener.owner) listener.callback(value);
}

void OsvarinSDK_GlobalValue::GameTestModeAddEvent(Object* owner, std::function<void(bool)> callback) {
    if (std::ranges::none_of(GameTestModeEvent, [&](const auto& listener) { return listener.owner == owner; }))
        GameTestModeEvent.push_back({owner, std::move(callback)});
}

void OsvarinSDK_GlobalValue::GameTestModeRemoveEvent(const Object* owner) {
    std::erase_if(GameTestModeEvent, [&](const auto& listener) { return listener.owner == owner; });
}
