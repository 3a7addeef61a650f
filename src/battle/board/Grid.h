#pragma once

#include "battle/board/Tile.h"
#include "data/Enums.h"

class Grid : public Component {
public:
    static std::vector<Ref<Tile>> AllTiles() { return {}; } // UNBUILT
};
