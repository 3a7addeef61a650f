#pragma once

/// The pages that the shop can be asked to open on.
enum class ShopPages { Market, BuyCoins, BuyGems, BuyBundles, None };
