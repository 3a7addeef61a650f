#pragma once

#include <string>

/// The SDK's own coin wallet. The game keeps its currencies in the profile instead.
class OsvarinSDK_CoinData {
public:
    static inline const std::string ON_COIN_CHANGE = "ON_COIN_CHANGE";
    /// The balance of a new wallet.
    static inline std::string CoinInitVal = "0";

    static float coin() { return _coin; }
    /// Never below 0. It is neither stored nor announced.
    static void SetCoin(float value) { _coin = value < 0 ? 0 : value; }
    /// The balance as it is stored and shown.
    static std::string CoinText();

    /// Loads the balance; a damaged one changes nothing.
    static void OnInit();
    /// Refuses to take more than there is.
    static bool AddCoin(float addCoin, float delayTime = 0);
    static bool CheckCoinEnough(float need) { return need <= _coin; }

private:
    static inline float _coin = 0;
};
