#pragma once

#include <algorithm>

/// Holds one count of a shared animation counter while it lives, so that a sequence gives its count back however it
/// ends. A counter that was cleared meanwhile stays at 0.
class Busy {
public:
    explicit Busy(int& counter) : counter(counter) { ++counter; }
    Busy(const Busy&) = delete;
    ~Busy() { counter = std::max(0, counter - 1); }

private:
    int& counter;
};
