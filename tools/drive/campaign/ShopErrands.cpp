/*
 * Opens chests and buys bargains in the market through the game's own screens. Each purchase or
 * opening is an errand made of a step, which heads for the right screen, scrolls and taps, and of
 * a test that reads the result from the profile or the offer. The step can be repeated from
 * wherever the player stands, as it looks at the current screen first.
 */
#include "app/StateManager.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "campaign/Hands.h"
#include "data/Tuning.h"
#include "data/records/MarketItemData.h"
#include "profile/UserProfile.h"
#include "town/shop/ChestDisplay.h"
#include "town/shop/ChestOffer.h"
#include "town/shop/ShopPanel.h"
#include "town/shop/UI_MarketItem.h"
#include "town/shop/UI_ShopPopup.h"

namespace drive {
namespace {

using Enums::ScreenState;

constexpr int kMarketSlots = 3;

/// One step towards the shop or the chests. True once that screen shows.
bool HeadFor(ScreenState screen, bool dark) {
    // The popup may not exist yet when the state has changed already, so both are asked for before
    // anything is tapped in it.
    if (StateManager::ScreenState == screen && StateManager::DarkMode == dark) return bool(UI_ShopPopup::Instance);
    HeadThroughLobby(dark, screen == ScreenState::Shop ? "shopButton" : "chestsButton");
    return false;
}

bool TurnToPageOf(const Component& part) {
    return ScrollTo(part.GetNode().GetAbove<ShopPanel>()->GetNode());
}

void OpenAll(ChestsPages page, bool dark) {
    const ChestOffer offer = ChestOffer::For(page, dark);
    // Keys are used up on every page, but gems are spent on the GemChest alone. The order of the
    // tests matters: the gem cost is read only for that page.
    const auto isDone = [&] {
        return !offer.HasKeys() && (page != ChestsPages::GemChest || UserProfile::Gems() < *offer.gemCost);
    };
    const auto step = [&] {
        if (!HeadFor(ScreenState::Chests, dark)) return;
        const Ref<ChestDisplay> chest = UI_ShopPopup::Instance->GetNode().GetAll<ChestDisplay>().at(ToInt(page));
        if (TurnToPageOf(*chest) && UI_ShopPopup::ChestsPage == page) TryTap(chest->chestButton);
    };
    // An errand for each chest, as there may be more than fit into the time for one.
    while (!isDone()) {
        const int opened = UserProfile::ChestsOpenedCounter();
        Errand{"open a chest", [&] { return isDone() || UserProfile::ChestsOpenedCounter() > opened; }, step}.Run();
    }
}

void BuyOne(const MarketItemPtr& offer) {
    const int bought = offer->Consumed;
    const auto step = [&] {
        if (!HeadFor(ScreenState::Shop, offer->IsDark)) return;
        for (const Ref<UI_MarketItem>& card : UI_ShopPopup::Instance->GetNode().GetAll<UI_MarketItem>())
            if (card->Data == offer && TurnToPageOf(*card)) TryTap(card->GetNode().Child("button"));
    };
    // An offer that has been replaced in its slot ends the errand too, as its count would not rise
    // any more.
    const auto isDone = [&] { return offer->Consumed > bought || offer != MarketOffer(offer->Slot, offer->IsDark); };
    Errand{"buy in the market", isDone, step, "gotoButton"}.Run();
}

} // namespace

void OpenChests(bool dark) {
    for (const ChestsPages page : {ChestsPages::GoldenChest, ChestsPages::GemChest, ChestsPages::GemSuperChest})
        OpenAll(page, dark);
}

void GoToMarket(bool dark) {
    if (!Tuning::IsMarketUnlocked()) return;
    for (int slot = 0; slot < kMarketSlots; ++slot)
        while (const MarketItemPtr offer = MarketOffer(slot, dark)) {
            // Asked again before every unit, since each purchase lightens the purse and may meet
            // the need.
            if (!IsBargain(*offer)) break;
            BuyOne(offer);
        }
}

} // namespace drive
