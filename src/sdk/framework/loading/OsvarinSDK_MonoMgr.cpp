/*
 * Runs delayed and repeating calls as sequences on the component that asked for them, and keeps
 * their handles in `calls`, so that they can be found by name or component.
 */
#include "sdk/framework/loading/OsvarinSDK_MonoMgr.h"

OsvarinSDK_MonoController& OsvarinSDK_MonoMgr::Controller() {
    if (!controller)
        controller = Scenes::Persistent().AddChild("MonoController")->AddComponent<OsvarinSDK_MonoController>();
    return *controller;
}

void OsvarinSDK_MonoMgr::Schedule(std::string methodName, float time, std::optional<float> repeatRate,
                                  Component* component, std::function<void()> method) {
    std::erase_if(calls, [](const Call& call) { return !call.handle.IsRunning(); });
    // A repeat is a new call each time: with `time` 2 and `repeatRate` 0.5 they are due at 2, 2.5,
    // 3 and so on.
    const SequenceHandle handle = component->After(time, [=, this] {
        // Booked first, so that the method can cancel its own repeats.
        if (repeatRate) Schedule(methodName, *repeatRate, repeatRate, component, method);
        method();
    });
    calls.push_back({methodName, component, handle});
}

void OsvarinSDK_MonoMgr::CancelCalls(std::optional<std::string> methodName, const Component* component) {
    // Stopped calls stay listed until the next `Schedule` sweeps them out.
    for (const Call& call : calls)
        if (call.Matches(methodName, component)) call.handle.Stop();
}

bool OsvarinSDK_MonoMgr::IsCallPending(std::optional<std::string> methodName, const Component* component) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(methodName, component); });
}
