#pragma once

#include "bake/Cache.h"

namespace bake {

/// Replaces `output` with a FLAC file for every score and effect in `soundFolder`, and their index.
void BakeSound(const fs::path& soundFolder, const fs::path& output, const Cache& cache);

} // namespace bake
