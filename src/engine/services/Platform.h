#pragma once

namespace engine {

/// How the game is being run.
struct Platform {
    /// Started with `--editor`: the developer's shortcuts are on.
    static inline bool IsEditor = false;
};

} // namespace engine
