#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace engine {

/// A node's tweens come in two groups that can be completed or killed apart.
enum class Channel { Transform, Color, All };

NAMED_ENUM(Loop, Restart, Yoyo)

struct TweenState;

/// A handle to a running change of one value. It is safe to use after the tween has ended; `co_await` waits for that.
///
/// A tween reads its start value when it first moves, eases out-quad unless told otherwise, runs on while its target
/// is hidden and ends with it. Of two on one value, the later wins.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Writes the value for an eased progress, and says whether to round it to whole units.
    using Writer = std::function<void(float progress, bool snap)>;
    /// Reads the start value and gives the writer.
    using Starter = std::function<Writer(Node& target)>;

    Tween() = default;
    Tween(NodeArg target, Channel channel, float seconds, Starter starter);

    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// `count` runs in all; the way back of a yoyo is one of them.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween Snap() const;
    /// Joins `next`, with any chain that it leads, on after the last link of this one's chain, and returns it, so that
    /// a chain reads in order. Each link waits for the one before to end, and then for its own delay. Any link's handle
    /// stands for the whole chain: it is completed, killed, rewound, paused and awaited as one.
    Tween Then(Tween next) const;

    /// Not called for a killed tween, nor once `owner` is gone. `handler` is a method of `owner` or any callable. In a
    /// chain it is the link's own, so the last link's comes at the end.
    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const {
        if (Signal<>* completed = Completed()) completed->Subscribe(owner, std::move(handler));
        return *this;
    }

    bool IsRunning() const;
    /// Jumps to the end and calls back. An endless loop is left alone.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Pause() const;
    void Play() const;

    Wait operator co_await() const;

private:
    friend class Tweens;

    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
    Signal<>* Completed() const;

    std::shared_ptr<TweenState> state;
};

/// All the tweens of one target, or of the game.
class Tweens {
public:
    static void Complete(NodeArg target, Channel channel = Channel::All);
    static void Kill(NodeArg target, Channel channel = Channel::All);
    static void Rewind(NodeArg target, Channel channel = Channel::All);
    static void Pause(NodeArg target, Channel channel = Channel::All);
    static void Play(NodeArg target, Channel channel = Channel::All);
    static bool IsTweening(NodeArg target, Channel channel = Channel::All);

    static void CompleteAll();
    static void KillAll();

    static void Step();

private:
    static std::vector<Tween> Of(const Ref<Node>& target, Channel channel);
};

} // namespace engine
