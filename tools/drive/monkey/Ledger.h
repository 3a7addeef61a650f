#pragma once

#include <string>

namespace drive {

/// Audits the stored profile from frame to frame. Each frame is one commit and the game can die after any of them, so
/// a price that is stored without its goods is a loss waiting for its kill.
class Ledger {
public:
    /// Call it after each frame. Throws a `Failure` for a negative balance, or a price paid for nothing.
    void Check();

private:
    std::string previous;
};

} // namespace drive
