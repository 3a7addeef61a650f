#pragma once

#include "BattlePlayer.h"
#include "engine/Engine.h"
#include "monkey/Ledger.h"

#include <deque>

namespace drive {

/// A player with no sense and no patience: taps, double taps, drags, back keys, pauses and clock jumps at random.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance(seed) {}

    void Play(int inputs);
    /// Tries whatever shows until the main lobby is reached. Throws a `Failure` if it never is.
    void FindTheLobby();
    /// Its last few inputs, to go with a failure.
    std::string Trail() const;

private:
    void Act();
    void TapAt(Vec2 point);
    Vec2 AnyButton();
    Vec2 AnyPoint();
    void DragAbout();
    void JumpClock();
    void PlayBattle(int frames);
    void Frames(int count);
    void Note(std::string what);

    RandomStream chance;
    Ledger ledger;
    std::deque<std::string> trail;
};

} // namespace drive
