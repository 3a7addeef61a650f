/*
 * Builds tweens that drive a node's values from where they are to an end value, along hops, or
 * through dying swings. A Property says how to read and write one value and on which channel; To,
 * Jump and Swing supply a path from start value and progress to a value, and Follow joins the two
 * into a Tween. Punches and shakes merely compute offsets for Swing. Animate goes round all this
 * and hands plain numbers to a callback.
 */
#include "engine/tween/Motions.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

/// One value of a node that can be tweened.
template <class T>
struct Property {
    // Plain function pointers, so the accessors must capture nothing. That lets the properties be
    // constants and be copied cheaply into the tweens.
    T (*get)(const Node&);
    void (*set)(Node&, T);
    Channel channel = Channel::Transform;
};

constexpr Property<Vec2> kPosition{[](const Node& n) { return n.position; }, [](Node& n, Vec2 v) { n.position = v; }};
constexpr Property<float> kX{[](const Node& n) { return n.position.x; }, [](Node& n, float v) { n.position.x = v; }};
constexpr Property<float> kY{[](const Node& n) { return n.position.y; }, [](Node& n, float v) { n.position.y = v; }};
constexpr Property<Vec2> kWorld{[](const Node& n) { return n.WorldPosition(); },
                                [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
// The other coordinate is read afresh at each write, so whatever else moves the node along it is
// not undone.
constexpr Property<float> kWorldX{[](const Node& n) { return n.WorldPosition().x; },
                                  [](Node& n, float v) { n.SetWorldPosition(Vec2(v, n.WorldPosition().y)); }};
constexpr Property<float> kWorldY{[](const Node& n) { return n.WorldPosition().y; },
                                  [](Node& n, float v) { n.SetWorldPosition(Vec2(n.WorldPosition().x, v)); }};
constexpr Property<Vec2> kScale{[](const Node& n) { return n.scale; }, [](Node& n, Vec2 v) { n.scale = v; }};
constexpr Property<float> kRotation{[](const Node& n) { return n.rotation; }, [](Node& n, float v) { n.rotation = v; }};
constexpr Property<Vec2> kSize{[](const Node& n) { return n.Size(); }, [](Node& n, Vec2 v) { n.SetSize(v); }};
constexpr Property<float> kWidth{[](const Node& n) { return n.Width(); }, [](Node& n, float v) { n.SetWidth(v); }};
constexpr Property<float> kAlpha{[](const Node& n) { return n.color.a; }, [](Node& n, float v) { n.color.a = v; },
                                 Channel::Color};
// This writes the alpha as well, so a tint's end colour must carry the alpha that the node should
// end with.
constexpr Property<Color> kColor{[](const Node& n) { return n.color; }, [](Node& n, Color v) { n.color = v; },
                                 Channel::Color};

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2, and 3.5 becomes 4.
float Snapped(float value) {
    return std::nearbyint(value);
}

Vec2 Snapped(Vec2 value) {
    return {Snapped(value.x), Snapped(value.y)};
}

// Lets Follow treat colours like the other types; snapping leaves them as they are.
Color Snapped(Color value) {
    return value;
}

/// `path` gives the value for a start value and a progress.
template <class T, class Path>
Tween Follow(NodeArg target, Property<T> property, float seconds, Path path) {
    // Works in two stages. The outer function reads the start value once and returns the writer,
    // which computes from that start and not from the node's present value, so rounding and
    // outside changes do not build up. The writer refers to the node and must not outlive it.
    return Tween(target, property.channel, seconds, [=](Node& node) -> Tween::Writer {
        return [&node, property, path, start = property.get(node)](float progress, bool snap) {
            const T value = path(start, progress);
            property.set(node, snap ? Snapped(value) : value);
        };
    });
}

template <class T>
Tween To(NodeArg target, Property<T> property, T end, float seconds) {
    // Callers compare with the end value, which the arithmetic alone can miss by a hair.
    return Follow(target, property, seconds,
                  [end](T start, float progress) { return progress == 1 ? end : LerpUnclamped(start, end, progress); });
}

Tween Jump(NodeArg target, Property<Vec2> property, Vec2 end, float height, int hops, float seconds) {
    const auto path = [=](Vec2 start, float progress) {
        // How far the current hop has come, from 0 to 1. The parabola below reaches `height` at
        // 0.5 and is 0 at both ends: with two hops, progress 0.25 is the top of the first, and
        // progress 1 is back on the ground.
        const float hop = progress * hops - std::floor(progress * hops);
        return LerpUnclamped(start, end, progress) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    // The path already shapes the motion, so progress has to run evenly for the hops to last
    // equally long.
    return Follow(target, property, seconds, path).Ease(Ease::Linear);
}

/// Swings through `offsets` and back to the start. Each swing takes longer than the one before.
template <class T>
Tween Swing(NodeArg target, Property<T> property, std::vector<T> offsets, float seconds) {
    // Zero offsets at both ends make the motion leave from the start value and return to it, so n
    // offsets give n + 1 swings.
    offsets.insert(offsets.begin(), T{});
    offsets.push_back(T{});
    const auto path = [offsets](T start, float progress) {
        const int swings = static_cast<int>(offsets.size()) - 1;
        // Swing k lasts k units of time. Three swings last 1 + 2 + 3 = 6 units, so at progress 0.5
        // the time is 3: the loop takes off 1 for the first swing, and the remaining 2 are the
        // very end of the second.
        float time = Clamp01(progress) * swings * (swings + 1) / 2;
        int swing = 1;
        while (swing < swings && time > swing) time -= swing++;
        return start + LerpUnclamped(offsets[swing - 1], offsets[swing], Curve(Ease::OutQuad).Evaluate(time / swing));
    };
    return Follow(target, property, seconds, path).Ease(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // Two is the least that makes a punch: one swing out and one back.
    return std::max(2, TruncateToInt(vibrato * seconds));
}

template <class T>
Tween Punch(NodeArg target, Property<T> property, T amount, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    std::vector<T> offsets;
    // One offset fewer than swings, as the last swing goes home. With 4 swings, an amount of 1 and
    // an elasticity of 0.5 the offsets are 1, -0.375 and 0.5. At elasticity 0 the odd ones are 0,
    // so the value returns to its start without crossing it.
    for (int i = 0; i < swings - 1; ++i)
        offsets.push_back(amount * (1 - static_cast<float>(i) / swings) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return Swing(target, property, std::move(offsets), seconds);
}

} // namespace

Tween MoveTo(NodeArg target, Vec2 position, float seconds) {
    return To(target, kPosition, position, seconds);
}

Tween MoveX(NodeArg target, float x, float seconds) {
    return To(target, kX, x, seconds);
}

Tween MoveY(NodeArg target, float y, float seconds) {
    return To(target, kY, y, seconds);
}

Tween MoveToWorld(NodeArg target, Vec2 position, float seconds) {
    return To(target, kWorld, position, seconds);
}

Tween MoveWorldX(NodeArg target, float x, float seconds) {
    return To(target, kWorldX, x, seconds);
}

Tween MoveWorldY(NodeArg target, float y, float seconds) {
    return To(target, kWorldY, y, seconds);
}

Tween ScaleTo(NodeArg target, float scale, float seconds) {
    // The braces cannot make a float, so this picks the Vec2 overload and does not call itself.
    return ScaleTo(target, {scale, scale}, seconds);
}

Tween ScaleTo(NodeArg target, Vec2 scale, float seconds) {
    return To(target, kScale, scale, seconds);
}

Tween RotateTo(NodeArg target, float degrees, float seconds) {
    return To(target, kRotation, degrees, seconds);
}

Tween ResizeTo(NodeArg target, Vec2 size, float seconds) {
    return To(target, kSize, size, seconds);
}

Tween WidthTo(NodeArg target, float width, float seconds) {
    return To(target, kWidth, width, seconds);
}

Tween JumpTo(NodeArg target, Vec2 position, float height, int hops, float seconds) {
    return Jump(target, kPosition, position, height, hops, seconds);
}

Tween JumpToWorld(NodeArg target, Vec2 position, float height, int hops, float seconds) {
    return Jump(target, kWorld, position, height, hops, seconds);
}

Tween PunchScale(NodeArg target, float amount, float seconds, int vibrato, float elasticity) {
    return PunchScale(target, {amount, amount}, seconds, vibrato, elasticity);
}

Tween PunchScale(NodeArg target, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(target, kScale, amount, seconds, vibrato, elasticity);
}

Tween PunchPosition(NodeArg target, Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Punch(target, kPosition, amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(NodeArg target, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target, kRotation, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(NodeArg target, Vec2 strength, float seconds, int vibrato) {
    // Its own chance, so that a shake never changes what the game rolls.
    static RandomStream chance;
    const int swings = SwingCount(vibrato, seconds);
    std::vector<Vec2> offsets;
    float degrees = chance.Range(0.0f, 360.0f);
    // Turning by 90 to 270 degrees sends each jolt at least a quarter turn away from the last, so
    // that two in a row never point nearly the same way. The reach shrinks evenly: 1, 0.8, 0.6 and
    // 0.4 for five swings.
    for (int i = 0; i < swings - 1; ++i, degrees += chance.Range(90.0f, 270.0f))
        offsets.push_back(Affine::From({}, degrees, {1, 1}).xAxis * strength * (1 - static_cast<float>(i) / swings));
    return Swing(target, kPosition, std::move(offsets), seconds);
}

Tween FadeTo(NodeArg target, float alpha, float seconds) {
    return To(target, kAlpha, alpha, seconds);
}

Tween Fade(NodeArg target, float from, float to, float seconds) {
    // Set before the tween is made, so that the node's own alpha is the start value that FadeTo
    // picks up.
    target->SetAlpha(from);
    return FadeTo(target, to, seconds);
}

Tween TintTo(NodeArg target, Color color, float seconds) {
    return To(target, kColor, color, seconds);
}

Tween Tint(NodeArg target, Color from, Color to, float seconds) {
    target->color = from;
    return TintTo(target, to, seconds);
}

Tween Flash(NodeArg target, Color from, float seconds) {
    // Has to come first: a flash begun during another would otherwise take the half-faded colour
    // for the one to return to. The colour is then passed to Tint by value, before Tint overwrites
    // it with `from`.
    Tweens::Complete(target, Channel::Color);
    return Tint(target, from, target->color, seconds);
}

Tween Flash(NodeArg target, float brightness, float seconds) {
    Tweens::Complete(target, Channel::Color);
    return Tint(target, target->color * brightness, target->color, seconds);
}

Tween Animate(NodeArg target, float from, float to, float seconds, std::function<void(float)> write, Channel channel) {
    // The node goes unused, because `from` is given and `write` decides where the number ends up.
    // The target still ties the tween to a node and channel.
    return Tween(target, channel, seconds, [=](Node&) -> Tween::Writer {
        return [=](float progress, bool snap) {
            // The end value is exact here too, so a count-up finishes on `to` itself.
            const float value = progress == 1 ? to : LerpUnclamped(from, to, progress);
            write(snap ? Snapped(value) : value);
        };
    });
}

} // namespace engine
