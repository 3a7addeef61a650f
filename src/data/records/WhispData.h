#pragma once

#include "data/records/HeroData.h"

/// The placeholder heroes that fill the empty slots of the dark deck.
class WhispData {
public:
    static constexpr int Index = 99;
    /// The whisp's colour for each deck slot.
    static constexpr std::array<Enums::TileType, 5> WhispsTypes{Enums::TileType::Red, Enums::TileType::Yellow,
                                                                Enums::TileType::Blue, Enums::TileType::Purple,
                                                                Enums::TileType::Green};
    /// The colours handed out since a deck screen last cleared the list.
    static inline std::vector<Enums::TileType> WhispTypesInDeck;

    /// A new record on every call.
    static HeroPtr GetWhispData(Enums::TileType tileType);
    static HeroPtr GetWhispData(int deckIndex) { return GetWhispData(WhispsTypes.at(deckIndex)); }
};
