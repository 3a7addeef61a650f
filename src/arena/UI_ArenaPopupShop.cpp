// The arena screen's shop page.

#include "app/lobby/UI_HUD.h"
#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaShopItem.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"

namespace {

constexpr int kCardsPerRow = 4;

} // namespace

void UI_ArenaPopup::SetupShop() {
    const std::vector<ArenaOfferPtr> offers = UserProfile::GetArenaShopItems();
    const int count = static_cast<int>(offers.size());
    shopItems = Core::Duplicate(Child<UI_ArenaShopItem>("shopItemModel"), count, true);
    for (int i = 0; i < count; ++i) {
        Node& card = shopItems[i]->GetNode();
        card.name = fmt::format("offer{}", i + 1);
        // Fills rows of four from the left: card 5 is in column 1 of row 1, which the default
        // slotGap puts at (64, -104).
        card.position = slotGap * Vec2(i % kCardsPerRow, i / kCardsPerRow);
        shopItems[i]->Init(offers[i]);
    }
    // Comes after the cards are made, because it also refreshes each card's font colour.
    UpdateCurrencies();
}

Sequence UI_ArenaPopup::ShowShop() {
    clicked = true;
    SetState(ArenaState::Shop);
    FadeTo(Fader, 0, 0.1f);
    Particles->Stop();
    FadeTo(ShopFader, 1, 0.2f);
    PunchScale(ShopFader, 0.05f, 0.2f, 4);
    SlideButtonsOut();
    MoveY(StoreBackButton, 0, 0.25f).Ease(Ease::OutQuart);

    // Finishes an earlier bounce before the position is read. Otherwise reopening the shop in
    // mid-bounce would take a displaced height as the resting one, and the market would drift.
    Tweens::Complete(marketMover);
    marketMover->position.y += 16;
    MoveY(marketMover, marketMover->position.y - 16, 0.9f).Ease(Ease::OutElastic);
    Flash(marketSprite, Color::White * 3, 0.7f);
    TopAnchorShop->position.y = Screen::Height() / 4 + 80;
    MoveY(TopAnchorShop, Screen::Height() / 4, 1).Ease(Ease::OutElastic);
    for (int i = 0; i < std::ssize(shopItems); ++i) shopItems[i]->Run(shopItems[i]->AnimateEntrance(i));

    co_await Seconds(0.2f);
    clicked = false;
}

void UI_ArenaPopup::ShopReturnPressed() {
    if (clicked) return;
    // Without a run there is no ladder to return to; BackPressed sees the Shop state and quits.
    if (shopOnly) return BackPressed();
    // Started while State is still Shop, which makes the entrance drop the top bar in again.
    Run(AnimateEntrance(true));
    MoveY(StoreBackButton, -100, 0.25f).Ease(Ease::OutQuart);
    FadeTo(ShopFader, 0, 0.2f);
    FadeTo(Fader, 1, 0.1f);
}

void UI_ArenaPopup::PurchaseItem() {
    const auto card = std::ranges::find(shopItems, SelectedItem, [](const auto& item) { return item->ItemData; });
    // The card is looked up first, so SelectedItem is dereferenced only when a card in the shop
    // holds it. A sold offer or too few coins also ends here, before anything is charged.
    if (card == shopItems.end() || SelectedItem->Purchased || UserProfile::ArenaCoins() < SelectedItem->Price)
        return Core::LogWarning("PurchaseItem PROBLEMO!!!");

    UserProfile::PurchaseArenaItem(*SelectedItem);
    (*card)->Run((*card)->ShowItemPurchased());
    Run(CelebratePurchase(*card));
    // Follows the payment, so the labels and cards reflect the coins that are left.
    UpdateCurrencies();
}

void UI_ArenaPopup::PurchaseCanceled() {
    // The screen and the cards each have a guard; both are set and released together, or one of
    // them would stay blocked.
    clicked = UI_ArenaShopItem::clicked = false;
}

void UI_ArenaPopup::UpdateCurrencies() {
    Core::RenameLabelArray(SkullCoinsLabels, Core::GroupThousands(UserProfile::ArenaCoins()));
    for (const Ref<UI_ArenaShopItem>& card : shopItems) card->UpdateFontColor();
}

Sequence UI_ArenaPopup::CelebratePurchase(Ref<UI_ArenaShopItem> card) {
    clicked = UI_ArenaShopItem::clicked = true;
    for (const Ref<Sprite>& picture : {ConfirmationItem, ConfirmationItemShadow})
        picture->ShowAtNativeSize(card->IconSprite->SpriteName());
    // Ends a previous celebration first, so that its tweens cannot disturb the position and scale
    // set next.
    Tweens::Complete(ConfirmationFader);
    ConfirmationFader->SetWorldPosition(card->GetNode().WorldPosition());
    // The last celebration shrank this node to 0, so it has to be restored before the punch.
    ConfirmationFader->SetScale(1);
    PunchScale(ConfirmationFader, 0.2f, 0.7f);
    FadeTo(ConfirmationFader, 1, 0.25f);
    ConfirmationGlow->color = card->Glow->color;
    Fade(ConfirmationGlow, 1, 0.45f, 1.3f);
    Tint(ConfirmationItem, ColorList::Bleach, Color::White, 1);
    co_await Seconds(0.85f);

    const ArenaOfferPtr offer = card->ItemData;
    // Energy alone flies to its counter in the HUD; other purchases just fade away.
    if (offer->Type == Enums::ItemType::Energy)
        FXManager::Instance->ShowFlyingItemFX(ConfirmationFader->WorldPosition(), UI_HUD::Instance->GetEnergyPos(),
                                              offer->Amount, offer->Type);
    FadeTo(ConfirmationFader, 0, 0.25f);
    ScaleTo(ConfirmationFader, 0, 0.35f).Ease(Ease::OutBack);
    co_await Seconds(0.1f);

    Fade(card->PurchaseGlow, 1, 0, 0.5f);
    co_await Seconds(0.35f);
    // Released after the card's glow has had time to fade, so no second purchase starts during the
    // show.
    clicked = UI_ArenaShopItem::clicked = false;
}
