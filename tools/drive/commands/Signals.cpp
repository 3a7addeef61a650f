// The signals that end the game from outside, as a terminal's interrupt, a session's termination or a hang-up.

#include "Command.h"

#include <csignal>

namespace drive {
namespace {

void Send(const Arguments& a) {
    static const std::map<std::string, int, std::less<>> signals{{"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}};
    const auto signal = signals.find(a[0]);
    if (signal == signals.end()) throw Failure(a[0] + " is not INT, TERM or HUP");
    // Caught as the window catches it: the game answers in its next frame.
    raise(signal->second);
}

const CommandSet commands{
    {"signal INT|TERM|HUP", Runs::InGame, Send,
     "send the game a signal that ends it and run no frame; it answers as it does the window's close button"},
};

} // namespace
} // namespace drive
