#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Calls its listeners at once and in subscription order. A listener may raise, subscribe or unsubscribe from inside;
/// one that subscribes during a raise first hears the next. A subscription ends with its owner.
template <class... Args>
class Signal {
public:
    Signal() = default;
    /// Listeners belong to the original, not to a copy of the thing that holds the signal.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    /// `handler` is a method of `owner` or any callable; it takes all of the arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, Bind(owner, std::move(handler))}));
    }

    /// Ends the owner's latest subscription, if it has one.
    void Unsubscribe(const Object* owner) {
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i]->owner != owner) continue;
            listeners[i]->owner = nullptr;
            return;
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
    }

    bool HasListeners() const {
        for (const auto& listener : listeners)
            if (listener->owner) return true;
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners))
            if (listener->owner) Guarded("listener", [&] { listener->call(args...); });
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> call;
    };

    template <class Owner, class Handler>
    static std::function<void(Args...)> Bind(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return Bind(owner, std::bind_front(handler, owner));
        else if constexpr (std::is_invocable_v<Handler&, Args...>)
            return handler;
        else
            return [handler](Args...) mutable { handler(); };
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace engine
