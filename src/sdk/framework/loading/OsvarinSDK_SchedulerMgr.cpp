/*
 * Passes static calls on to the timers of one component, which steps them every frame.
 */
#include "sdk/framework/loading/OsvarinSDK_SchedulerMgr.h"

REGISTER_COMPONENT(OsvarinSDK_SchedulerMgr);

int OsvarinSDK_SchedulerMgr::Schedule(TimerHandler methodName, float time, float repeatRate, int repeat,
                                      Ref<Node> obj) {
    // The new component's `Wake` has to set `instance` before the next line uses it.
    if (!instance) Scenes::Persistent().AddChild("OsvarinSDK_SchedulerMgr")->AddComponent<OsvarinSDK_SchedulerMgr>();
    return instance->timers.Add(std::move(methodName), time, repeatRate, repeat, std::move(obj));
}

int OsvarinSDK_SchedulerMgr::scheduleOnce(float time, TimerHandler methodName, Ref<Node> obj) {
    // The order of arguments differs from `Schedule`: a time of 2 becomes delay 2, rate 2 and one
    // run.
    return Schedule(std::move(methodName), time, time, 1, std::move(obj));
}

void OsvarinSDK_SchedulerMgr::Unschedule(int timerId) {
    if (instance) instance->timers.Remove(timerId);
}
