#pragma once

#include "data/records/StoreData.h"

/// Who crosses a stall's street at night: farm animals, or the stall's own enemies while it is locked.
class StallWalkers : public Component {
public:
    void CreatePeasants(StorePtr stall);
    void ShowAnimals(bool state);
    /// The walkers that can be seen.
    std::vector<Ref<Sprite>> OnStreet() const;
    /// Every animation a farm animal plays, walking and pecking.
    static std::vector<std::string> AnimalAnimations();

    /// The enemies have been driven off, though the stall may still be locked.
    bool zapped = false;

private:
    using Walker = Ref<SpriteAnimation>;

    static constexpr int roadHeight = 20;
    /// Seconds to cross the street, give or take the second number.
    static constexpr int peasantspeed = 40;
    static constexpr int peasantspeedIncremental = 8;

    /// `prewarm` starts the walker part of the way across.
    void Spawn(float delay, bool prewarm = false);
    Sequence SpawnAnimalsCoroutine(Walker walker, float delay, bool prewarm);
    /// Says whether this one stops to peck.
    bool Dress(const Walker& walker) const;
    Sequence Cross(Walker walker, bool pecks, bool prewarm);
    void SendMore();

    Ref<Node> peasantTemplate = Child("peasantTemplate");
    StorePtr data;
    std::vector<Walker> animalPeasants;
    bool animalIsShowing = false;
};
