#pragma once

/// The tables that the profile does not change, which load before the heroes and the profile do.
namespace FixedTables {

/// The tuning values (over the remote settings already in), then the enemies, levels, arena and stalls.
void Load();

} // namespace FixedTables
