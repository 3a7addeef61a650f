/*
 * Runs coroutines as tasks, each tied to an owning component. `Scheduler::Start` runs a new
 * sequence at once up to its first wait, and each later `Step` resumes those whose frame has come
 * and whose condition holds. A `Wait` finds its task through `running`, which is set only within
 * `ResumeIfDue`, so it can be awaited only in a started sequence. The list owns the tasks until
 * `Sweep`; handles hold them weakly.
 */
#include "engine/scene/Sequence.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A started sequence and what it is waiting for.
struct Task {
    // The handle is read from the member, as the parameter is already moved from; `sequence` must
    // therefore stay declared before `waiting`.
    Task(Component& owner, Sequence sequence, Scheduler::Lifetime lifetime)
        : sequence(std::move(sequence)), waiting(this->sequence.coroutine), owner(&owner), lifetime(lifetime),
          generation(owner.sequenceGeneration) {}

    bool IsAlive() const {
        if (ended || !owner || owner->removed) return false;
        return lifetime == Scheduler::Lifetime::WhileOwnerExists || generation == owner->sequenceGeneration;
    }

    void ResumeIfDue();

    Sequence sequence;
    /// The innermost coroutine, which is the one to resume.
    std::coroutine_handle<> waiting;
    std::int64_t dueFrame = 0;
    std::function<bool()> until;
    Ref<Component> owner;
    Scheduler::Lifetime lifetime;
    int generation;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<Task>> tasks;
Task* running = nullptr;

} // namespace

void Task::ResumeIfDue() {
    if (Time::Frame() < dueFrame || !IsAlive()) return;

    // Sequences nest: one that starts another resumes it from inside its own step, so the outer
    // task has to be put back afterwards.
    Task* const interrupted = std::exchange(running, this);
    try {
        // While the condition fails, `dueFrame` stays in the past, so the next step polls again.
        if (!until || until()) waiting.resume();
        if (sequence.coroutine.done()) {
            ended = true;
            // Rethrows what the promise kept from the coroutine's body, so that the handler below
            // logs it.
            sequence.await_resume();
        }
    } catch (const std::exception& error) {
        ended = true;
        Log::Fault("sequence of " + owner->Describe() + ": " + error.what());
    }
    running = interrupted;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    running->waiting = waiting;
    // With 3 frames in frame 10 the task is due in frame 13. The minimum of 1 keeps a 0 from
    // resuming within the same frame.
    running->dueFrame = Time::Frame() + std::max<std::int64_t>(frames, 1);
    running->until = std::move(until);
}

Wait NextFrame() {
    return {1, {}};
}

Wait Seconds(float seconds) {
    return {Time::FramesIn(seconds), {}};
}

Wait Until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return {0, std::not_fn(std::move(condition))};
}

bool SequenceHandle::IsRunning() const {
    const std::shared_ptr<Task> started = task.lock();
    return started && started->IsAlive();
}

void SequenceHandle::Stop() const {
    if (const std::shared_ptr<Task> started = task.lock()) started->ended = true;
}

Wait SequenceHandle::operator co_await() const {
    return {1, [other = *this] { return !other.IsRunning(); }};
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence, Lifetime lifetime) {
    const auto task = std::make_shared<Task>(owner, std::move(sequence), lifetime);
    tasks.push_back(task);
    task->ResumeIfDue();
    return SequenceHandle(task);
}

// A sequence started during the pass is reached in it too, but its first wait has already put
// `dueFrame` ahead.
void Scheduler::Step() {
    // By index: a step may start more.
    for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->ResumeIfDue();
    Sweep();
}

void Scheduler::Sweep() {
    // The locals of a discarded sequence may start others as they go, so they go after the list is in order.
    std::vector<std::shared_ptr<Task>> discarded;
    std::erase_if(tasks, [&](const std::shared_ptr<Task>& task) {
        if (task->IsAlive()) return false;
        discarded.push_back(task);
        return true;
    });
}

} // namespace engine
