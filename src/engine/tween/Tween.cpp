/*
 * Moves values over time by counting frames. A `Tween` is a handle to a shared `TweenState`, and
 * `running` owns a reference to each state until no link of its chain is alive, so a tween plays
 * on even if nobody keeps its handle. Once a frame `Tweens::Step` lets the tweens that are due
 * read their start values, steps them, and then drops the finished ones. Control calls on a handle
 * go through `LinksOf`, so they reach the whole chain, while settings such as the curve or delay
 * touch one link.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Clock.h"

namespace engine {

struct TweenState;
/// The links of a chain, in order. `running` keeps every link until none of them is alive, so that the chain can
/// still be rewound.
using Chain = std::vector<std::weak_ptr<TweenState>>;

struct TweenState {
    Ref<Node> target;
    Channel channel;
    float duration;
    Tween::Starter starter;
    Tween::Writer writer;

    Curve curve = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool snap = false;
    Signal<> completed;

    std::int64_t frames = 0;
    bool paused = false;
    bool ended = false;
    // Shared by all links of the chain, null for a lone tween. The chain points back weakly, since
    // states and chain would otherwise keep each other alive.
    std::shared_ptr<Chain> chain;
    /// Waiting when the frame began: a link starts in the frame after the one before it ended, as if delayed.
    bool held = false;

    bool IsAlive() const { return !ended && target; }
    // The delay counts once, not per run: delay 0.5, duration 1 and 3 loops give 3.5 seconds. It
    // means nothing for `kForever`, so `Step` tests for that first.
    float TotalSeconds() const { return delay + duration * loops; }

    /// A link waits while one before it is alive.
    bool IsWaiting() const {
        if (!chain) return false;
        for (const std::weak_ptr<TweenState>& link : *chain) {
            const std::shared_ptr<TweenState> held = link.lock();
            // Coming to itself before any living link means that its turn has come.
            if (held.get() == this) return false;
            if (held && held->IsAlive()) return true;
        }
        return false;
    }

    void ReadStartIfDue() {
        // Noted for every tween before any of them steps, so that the order in `running` cannot
        // let a link start in the frame in which the one before it ends.
        held = IsWaiting();
        if (!writer && IsAlive() && !paused && delay == 0 && !held)
            Guarded("tween", [&] { writer = starter(*target); });
    }

    void Step() {
        if (!IsAlive() || paused || held) return;
        ++frames;
        // The last frame goes through `Finish`, which shows exactly 1. The fraction below would
        // have wrapped round to 0 there.
        if (loops != Tween::kForever && frames >= Time::FramesIn(TotalSeconds())) return Finish();

        // With delay 0.25 and duration 0.5, one second in gives 0.75 elapsed and 1.5 runs: run 1
        // at time 0.5.
        const double elapsed = static_cast<double>(frames) / Time::kFramesPerSecond - delay;
        // Nothing is written during the delay, and a duration of zero must not reach the division.
        if (elapsed <= 0 || duration <= 0) return;
        const double runs = elapsed / duration;
        Show(static_cast<std::int64_t>(runs), static_cast<float>(runs - std::floor(runs)));
    }

    void Finish() {
        // Set before the callbacks, so that they find this link ended and a `Complete` from one of
        // them skips it.
        ended = true;
        // Runs count from 0. A yoyo of 2 loops ends on run 1, which goes backwards, and so lands
        // on the curve's value at 0.
        Show(loops - 1, 1);
        completed.Raise();
    }

    void Show(std::int64_t run, float time) {
        const bool backwards = loop == Loop::Yoyo && run % 2 == 1;
        try {
            // A tween with a delay, or one completed before its first step, reads its start only
            // here.
            if (!writer) writer = starter(*target);
            writer(curve.Evaluate(backwards ? 1 - time : time), snap);
        } catch (const std::exception& error) {
            ended = true;
            Log::Fault("tween of " + target->Path() + ": " + error.what());
        }
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;

/// The tween and the other links of its chain, in order.
std::vector<std::shared_ptr<TweenState>> LinksOf(const std::shared_ptr<TweenState>& state) {
    if (!state) return {};
    if (!state->chain) return {state};
    std::vector<std::shared_ptr<TweenState>> links;
    for (const std::weak_ptr<TweenState>& link : *state->chain)
        if (std::shared_ptr<TweenState> held = link.lock()) links.push_back(std::move(held));
    return links;
}

bool AnyIsAlive(const std::shared_ptr<TweenState>& state) {
    return std::ranges::any_of(LinksOf(state), [](const auto& link) { return link->IsAlive(); });
}

} // namespace

// The braces fill the first four members of `TweenState` by position, so their order there
// matters.
Tween::Tween(NodeArg target, Channel channel, float seconds, Starter starter)
    : state(std::make_shared<TweenState>(TweenState{&*target, channel, seconds, std::move(starter)})) {
    running.push_back(state);
}

Tween Tween::Ease(Curve curve) const {
    if (state) state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Delays add up: 0.2 and then 0.3 wait 0.5 seconds.
    if (state) state->delay += seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (!state) return *this;
    // Any negative count is endless, and 0 still runs once.
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loop = loop;
    return *this;
}

Tween Tween::Snap() const {
    if (state) state->snap = true;
    return *this;
}

Tween Tween::Then(Tween next) const {
    // With an empty handle on one side, the other is returned unchanged.
    if (!state || !next.state) return state ? *this : next;
    if (!state->chain) state->chain = std::make_shared<Chain>(Chain{state});
    // Already in this chain, or the same tween: adding it again would list its links twice.
    if (next.state->chain == state->chain) return next;
    // `LinksOf` gives a separate list, so the links can change chains during the loop. If a, b is
    // joined by c, which leads c, d, the chain becomes a, b, c, d.
    for (const std::shared_ptr<TweenState>& link : LinksOf(next.state)) {
        link->chain = state->chain;
        state->chain->push_back(link);
    }
    return next;
}

Signal<>* Tween::Completed() const {
    return state ? &state->completed : nullptr;
}

bool Tween::IsRunning() const {
    return AnyIsAlive(state);
}

void Tween::Complete() const {
    for (const std::shared_ptr<TweenState>& link : LinksOf(state)) {
        // Asked at each link's turn, because the callback of an earlier one may have ended it.
        if (!link->IsAlive()) continue;
        // Links before an endless one are completed by now, and those after it go on waiting.
        if (link->loops == kForever) return;
        link->Finish();
    }
}

void Tween::Kill() const {
    for (const std::shared_ptr<TweenState>& link : LinksOf(state)) link->ended = true;
}

void Tween::Rewind() const {
    // A tween with no living link is dropped from `running`, so resetting it would not make it
    // play again.
    if (!IsRunning()) return;
    // Latest first, so that each value ends where the earliest link on it began.
    const std::vector<std::shared_ptr<TweenState>> links = LinksOf(state);
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        if (!(*link)->target) continue;
        // Without a writer the link has changed nothing yet, and `Show` would make it read its
        // start now.
        if ((*link)->writer) (*link)->Show(0, 0);
        (*link)->frames = 0;
        (*link)->paused = true;
        (*link)->ended = false;
    }
}

void Tween::Pause() const {
    for (const std::shared_ptr<TweenState>& link : LinksOf(state)) link->paused = true;
}

void Tween::Play() const {
    for (const std::shared_ptr<TweenState>& link : LinksOf(state)) link->paused = false;
}

Wait Tween::operator co_await() const {
    // The copied handle keeps the state for as long as the wait lasts. A paused tween is still
    // alive, so the wait outlasts a pause.
    return {1, [tween = *this] { return !tween.IsRunning(); }};
}

// Returns handles in the order of `running`, oldest first, which `Rewind` relies on. Being a list
// of its own, it stays valid when callbacks start tweens.
std::vector<Tween> Tweens::Of(const Ref<Node>& target, Channel channel) {
    std::vector<Tween> found;
    for (const auto& state : running)
        if (state->target == target && state->IsAlive() && (channel == Channel::All || channel == state->channel))
            found.push_back(Tween(state));
    return found;
}

void Tweens::Complete(NodeArg target, Channel channel) {
    for (const Tween& tween : Of(target, channel)) tween.Complete();
}

void Tweens::Kill(NodeArg target, Channel channel) {
    for (const Tween& tween : Of(target, channel)) tween.Kill();
}

void Tweens::Rewind(NodeArg target, Channel channel) {
    // Latest first, so that the value ends where the earliest began.
    const std::vector<Tween> tweens = Of(target, channel);
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) tween->Rewind();
}

void Tweens::Pause(NodeArg target, Channel channel) {
    for (const Tween& tween : Of(target, channel)) tween.Pause();
}

void Tweens::Play(NodeArg target, Channel channel) {
    for (const Tween& tween : Of(target, channel)) tween.Play();
}

bool Tweens::IsTweening(NodeArg target, Channel channel) {
    // A tween that is delayed or waiting in its chain counts, a paused one does not.
    return std::ranges::any_of(Of(target, channel), [](const Tween& tween) { return !tween.state->paused; });
}

void Tweens::CompleteAll() {
    // Goes over a copy, because completion callbacks may add to `running`.
    for (const auto& state : std::vector(running)) Tween(state).Complete();
}

void Tweens::KillAll() {
    for (const auto& state : running) state->ended = true;
}

void Tweens::Step() {
    // Before anything moves, so that an older tween of the same value cannot overwrite a new one's start.
    for (const auto& state : running) state->ReadStartIfDue();
    // Tweens that the callbacks start take their first step in the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step();
    // A finished link stays while another link of its chain is alive, since `Rewind` may bring it
    // back.
    std::erase_if(running, [](const auto& state) { return !AnyIsAlive(state); });
}

} // namespace engine
