#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct Task;

/// What a sequence waits for: first some frames, then, frame by frame, a condition.
struct Wait {
    std::int64_t frames = 0;
    std::function<bool()> until;

    bool await_ready() const { return frames == 0 && until(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
/// At least one frame, also for 0.
Wait Seconds(float seconds);
/// Polls once a frame. Like the loop it stands for, it costs nothing if there is nothing to wait for.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A step sequence: a coroutine that does nothing until `Component::Run` starts it. Inside another sequence,
/// `co_await Step()` makes it a part of that one, like a function call that may wait.
/// Arguments go by value, and a capturing lambda is never a coroutine.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Sequence() { Discard(); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend struct Task;

    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
    void Discard() {
        if (coroutine) std::exchange(coroutine, {}).destroy();
    }

    std::coroutine_handle<promise_type> coroutine;
};

/// A started sequence or delayed call. Safe to keep and use after it has ended; `co_await` waits for its end.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A sequence that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Task> task;
};

/// Runs the started sequences, in the order they were started.
class Scheduler {
public:
    enum class Lifetime { WhileShown, WhileOwnerExists };

    static SequenceHandle Start(Component& owner, Sequence sequence, Lifetime lifetime);
    static void Step();
    /// Frees the sequences that have ended or lost their owner.
    static void Sweep();
};

} // namespace engine
