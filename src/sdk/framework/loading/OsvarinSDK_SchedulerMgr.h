#pragma once

#include "engine/Engine.h"

/// Timers counted in frame time. The first one scheduled brings the component to life, unless a scene has placed it.
class OsvarinSDK_SchedulerMgr : public Component {
public:
    using TimerHandler = std::function<void()>;

    /// Fires after `time` and then every `repeatRate`, `repeat` times in all or, for 0, without end. It ends for good
    /// when `obj`, if given, is hidden or removed. Gives the timer's id.
    static int Schedule(TimerHandler methodName, float time, float repeatRate, int repeat, Ref<Node> obj = {});
    static int scheduleOnce(float time, TimerHandler methodName, Ref<Node> obj = {});
    /// Finds a timer only from the frame after it was scheduled.
    static void Unschedule(int timerId);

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

    void Wake() override { instance = this; }
    void Update() override;

    static inline Ref<OsvarinSDK_SchedulerMgr> instance;

    std::map<int, TimerNode> timers;
    /// Held back, so that a callback never changes the map that is being walked.
    std::map<int, TimerNode> newAddTimers;
    int autoIncId = 1;
};
