#pragma once

#include <string>
#include <string_view>

/// Ties the store's product ids to the action numbers of the payment service. The first row that matches answers.
class Gorvenne_PayConfig {
public:
    static void Init();

    /// 0 for a product that has no row.
    static int GetPayIDByPayName(std::string_view productId);
    /// For an action number that has no row these answer "", -1 and false.
    static std::string GetPayGameNameByPayID(int actionId);
    static int GetPayBundleTypeByPayID(int actionId);
    static bool GetPayIsDarkeByPayID(int actionId);
};
