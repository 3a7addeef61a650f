/*
 * Fills the tables in order of need: levels read the tuning values, stalls read the levels.
 */
#include "data/tables/FixedTables.h"

#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"

void FixedTables::Load() {
    Tuning::Init();
    EnemyDB::Init();
    LevelDB::Init();
    ArenaDB::Init();
    StoreDB::Init();
}
