// Real money: asking for a product, crediting the answer, and showing what was bought.

#include "app/GeneralManager.h"
#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/IdleLobby.h"
#include "data/Events.h"
#include "events/Purchaser.h"
#include "fx/results/UI_ResultsPopup.h"
#include "map/prompts/PromptKit.h"
#include "profile/OwedChests.h"
#include "town/shop/UI_ShopPopup.h"

using namespace prompts;
using Enums::BundleTypes;
using Enums::ChestTypes;

namespace {

std::string GemPile(int size) {
    return fmt::format("shop_gems_{}", size);
}

// Fills the view in one of three layouts: a lone gem pack with its gem count, the starter bundle
// with fixed pictures, or a larger bundle whose pictures follow its index and chest.
void ShowGoods(PromptView& view, const PaidGoods& goods) {
    const Color glow = GlowOf(TileType::Purple, 0.15f);
    const bool dark = goods.isDark;
    if (goods.bundleType == BundleTypes::None) {
        view.Picture(GemPile(goods.index), glow).Message(LanguageManager::Count("confirm_gemsuccessful", goods.gems));
        return;
    }
    view.Message(Text("confirm_bundle_successful"));
    if (goods.bundleType == BundleTypes::Starter) {
        view.Picture(GemPile(dark ? 4 : 3), glow)
            .Beside(CoinPile(1, dark), dark ? "energy_bundle_2" : "energy_bundle_1");
        return;
    }
    const std::string chest = goods.chest == ChestTypes::ShopGem ? "magic_chest" : "super_chest";
    // A dark bundle with index 3 and a ShopGem chest shows gem pile 4, coin pile 3 / 2 = 1 and
    // "magic_chest_dark". Every other chest kind takes the "super_chest" picture.
    view.Picture(GemPile(goods.index + 1), glow).Beside(CoinPile(goods.index / 2, dark), chest + (dark ? "_dark" : ""));
}

// Only shows goods that OnPurchaseFinished has already delivered; it runs when the player closes
// the result. A lone gem pack flies with no offset, while a bundle's gems and coins start 80 to
// either side so that they don't overlap.
void FlyGoods(const PaidGoods& goods) {
    PlaySfx(SoundClips::Collect);
    kGems.Fly(goods.gems, {goods.bundleType == BundleTypes::None ? 0 : 80, 0});
    kEnergy.Fly(goods.energy, {0, 100});
    Coin(goods.isDark).Fly(goods.gold, {-80, 0});
}

} // namespace

void UI_ConfirmationPopup::AttemptGemsPurchase(int index) {
    // Asked before the store is, because once real money has been taken it is too late to refuse
    // the goods.
    if (!PaidGoods::CanDeliver(index, false, false)) return RefuseGoods();
    GeneralManager::Purchaser->BuyConsumable(index);
}

void UI_ConfirmationPopup::AttemptBundlePurchase(int index) {
    if (!PaidGoods::CanDeliver(index, true, StateManager::DarkMode)) return RefuseGoods();
    GeneralManager::Purchaser->BuyBundle(index);
}

// Takes the answer for gem packs and bundles alike. A paid order is marked, checked against what
// is sold, delivered and queued for display, in that order. Delivery does not wait for the result
// popup, which may have to hold back.
void UI_ConfirmationPopup::OnPurchaseFinished(int index, bool success, bool bundle, std::string productId) {
    if (!success) {
        PlaySfx(SoundClips::Error);
        // A running advert closes the popup and clears the flag itself when it ends, so a failed
        // purchase must not do so underneath it.
        if (advert.IsRunning()) return;
        clicked = false;
        return CallItQuits();
    }
    // The mode comes from the product that was paid for, not from the mode on screen, which can
    // change between order and answer. Gem packs are never dark.
    const bool isDark = bundle && Purchaser::IsDarkProduct(productId);
    // An order for a product that is not sold is owed nothing. It is taken all the same, or it would come back at
    // every start.
    Purchaser::MarkCredited();
    if (!PaidGoods::IsSold(index, bundle, isDark)) {
        Log::Error(fmt::format("a paid order names {} {}, which is not sold; it gives and charges nothing",
                               bundle ? "bundle" : "gem pack", index));
        return PlaySfx(SoundClips::Error);
    }
    // Several orders can be answered while one result is showing. The queue keeps each of them
    // until ShowNextPurchase gets to it.
    purchases.push_back(PaidGoods::Deliver(index, bundle, isDark));
    if (bundle && UI_ShopPopup::Instance) UI_ShopPopup::Instance->ShowBundleSold(isDark);
    ShowNextPurchase();
    Events::Instance->UI_MARKET_PURCHASED();
}

/// A result takes the place of a question, but waits for anything that is still handing out goods.
void UI_ConfirmationPopup::ShowNextPurchase() {
    if (ConfirmationState == ScreenType::GemsPurchased || advert.IsRunning() || chestOpening.IsRunning() ||
        UI_ResultsPopup::Instance)
        return;
    // Queued purchases go before owed chests, and a chest is opened from here only when the lobby
    // is idle.
    if (!purchases.empty()) {
        // The close handler made in this call copies the goods it is given, so the front entry can
        // be dropped straight afterwards.
        LaunchPurchasedGemsSuccessful(purchases.front());
        purchases.pop_front();
    } else if (IsLobbyIdle()) {
        // Lowered first; OpenBundleChest raises it again if a chest is still owed, so it stays
        // down once the list is empty.
        chestsOwed = false;
        if (OwedChests::First()) chestOpening = Run(OpenBundleChest());
    }
}

void UI_ConfirmationPopup::LaunchPurchasedGemsSuccessful(const PaidGoods& goods) {
    // Read before Open and run when the result closes, so the question being replaced still gets
    // its closing step. The energy offer, for one, uses it to bring back the top bar's right-hand
    // column.
    const Callback replacedClose = actions.close;
    ShowGoods(Open(ScreenType::GemsPurchased, BackKey::Ignored), goods);
    view->Title(Text("confirm_purchasesuccess"), InkOf(TileType::Purple)).Continue("btn_continue");
    PlaySfx(SoundClips::GemCollect);
    actions.close = [=, this] {
        if (replacedClose) replacedClose();
        FlyGoods(goods);
        if (goods.chest != ChestTypes::None) chestOpening = Run(OpenBundleChest());
    };
}

/// Opens the oldest chest that is owed. The results popup grants its contents and strikes it off.
Sequence UI_ConfirmationPopup::OpenBundleChest() {
    const std::optional<OwedChests::Chest> chest = OwedChests::First();
    if (!chest) co_return;
    chestsOwed = true;
    using Page = UI_ShopPopup::ChestsPages;
    // These statics choose the chest and its page, so they are set before the shop or the results
    // popup is started below. ShopGem leads to the gem chest page, any other kind to the super
    // chest page.
    UI_ShopPopup::BundleChestPurchased = chest->kind;
    UI_ShopPopup::ChestsPage = chest->kind == ChestTypes::ShopGem ? Page::GemChest : Page::GemSuperChest;
    const bool hasModeSwitch = UserProfile::IsDarkModeUnlocked() && UI_DarkModeButton::Instance;
    if (hasModeSwitch && UI_ShopPopup::Instance) UI_DarkModeButton::Instance->ToggleButton(false, false);
    co_await NextFrame();

    // With the shop open, the chest goes through the shop's own opening sequence. Otherwise the
    // rewards are granted directly and the results popup is loaded without it.
    if (const Ref<UI_ShopPopup> shop = UI_ShopPopup::Instance) {
        shop->UpdateChestColors();
        shop->Run(shop->BuyChest());
        co_await NextFrame();
    } else {
        UI_ResultsPopup::GrantRewards();
        LoadPopup<Enums::Popups::ResultsPopup>();
    }
    // The extra frame keeps chestOpening running a little longer, which holds ShowNextPurchase
    // back while the results popup comes up. From then on its Instance does the blocking.
    co_await NextFrame();
}
