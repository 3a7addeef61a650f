#pragma once

#include "bake/sound/Wave.h"

namespace bake {

/// Runs the outside sound programs, in a scratch folder that lasts as long as it does. Failures are thrown.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    ~Studio();

    /// Removes the scratch folders of bakes that are no longer running: those that a signal ended left theirs.
    static void SweepLeftovers();

    /// Plays an ABC score through the sound font. Even a warning, such as for a bar that is too short, is a failure.
    Wave Perform(const fs::path& score) const;

    /// Takes out rumble and adds a room: `reverb` is 0 (none) to 100. The result ends in silence.
    Wave AddRoom(Wave dry, double reverb) const;

    /// The bytes of a FLAC file.
    std::string Encode(const Wave& wave) const;

private:
    fs::path folder;
};

} // namespace bake
