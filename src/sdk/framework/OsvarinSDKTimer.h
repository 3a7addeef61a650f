/*
 * Gives static access to one shared set of timers. Both ways of starting a timer end in the same
 * Add call and return its id, which removeTimer takes, and the timers advance only in this
 * component's Update.
 */
#pragma once

#include "sdk/framework/OsvarinSDK_SingletonMonoAddToDontCanvas.h"
#include "sdk/framework/SdkTimers.h"

/// The SDK's own delayed and repeating calls, which tick on its canvas. `SdkTimers` has the rules.
class OsvarinSDKTimer : public OsvarinSDK_SingletonMonoAddToDontCanvas<OsvarinSDKTimer> {
public:
    using TimerHandler = SdkTimers::TimerHandler;

    // A single call is a repeating one with a count of 1; the delay also fills the interval
    // argument.
    static int Once(float time, TimerHandler methodName, Ref<Node> obj = {}) {
        return Forever(std::move(methodName), time, time, 1, std::move(obj));
    }
    static int Forever(TimerHandler methodName, float time, float repeatRate, int repeat, Ref<Node> obj = {}) {
        return GetInstance()->timers.Add(std::move(methodName), time, repeatRate, repeat, std::move(obj));
    }
    static void removeTimer(int timerId) { GetInstance()->timers.Remove(timerId); }

private:
    void Update() override { timers.Step(); }

    SdkTimers timers;
};
