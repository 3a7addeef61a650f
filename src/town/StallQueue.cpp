/*
 * Plays a queue of customers as one endless sequence per customer, each holding its own place
 * number. The customer at the front sends a short pulse as he goes to buy, and those behind wait
 * for it to move up one place. After buying he walks off the page, takes a new look and joins the
 * end, whose position the sequences share. CreatePeasants must come before ShowLineUp, which
 * starts and stops the sequences.
 */
#include "town/StallQueue.h"

#include "data/ColorList.h"
#include "data/Tuning.h"
#include "town/UI_StoreWidgets.h"

#include <numeric>

REGISTER_COMPONENT(StallQueue);

namespace {

/// Without a new look, the customer keeps the present one.
void ChangePeasantState(const Ref<SpriteAnimation>& customer, std::string_view type, std::optional<int> look = {}) {
    // The part of the prefix that names the look has a fixed length, so "peasant_07_idle_" is cut
    // to "peasant_07_" and then given the new state. This holds while looks have two digits.
    constexpr size_t kLookLength = std::string_view("peasant_00_").size();
    const std::string who = look ? fmt::format("peasant_{:02}_", *look) : customer->Prefix().substr(0, kLookLength);
    customer->SetPrefix(fmt::format("{}{}_", who, type));
    customer->Restart();
}

Tween Walk(const Ref<SpriteAnimation>& customer, Vec2 to, float seconds) {
    return MoveTo(customer, to, seconds).Ease(Ease::Linear);
}

/// Just off the page, in the street's half units.
int StreetEnd() {
    // A screen 400 wide gives 15 + 100 = 115.
    return 15 + Screen::Width() / 4;
}

} // namespace

void StallQueue::CreatePeasants(Ref<UI_StoreWidgets> stallScenery) {
    scenery = std::move(stallScenery);
    for (int i = 0; i < Tuning::LineMax; ++i)
        lineupPeasants.push_back((i == 0 ? peasantTemplate : peasantTemplate->Clone())->Require<SpriteAnimation>());
}

int StallQueue::GetPeasantID() {
    // Looks are drawn from a bag that is refilled once it is empty. Hiding the queue does not
    // refill it, so the next line-up goes on with the looks that are left.
    if (leftPeasants.empty()) {
        leftPeasants.resize(kLooks);
        std::iota(leftPeasants.begin(), leftPeasants.end(), 0);
    }
    const int look = Random::Pick(leftPeasants);
    std::erase(leftPeasants, look);
    return look;
}

Vec2 StallQueue::PlaceInLine(int place) const {
    // Place 0 is the spot itself and the line grows to the left: place 2 stands 48 units away.
    return LineupSpot->position - Vec2{place * lineupGap, 0};
}

void StallQueue::ShowLineUp(bool state) {
    if (std::exchange(lineupIsShowing, state) == state) return;

    // The old sequences have to end before new ones start, or two would steer the same customer.
    for (const SequenceHandle& running : std::exchange(LineupCoroutines, {})) running.Stop();
    lineFirstsy = true;
    endOfLine = Tuning::LineMax - 1;
    for (int place = 0; place < std::ssize(lineupPeasants); ++place) {
        const Customer customer = lineupPeasants[place];
        Tweens::Kill(customer);
        customer->SetActive(state);
        if (state) LineupCoroutines.push_back(Run(AnimateLineupPeasant(customer, place)));
    }
}

Sequence StallQueue::AnimateLineupPeasant(Customer customer, int place) {
    customer->GetNode().position = PlaceInLine(place);
    ChangePeasantState(customer, "idle", GetPeasantID());
    Tint(customer, ColorList::Bleach, Color::White, 0.5f);

    while (true) {
        for (; place > 0; --place) {
            co_await Until([this] { return moveLine; });
            // The wait grows with the place, so the line closes up from the front: place 1 sets
            // off after one second, place 3 after three.
            co_await Seconds(place);
            ChangePeasantState(customer, "walk");
            co_await StepInto(customer, place - 1, Tuning::LineWalkForward);
        }
        if (!std::exchange(lineFirstsy, false)) co_await Seconds(Tuning::LineWaitinlineDuration);
        // Not awaited, so the others close up while this customer is still buying.
        Run(MoveLine());
        co_await Buy(customer);

        // By the time the newcomer is there, the queue will have moved up.
        place = std::max(0, endOfLine++);
        // Moved off the page before the new look is put on, so the change is not seen in the
        // street.
        customer->GetNode().position.x = -StreetEnd();
        ChangePeasantState(customer, "walk", GetPeasantID());
        co_await StepInto(customer, place, Tuning::LineWalkinDuration);
    }
}

Sequence StallQueue::StepInto(Customer customer, int place, float seconds) {
    co_await Walk(customer, PlaceInLine(place), seconds);
    ChangePeasantState(customer, "idle");
    // Whoever steps in just ahead of the recorded end was the last in line. With the end at 3, the
    // step from place 3 to 2 lowers it to 2, and steps further forward leave it alone. A newcomer
    // sent to place 2 has raised it to 3, and his arrival brings it back.
    if (endOfLine == place + 1) --endOfLine;
}

Sequence StallQueue::Buy(Customer customer) {
    const float streetY = LineupSpot->position.y;
    const float rise = std::trunc(streetY) + 18;
    ChangePeasantState(customer, "walk");
    co_await Walk(customer, {0, streetY + rise}, Tuning::LineWalkinDuration);
    ChangePeasantState(customer, "back");
    co_await Seconds(Tuning::LineOrderDuration);

    // The coin flies on its own while the customer is already leaving.
    Run(AnimateCoinPurchase());
    Tint(customer, Color::White * 2, Color::White, 0.3f);
    ChangePeasantState(customer, "walk");
    // The way out has two legs of equal time: back down to the street at half the distance, then
    // level to the edge.
    co_await Walk(customer, {StreetEnd() / 2, streetY}, Tuning::LineWalkoutDuration / 2);
    co_await Walk(customer, {StreetEnd(), streetY}, Tuning::LineWalkoutDuration / 2);
}

Sequence StallQueue::MoveLine() {
    moveLine = true;
    // The pulse lasts two frames so that the waiting customers can notice it. It is over well
    // before anyone could answer it twice, since a step forward begins with a wait of at least a
    // second.
    co_await NextFrame();
    co_await NextFrame();
    moveLine = false;
}

Sequence StallQueue::AnimateCoinPurchase() {
    coinSprite->SetActive(true);
    // An earlier flight is finished first, or it would go on dragging the coin from its new start.
    Tweens::Complete(coinSprite);
    coinSprite->position = coinStarPos->position;
    // Aimed within the street, which may scroll while the coin is in the air.
    const Vec2 till = coinSprite->ParentToScreen().Inverse().Apply(scenery->VendorCoin->ScreenPosition());
    const Tween flight = MoveTo(coinSprite, till, 0.4f).Ease(Ease::InQuart);
    Fade(coinSprite, 0, 1, 0.1f).Ease(Ease::InQuad);
    // The flight takes 0.4 seconds, so the fade out begins at 0.3 and ends as the coin lands.
    co_await Seconds(0.3f);
    Fade(coinSprite, 1, 0, 0.1f);
    co_await flight;

    coinSprite->SetActive(false);
    // This sequence is not among those that ShowLineUp stops, so the queue may have been hidden
    // while the coin was in the air.
    if (lineupIsShowing) scenery->UpdateCollectedGold(false);
}
