/*
 * Gives code that is no component itself a way to run on one, the controller. Listeners and
 * sequences are handed straight on to it. Delayed calls of a component's method are stored as
 * records in `calls`, each with a sequence handle, and a component with an optional name picks out
 * which of them are meant.
 */
#pragma once

#include "sdk/framework/OsvarinSDK_BaseManager.h"
#include "sdk/framework/OsvarinSDK_MonoController.h"

/// Lends plain classes a component, for per-frame callbacks and for sequences that outlast the scene.
class OsvarinSDK_MonoMgr : public OsvarinSDK_BaseManager<OsvarinSDK_MonoMgr> {
public:
    void AddUpdateListener(auto... listener) { Controller().AddUpdateListener(listener...); }
    void RemoveUpdateListener(auto... listener) { Controller().RemoveUpdateListener(listener...); }
    void AddFixedUpdateListener(auto... listener) { Controller().AddFixedUpdateListener(listener...); }
    void RemoveFixedUpdateListener(auto... listener) { Controller().RemoveFixedUpdateListener(listener...); }
    void AddLateUpdateListener(auto... listener) { Controller().AddLateUpdateListener(listener...); }
    void RemoveLateUpdateListener(auto... listener) { Controller().RemoveLateUpdateListener(listener...); }

    SequenceHandle StartSequence(Sequence sequence) { return Controller().Run(std::move(sequence)); }
    // The handle stops its own sequence, so the controller isn't needed here.
    void StopSequence(const SequenceHandle& handle) { handle.Stop(); }
    // Reaches beyond the caller's own sequences: the late answers of `OsvarinSDK_ResMgr` and
    // `OsvarinSDK_ScenesMgr` are started through `StartSequence` too.
    void StopAllSequences() { Controller().StopAllSequences(); }

    // Delayed calls of a component's method, which end with the component. The name is what they are cancelled by.

    template <class M>
    void CallLater(std::string methodName, float time, M* component, void (M::*method)()) {
        // The method pointer decides what runs; the name is only a label and needn't match it. The
        // empty repeat rate marks a single call. The bound call holds the component as a raw
        // pointer, so it must not run after the component is gone.
        Schedule(std::move(methodName), time, std::nullopt, component, std::bind_front(method, component));
    }
    template <class M>
    void CallRepeating(std::string methodName, float time, float repeatRate, M* component, void (M::*method)()) {
        Schedule(std::move(methodName), time, repeatRate, component, std::bind_front(method, component));
    }
    // Without a name, all the component's calls are meant.
    void CancelCalls(std::optional<std::string> methodName, const Component* component);
    void CancelCalls(const Component* component) { CancelCalls(std::nullopt, component); }
    bool IsCallPending(std::optional<std::string> methodName, const Component* component) const;
    bool IsCallPending(const Component* component) const { return IsCallPending(std::nullopt, component); }

private:
    struct Call {
        std::string methodName;
        Ref<Component> component;
        SequenceHandle handle;

        // A missing name is replaced by the record's own, so that test then holds for any call: no
        // name matches both "Tick" and "Blink", while "Tick" matches only the first. A record
        // whose sequence has ended never matches, even if it is still in the list.
        bool Matches(const std::optional<std::string>& name, const Component* owner) const {
            return component == owner && name.value_or(methodName) == methodName && handle.IsRunning();
        }
    };

    OsvarinSDK_MonoController& Controller();
    void Schedule(std::string methodName, float time, std::optional<float> repeatRate, Component* component,
                  std::function<void()> method);

    Ref<OsvarinSDK_MonoController> controller;
    std::vector<Call> calls;
};
