/*
 * Keeps one message on show and at most one waiting. Tell goes to the live banner or fills the
 * static `waiting`, which outlives the scene and is shown by the next banner's Start.
 */
#include "app/widgets/UI_MessageBanner.h"

#include "app/screen/iPhoneXAutoOffset.h"

REGISTER_COMPONENT(UI_MessageBanner);

namespace {

constexpr Color kGood = Color::Bytes(149, 203, 46);
constexpr Color kGoodOutline = Color::Bytes(48, 73, 0);
constexpr Color kError = Color::Bytes(221, 68, 68);
constexpr Color kErrorOutline = Color::Bytes(161, 0, 70);

} // namespace

void UI_MessageBanner::Wake() {
    Instance = this;
}

void UI_MessageBanner::Start() {
    if (waiting) Show(std::move(waiting->text), waiting->isError);
    waiting.reset();
}

/// A message cut short by a change of scene is shown again in full by the next one.
void UI_MessageBanner::OnDestroy() {
    // A message already waiting wins over the one that was cut short.
    if (shown && !waiting) waiting = std::move(shown);
}

void UI_MessageBanner::Tell(std::string text, bool isError) {
    if (Instance)
        Instance->Show(std::move(text), isError);
    else
        waiting = Message{std::move(text), isError};
}

void UI_MessageBanner::Show(std::string text, bool isError) {
    // Takes a copy, because the next line moves the text into the label.
    shown = Message{text, isError};
    label->SetText(std::move(text));
    label->outlineColor = isError ? kErrorOutline : kGoodOutline;
    background->color = isError ? kError : kGood;
    sliding.Stop();
    sliding = Run(SlideThrough());
}

Sequence UI_MessageBanner::SlideThrough() {
    const int hiddenY = 50 + iPhoneXAutoOffset::Margin();
    mover->SetActive(true);
    // An earlier message's slide may still be moving the node and would pull it away from the new
    // start.
    Tweens::Kill(mover);
    mover->position.y = hiddenY;
    co_await NextFrame();

    MoveY(mover, 0, 0.8f).Ease(Ease::OutQuart);
    // Counted from the start of the 0.8 second slide, so the strip rests for 1.5 seconds.
    co_await Seconds(2.3f);
    co_await MoveY(mover, hiddenY, 0.4f).Ease(Ease::InQuint);
    mover->SetActive(false);
    shown.reset();
}
