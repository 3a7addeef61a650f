/*
 * Each step takes in the timers added since the last one, counts every timer down by the frame's
 * time and drops the ended ones last.
 */
#include "sdk/framework/SdkTimers.h"

int SdkTimers::Add(TimerHandler callback, float time, float repeatRate, int repeat, Ref<Node> obj) {
    newAddTimers[autoIncId] = {std::move(callback), repeatRate, time, repeat, obj, bool(obj)};
    return autoIncId++;
}

void SdkTimers::Remove(int timerId) {
    if (timers.contains(timerId)) timers[timerId].isRemoved = true;
}

void SdkTimers::Step() {
    timers.merge(newAddTimers);
    for (auto& [id, timer] : timers) timer.Step();
    std::erase_if(timers, [](const auto& entry) { return entry.second.isRemoved; });
}

void SdkTimers::TimerNode::Step() {
    if (hasObj && !(obj && obj->IsActive())) isRemoved = true;
    time -= Time::Delta;
    if (isRemoved || time > 0) return;
    Guarded("timer", callback);
    // Adding keeps the overshoot: a 0.5 timer that fires at -0.1 next waits 0.4.
    time += repeatRate;
    if (repeat > 0 && --repeat == 0) isRemoved = true;
}
