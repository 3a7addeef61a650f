#pragma once

#include "sdk/framework/SdkTimers.h"

/// Timers for the game, by the rules of `SdkTimers`. The first one scheduled brings the component to life, unless a
/// scene has placed it.
class OsvarinSDK_SchedulerMgr : public Component {
public:
    using TimerHandler = SdkTimers::TimerHandler;

    static int Schedule(TimerHandler methodName, float time, float repeatRate, int repeat, Ref<Node> obj = {});
    static int scheduleOnce(float time, TimerHandler methodName, Ref<Node> obj = {});
    static void Unschedule(int timerId);

private:
    void Wake() override { instance = this; }
    void Update() override { timers.Step(); }

    static inline Ref<OsvarinSDK_SchedulerMgr> instance;

    SdkTimers timers;
};
