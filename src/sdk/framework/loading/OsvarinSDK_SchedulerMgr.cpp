#include "sdk/framework/loading/OsvarinSDK_SchedulerMgr.h"

REGISTER_COMPONENT(OsvarinSDK_SchedulerMgr);

int OsvarinSDK_SchedulerMgr::Schedule(TimerHandler methodName, float time, float repeatRate, int repeat,
                                      Ref<Node> obj) {
    if (!instance) Scenes::Persistent().AddChild("OsvarinSDK_SchedulerMgr")->AddComponent<OsvarinSDK_SchedulerMgr>();
    instance->newAddTimers[instance->autoIncId] = {std::move(methodName), repeatRate, time, repeat, obj, bool(obj)};
    return instance->autoIncId++;
}

int OsvarinSDK_SchedulerMgr::scheduleOnce(float time, TimerHandler methodName, Ref<Node> obj) {
    return Schedule(std::move(methodName), time, time, 1, std::move(obj));
}

void OsvarinSDK_SchedulerMgr::Unschedule(int timerId) {
    if (instance && instance->timers.contains(timerId)) instance->timers[timerId].isRemoved = true;
}

void OsvarinSDK_SchedulerMgr::Update() {
    timers.merge(newAddTimers);
    for (auto& [id, timer] : timers) timer.Step();
    std::erase_if(timers, [](const auto& entry) { return entry.second.isRemoved; });
}

void OsvarinSDK_SchedulerMgr::TimerNode::Step() {
    if (hasObj && !(obj && obj->IsActive())) isRemoved = true;
    time -= Time::Delta;
    if (isRemoved || time > 0) return;
    Guarded("timer", callback);
    time += repeatRate;
    if (repeat > 0 && --repeat == 0) isRemoved = true;
}
