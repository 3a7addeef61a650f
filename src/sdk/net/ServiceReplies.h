#pragma once

#include "sdk/net/OsvarinQueryGameGoodsReturnInfo.h"

#include <map>
#include <optional>
#include <string>

/// What the publisher's service answers to a login.
struct loginRepon {
    struct GameConfig {
        int serverVersoin = 0;
        std::string isOpenVideo;
        std::string trackNum;
        std::string isbn;
        bool ad_track_log = false;
        int isOpenPay_ios = 0;
        int isOpenPay = 0;
    };

    GameConfig gameConfig;
    int AgeAppropriate = 0;
};

/// Reads the service's replies. A text of another shape gives nothing; a member that is left out, or null, is empty.
struct ServiceReplies {
    using Goods = OsvarinQueryGameGoodsReturnInfo;
    /// Files by name, as the service sends a bundle of resources.
    using Archive = std::map<std::string, std::string>;

    /// Nothing, too, unless its code is the number 200.
    static std::optional<loginRepon> ReadLogin(const std::string& text);
    static std::optional<int> ReadAuthenticationStatus(const std::string& text);
    static std::optional<Goods> ReadGoods(const std::string& text);
    static std::vector<Goods> ReadGoodsLists(const std::string& text);
    static std::optional<Archive> ReadArchive(const std::string& bytes);
    static std::string WriteGoods(const Goods& goods);
};
