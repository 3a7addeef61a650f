#pragma once

#include "app/popups/PopupHelper.h"
#include "battle/board/Tile.h"

class GameManager : public PopupHelper {
public:
    static inline Ref<GameManager> Instance;
    Enums::GameplayState gameplaystate = Enums::GameplayState::OnHold;
    static inline bool GameHasStarted = false;
    static inline int MatchIndex = 0, MatchCount = 0, AnimatingBoardCounter = 0;
    Ref<Node> PopupNest, StoreNest, TopNest;
    static void SetGameplayState(Enums::GameplayState) {}         // UNBUILT
    void GrayOutBoard(float, float) {}                            // UNBUILT
    void ParalyzeTiles(Enums::TileType, bool) {}                  // UNBUILT
    Ref<Tile> GetRandomTile(bool, Enums::TileType) { return {}; } // UNBUILT
};
