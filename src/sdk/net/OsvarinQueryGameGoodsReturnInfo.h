#pragma once

#include <string>
#include <vector>

/// One thing on sale.
struct OsvarinQueryGameGoodsReturnInfo_data {
    float price = 0;
    int actionId = 0;
    std::string productName;
};

/// A list of goods. Its `code` is 200 if it is fresh from the service, and 201 if it is a copy kept here: the one
/// stored from the last good answer, or the one shipped with the game.
struct OsvarinQueryGameGoodsReturnInfo {
    /// The channels that a list shipped with the game is for.
    std::vector<std::string> Platforms;
    std::vector<OsvarinQueryGameGoodsReturnInfo_data> data;
    int code = 0;
};
