/*
 * Lets objects that have no frame methods of their own run code in each frame. Listeners are kept
 * in three separate signals, so removing an owner from one leaves its registrations in the other
 * two alone.
 */
#pragma once

#include "engine/Engine.h"

/// Hands out frame callbacks. A listener ends with its owner.
class OsvarinSDK_MonoController : public Component {
public:
    using Listener = std::function<void()>;

    void AddUpdateListener(Object* owner, Listener listener) { updateEvent.Subscribe(owner, listener); }
    void RemoveUpdateListener(const Object* owner) { updateEvent.Unsubscribe(owner); }
    void AddFixedUpdateListener(Object* owner, Listener listener) { fixedupdateEvent.Subscribe(owner, listener); }
    void RemoveFixedUpdateListener(const Object* owner) { fixedupdateEvent.Unsubscribe(owner); }
    void AddLateUpdateListener(Object* owner, Listener listener) { LateUpdateEvent.Subscribe(owner, listener); }
    void RemoveLateUpdateListener(const Object* owner) { LateUpdateEvent.Unsubscribe(owner); }

private:
    /// Every frame is a fixed step.
    void Update() override {
        // Fixed listeners run before the ordinary ones of the same frame, so the latter see their
        // results.
        fixedupdateEvent.Raise();
        updateEvent.Raise();
    }
    void LateUpdate() override { LateUpdateEvent.Raise(); }

    Signal<> updateEvent;
    Signal<> fixedupdateEvent;
    Signal<> LateUpdateEvent;
};
