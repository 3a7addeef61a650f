#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The one pointer (mouse or touch) and the keys. Positions are in interface units.
class Input {
public:
    enum class Key { Back, Backspace, Enter };

    // What the window or a script reports. It takes effect in the following frames, one press or release to a frame,
    // so even the quickest tap is held for one.

    static void FeedMove(Vec2 position);
    static void FeedPress(Vec2 position);
    static void FeedRelease(Vec2 position);
    static void FeedWheel(float notches);
    static void FeedKey(Key key);
    /// Any key of a keyboard, by the name that SDL gives its place: "G", "Left Shift", "PageUp", "Keypad *".
    static void FeedKey(std::string name, bool down);
    /// Typed characters, as UTF-8.
    static void FeedText(std::string_view text);
    /// Whether everything that was fed has taken effect.
    static bool IsDrained();

    // Polling, whatever the pointer is over.

    static bool WentDown();
    static bool IsHeld();
    static bool WentUp();
    static Vec2 Position();
    /// What was under the pointer when it last went down.
    static Ref<Node> Selected();
    static bool IsDragging();
    static bool KeyWentDown(Key key);
    static bool KeyWentDown(std::string_view name);
    static bool KeyWentUp(std::string_view name);
    static bool KeyIsHeld(std::string_view name);
    /// In this frame.
    static const std::string& TypedText();

    /// What a press there would land on.
    static Ref<Node> NodeAt(Vec2 position);
    /// Tells the node's listeners and components of a click, wherever the pointer is.
    static void Click(const Ref<Node>& node);

    /// Turns what was fed into this frame's state and callbacks.
    static void Step();
    static void Reset();

private:
    static void Press();
    static void Release();
    static void FollowPointer();
    static void HoverOver(Ref<Node> node);
    static Ref<Component> Offer(Ref<Node> node, const std::function<bool(Component&)>& takes);
    static void Notify(const Ref<Node>& node, const std::function<void(Component&)>& call);
};

} // namespace engine
