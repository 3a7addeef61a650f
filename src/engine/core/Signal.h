#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Calls its listeners at once and in subscription order. A listener is the pair of its owner and its handler, and the
/// same pair may be subscribed more than once. A raise calls the listeners as they stood when it began: one subscribed
/// during it first hears the next raise, and one unsubscribed during it is still called. A subscription ends with its
/// owner, and an owner that is gone is never called.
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
        listeners.push_back(std::make_shared<Listener>(Listener{owner, handler, Bind(owner, handler)}));
    }

    /// Ends the latest subscription of this owner with this handler, if there is one. Two lambdas are the same handler
    /// when they are of one type and, where they can be compared, equal.
    template <class Owner, class Handler>
    void Unsubscribe(Owner* owner, const Handler& handler) {
        RemoveLatest([&](const Listener& listener) {
            const Handler* kept = std::any_cast<Handler>(&listener.handler);
            if (!kept || listener.owner != static_cast<const Object*>(owner)) return false;
            if constexpr (std::equality_comparable<Handler>)
                return *kept == handler;
            else
                return true;
        });
    }

    /// Ends the owner's latest subscription, whatever its handler.
    void Unsubscribe(const Object* owner) {
        RemoveLatest([&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { listeners.clear(); }

    bool HasListeners() const {
        for (const auto& listener : listeners)
            if (listener->owner) return true;
        return false;
    }

    void Raise(Args... args) const {
        const std::vector<std::shared_ptr<Listener>> standing = listeners;
        for (const auto& listener : standing)
            if (listener->owner) Guarded("listener", [&] { listener->call(args...); });
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::any handler;
        std::function<void(Args...)> call;
    };

    void RemoveLatest(const auto& matches) {
        for (size_t i = listeners.size(); i-- > 0;) {
            if (!listeners[i]->owner || !matches(*listeners[i])) continue;
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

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
