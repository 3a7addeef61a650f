/*
 * Fills a small badge with an icon, a colour and an amount, then lets it rise by 90 units while it
 * fades, and hides it. One lookup decides what counts as a currency, both for the badge and for
 * callers who want the icon alone. The rise starts from wherever the node stands, so the badge
 * must be placed before the call.
 */
#include "fx/pooled/UI_CollectFeedback.h"

#include "data/ColorList.h"
#include "data/Core.h"

REGISTER_COMPONENT(UI_CollectFeedback);

using Enums::ItemType;

namespace {

struct Currency {
    const char* icon;
    Color color;
};

std::optional<Currency> CurrencyOf(ItemType type) {
    using Enums::TileType;
    switch (type) {
    case ItemType::Gold: return Currency{"CoinIconUI3_1.5x", ColorList::GoldFontColor};
    case ItemType::Gems: return Currency{"icon_gems", ColorList::GetFontColor(TileType::Purple)};
    case ItemType::XP: return Currency{"icon_xp", ColorList::GetFontColor(TileType::Blue)};
    case ItemType::Energy: return Currency{"icon_energy", ColorList::EnergyFontColor};
    case ItemType::ArenaCoins: return Currency{"skull_coin", ColorList::GetFontColor(TileType::Purple)};
    case ItemType::DarkGold: return Currency{"CoinIconUI3_1.5x_dark", ColorList::DarkGoldFontColor};
    default: return {};
    }
}

} // namespace

std::optional<std::string> UI_CollectFeedback::IconOf(ItemType type) {
    const std::optional<Currency> currency = CurrencyOf(type);
    return currency ? std::optional<std::string>(currency->icon) : std::nullopt;
}

void UI_CollectFeedback::ShowFeedback(ItemType type, int amount) {
    if (const std::optional<Currency> currency = CurrencyOf(type)) {
        icon->ShowAtNativeSize(currency->icon);
        glow->color = currency->color;
    }
    // An amount of 0 shows a bare plus sign.
    amountLabel->SetText(amount == 0 ? "+" : "+" + Core::GroupThousands(amount));
    // The text borrows the glow's colour, made opaque because the fade below leaves the glow at an
    // alpha of 0.3. For a type that is no currency, icon and glow keep what they had, and the text
    // follows.
    amountLabel->color = amountLabel->gradientBottom = glow->color.WithAlpha(1);
    SetActive(true);

    Fade(glow, 1, 0.3f, 0.5f);
    PunchScale(this, 0.2f, 0.4f, 4, 0.5f);
    PunchScale(icon, 1.5f, 1);
    PunchScale(amountLabel, 0.5f, 0.3f, 2, 0.5f);
    MoveY(this, GetNode().position.y + 90, duration).Ease(Ease::InExpo);
    Fade(fader, 1, 0, duration).Ease(Ease::InExpo).OnComplete(this, [this] { SetActive(false); });
}
