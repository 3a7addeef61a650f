#pragma once

#include "bake/Cache.h"

namespace bake {

/// Replaces `output` with the pages of every atlas in `artFolder` and their index (see docs/content-pipeline.md), and
/// rewrites the contact sheets in `sheets` of each atlas whose pages changed.
void BakeArt(const fs::path& artFolder, const fs::path& output, const Cache& cache, const fs::path& sheets);

/// Writes contact sheets: of one atlas if it is named, and only of the sprites whose names contain `pattern`.
void BakeSheets(const fs::path& artFolder, const fs::path& output, const Cache& cache, const std::string& atlasName,
                const std::string& pattern);

} // namespace bake
