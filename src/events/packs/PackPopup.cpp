/*
 * Runs the sale of one pack from opening to delivery. `Open` subscribes to the purchase signal and
 * fills the popup, `buyGift` asks the subclass to start the purchase, and `OnPurchaseFinished`
 * delivers the goods once the signal names this very pack. Ids count from 1, while products are
 * asked for and compared by index, one less.
 */
#include "events/packs/PackPopup.h"

#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "events/Purchaser.h"
#include "events/packs/PackHeadline.h"
#include "events/packs/PaidGifts.h"
#include "events/packs/UI_NewUserGiftItem.h"

PackPopup::PackPopup(Enums::BundleTypes kind, Enums::ScreenState screen) : EventPopup(screen), kind(kind) {}

void PackPopup::Open(const GiftEntry& pack, Signal<bool>& screenSignal, Signal<bool, std::string>& purchaseSignal) {
    purchaseSignal.Subscribe(this, &PackPopup::OnPurchaseFinished);
    RegisterButton(buyButton, &PackPopup::buyGift);

    nowGiftID = pack.id;
    giftItem->SetActive(pack.reward.size() > 1);
    buyButton->SetActive(!pack.reward.empty());
    if (!pack.reward.empty()) InitData(pack);
    LaunchPopup(screenSignal, 0.9f);
}

void PackPopup::InitData(const GiftEntry& pack) {
    soldOutMoneyLabels->SetText(Core::MoneyPrice(PaidGifts::Price(kind, nowGiftID - 1)));
    moneyLabels->SetText(Core::MoneyPrice(pack.ordmoney));
    headline->Show(pack.reward.front(), kind == Enums::BundleTypes::DailyTimePay);

    const int count = static_cast<int>(pack.reward.size()) - 1;
    // With the default offset of 60, two cells stand 120 apart at x = -60 and 60, and three stand
    // 100 apart at -100, 0 and 100.
    const float step = count == 2 ? 2 * offsetItemX : 40 + offsetItemX;
    const auto cells = Core::Duplicate(giftItem, count, true);
    for (int i = 0; i < count; ++i) {
        cells[i]->GetNode().position = {step * (i - (count - 1) / 2.0f), -6};
        cells[i]->Show(pack.reward[i + 1]);
    }
}

void PackPopup::buyGift() {
    if (closing) return;
    clicked = true;
    After(0.2f, [this] { clicked = false; });
    RequestPurchase(nowGiftID - 1);
}

void PackPopup::OnPurchaseFinished(bool success, std::string productId) {
    if (!success) return PlaySfx(Enums::SoundClips::Error);
    if (closing || Purchaser::KindOf(productId) != kind || IndexOf(productId) != nowGiftID - 1) return;

    // Set before delivery: the popup stays for another 0.1 seconds, in which a second success or a
    // click on the buy button must not count again.
    closing = true;
    Purchaser::MarkCredited();
    PaidGifts::Deliver(kind, nowGiftID - 1);
    After(0.1f, [this] { QuitPopup(true); });
    Events::Instance->UI_MARKET_PURCHASED();
}
