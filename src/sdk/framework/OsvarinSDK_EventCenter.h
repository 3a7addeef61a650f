#pragma once

#include "engine/Engine.h"
#include "sdk/framework/OsvarinSDK_BaseManager.h"

#include <any>

/// The SDK's events, by name. A name carries listeners of one kind, with a value or without, and a trigger of another
/// kind reaches nobody. A listener ends with its owner.
class OsvarinSDK_EventCenter : public OsvarinSDK_BaseManager<OsvarinSDK_EventCenter> {
public:
    template <class... Value>
    void AddEventListener(const std::string& name, Object* owner, auto action) {
        eventDic.try_emplace(name, Signal<Value...>());
        if (auto* signal = Find<Value...>(name)) signal->Subscribe(owner, std::move(action));
    }

    /// Ends the owner's latest registration.
    template <class... Value>
    void RemoveEventListener(const std::string& name, const Object* owner) {
        if (auto* signal = Find<Value...>(name)) signal->Unsubscribe(owner);
    }

    template <class... Value>
    void EventTrigger(const std::string& name, Value... info) {
        if (auto* signal = Find<Value...>(name)) signal->Raise(info...);
    }

    void Clear() { eventDic.clear(); }

private:
    template <class... Value>
    Signal<Value...>* Find(const std::string& name) {
        const auto entry = eventDic.find(name);
        return entry == eventDic.end() ? nullptr : std::any_cast<Signal<Value...>>(&entry->second);
    }

    std::map<std::string, std::any> eventDic;
};
