/*
 * Lays out the cards of one chest and brings them out in the order of the prizes, each waiting for
 * the one before. Fill or MakeCards has to come first, then EmptyChest, then Settle, which moves
 * the row to its resting place and decides whether it scrolls. While it scrolls, LateUpdate keeps
 * the arrows in step.
 */
#include "fx/results/RewardRow.h"

#include "data/Core.h"
#include "data/Sounds.h"
#include "engine/ui/ScrollView.h"
#include "fx/results/RewardChest.h"
#include "fx/results/UI_RewardItem.h"

REGISTER_COMPONENT(RewardRow);

namespace {

constexpr int kCardsInWindow = 4;

} // namespace

void RewardRow::MakeCards(int count) {
    items = Core::Duplicate(tokenWidget, count, count > 0);
    Core::AlignArray(items, -UI_RewardItem::OffsetCard);
}

void RewardRow::Fill(const Prizes& prizes) {
    MakeCards(static_cast<int>(prizes.size()));
    for (size_t i = 0; i < items.size(); ++i) items[i]->Init(prizes.at(i));
}

Sequence RewardRow::EmptyChest(Ref<RewardChest> chest, std::function<float()> speed) {
    chest->Open();
    for (const Ref<UI_RewardItem>& card : items) {
        card->Run(card->AnimateEntrance(chest->Mouth(), card == items.back()));
        chest->CoughUp(speed());
        co_await Seconds(0.15f);
        PlayVariedSfx(Enums::SoundClips::Match2, 0.9f, 1.1f);
        // The flag is shared by all cards, so the next one starts only when no card is moving.
        co_await While([] { return UI_RewardItem::Animating; });
    }
    chest->ChestOpenGlow->SetActive(false);
}

Sequence RewardRow::Settle(Rest rest, int windowWidth) {
    const bool overflows = items.size() > kCardsInWindow;
    const float gap = UI_RewardItem::OffsetCard;
    // Three cards at scale 1 move by one gap, (3 - 1) / 2. From five cards on the shift stays at
    // 2.5 gaps, however long the row is.
    const float centred = overflows ? 2.5f * gap : (items.size() - 1.0f) * gap * ItemsFader->scale.x / 2;
    const float x = rest == Rest::Centred ? centred : ItemsFader->position.x - 1.5f * gap;

    ItemScroller->GetNode().SetWidth(windowWidth);
    // The division is whole: a window of 480 puts the arrows at 258 and -258.
    moreRight->position.x = windowWidth / 2 + 18;
    moreLeft->position.x = -moreRight->position.x;
    co_await MoveX(ItemsFader, x, 0.2f).Snap();

    const bool scrolls = overflows || rest == Rest::ShowingTheBest;
    ItemScroller->SetEnabled(scrolls);
    ItemScroller->GetNode().collider.enabled = scrolls;
}

void RewardRow::FinishShowing() const {
    for (const Ref<UI_RewardItem>& card : items) card->FinishShowing();
}

/// An arrow stands at each end behind which a card is hidden.
void RewardRow::LateUpdate() {
    if (!ItemScroller->IsEnabled()) return;
    const float edge = ItemScroller->GetNode().Width() / 2;
    // The last card lies furthest left, so it decides about the left arrow and the first card
    // about the right one.
    moreLeft->SetActive(items.back()->GetNode().ScreenPosition().x < -edge);
    moreRight->SetActive(items.front()->GetNode().ScreenPosition().x > edge);
}
