#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An argument or result of a native call; empty for a method without a result.
using NativeValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A native call that could not be made or that failed.
struct NativeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The platform's side of the bridge.
class NativeService {
public:
    virtual ~NativeService() = default;
    /// Throws `NativeError` for a class or method that it does not have. It answers later through `Native::Send`.
    virtual NativeValue Call(std::string_view className, std::string_view method,
                             const std::vector<NativeValue>& arguments) = 0;
    /// A screen of the platform's own covers the game, and has the keys.
    virtual bool IsInFront() const { return false; }
};

/// The bridge to the platform's own code: static calls by name go out, and messages to named receivers come back.
class Native {
public:
    using Handler = std::function<void(const std::string& text)>;

    /// Null detaches. Messages that are still queued are dropped.
    static void Attach(std::shared_ptr<NativeService> service);
    static bool IsAttached();
    static bool IsInFront();

    /// Throws `NativeError` when no service is attached or the call fails.
    static NativeValue Call(std::string_view className, std::string_view method,
                            const std::vector<NativeValue>& arguments = {});
    /// The same, and also throws when the result is not a `Result`.
    template <class Result>
    static Result CallFor(std::string_view className, std::string_view method,
                          const std::vector<NativeValue>& arguments = {}) {
        const NativeValue value = Call(className, method, arguments);
        if (const Result* result = std::get_if<Result>(&value)) return *result;
        throw NativeError(std::string(method) + " gave a result of another type");
    }

    /// Hands the receiver's messages of that name to `handler` while `owner` lives, in place of any earlier one.
    static void Receive(std::string receiver, std::string message, Ref<Object> owner, Handler handler);
    /// Queues a message; it is never delivered inside this call.
    static void Send(std::string receiver, std::string message, std::string text);
    /// Between frames: delivers, in order, what was queued before this call. A message for nobody is logged and
    /// dropped.
    static void DeliverMessages();
};

} // namespace engine
