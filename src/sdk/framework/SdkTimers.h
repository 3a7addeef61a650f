#pragma once

#include "engine/Engine.h"

/// A set of timers counted in frame time. Callbacks may add and remove timers freely.
class SdkTimers {
public:
    using TimerHandler = std::function<void()>;

    /// Fires after `time` and then every `repeatRate`, `repeat` times in all or, for 0, without end. It ends for good
    /// when `obj`, if given, is hidden or removed. Gives the timer's id.
    int Add(TimerHandler callback, float time, float repeatRate, int repeat, Ref<Node> obj);
    /// Finds a timer only from the step after it was added.
    void Remove(int timerId);
    void Step();

private:
    struct TimerNode {
        TimerHandler callback;
        float repeatRate = 0;
        /// Until the next firing.
        float time = 0;
        int repeat = 0;
        Ref<Node> obj;
        bool hasObj = false;
        bool isRemoved = false;

        void Step();
    };

    std::map<int, TimerNode> timers;
    /// Held back, so that a callback never changes the map that is being walked.
    std::map<int, TimerNode> newAddTimers;
    int autoIncId = 1;
};
