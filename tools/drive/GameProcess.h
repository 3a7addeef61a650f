#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace drive {

/// One launch of the game, as the driver sees it. It is a process of its own because the game's state is static, and
/// so that it can be killed as a phone would kill it.
class GameProcess {
public:
    /// What came of a request.
    struct Reply {
        std::optional<std::string> failure;
        std::vector<std::string> log;
        std::vector<std::string> faults;
        std::int64_t clock = 0;
        /// The game has shut down, because it was told to or by its own choice.
        bool closed = false;
        /// What it told the player as it closed of its own accord, because a baked file was damaged.
        std::optional<std::string> closing;
    };

    /// Forks. The game starts at the first request.
    explicit GameProcess(std::uint64_t seed);
    GameProcess(const GameProcess&) = delete;
    /// Kills the process if it is still there.
    ~GameProcess();

    // These fail if the process dies.
    Reply Start(const std::string& layout);
    Reply Run(const std::vector<std::string>& words);
    Reply Quit();

private:
    Reply Ask(const std::string& request, const std::vector<std::string>& words);
    void AwaitExit();

    pid_t pid = 0;
    int socket = -1;
};

} // namespace drive
