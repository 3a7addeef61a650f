/*
 * Passes calls straight to the attached service, and holds messages coming the other way in a
 * queue until `DeliverMessages` hands them to the receivers registered by name. Receivers outlast
 * a change of service; queued messages do not.
 */
#include "engine/services/Native.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <map>
#include <utility>

namespace engine {
namespace {

/// The receiver's name and the message's.
using Address = std::pair<std::string, std::string>;

struct Receiver {
    Ref<Object> owner;
    Native::Handler handler;
};

std::shared_ptr<NativeService> attached;
std::map<Address, Receiver> receivers;
std::vector<std::pair<Address, std::string>> queued;

void Deliver(const Address& address, const std::string& text) {
    // A copy, since the handler may replace itself.
    const Receiver receiver = receivers[address];
    // Also false for an address that was never registered, since the lookup above then makes an
    // empty entry.
    if (receiver.owner)
        Guarded(address.second, [&] { receiver.handler(text); });
    else
        Log::Warning(fmt::format("Nobody receives the native message {}.{}", address.first, address.second));
}

} // namespace

void Native::Attach(std::shared_ptr<NativeService> service) {
    attached = std::move(service);
    queued.clear();
}

bool Native::IsAttached() {
    return attached != nullptr;
}

bool Native::IsInFront() {
    return attached && attached->IsInFront();
}

NativeValue Native::Call(std::string_view className, std::string_view method,
                         const std::vector<NativeValue>& arguments) {
    if (!attached) throw NativeError(fmt::format("no native service for {}.{}", className, method));
    // The copied pointer keeps the service alive until the call returns, even if the call itself
    // detaches it.
    return std::shared_ptr(attached)->Call(className, method, arguments);
}

void Native::Receive(std::string receiver, std::string message, Ref<Object> owner, Handler handler) {
    receivers[{std::move(receiver), std::move(message)}] = {std::move(owner), std::move(handler)};
}

void Native::Send(std::string receiver, std::string message, std::string text) {
    queued.emplace_back(Address(std::move(receiver), std::move(message)), std::move(text));
}

void Native::DeliverMessages() {
    // The queue is emptied before the first handler runs, so handlers may send without disturbing
    // the loop: with A and B queued, a C sent by A's handler waits for the next call, after B.
    for (const auto& [address, text] : std::exchange(queued, {})) Deliver(address, text);
}

} // namespace engine
