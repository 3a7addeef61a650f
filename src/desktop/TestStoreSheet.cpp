/*
 * Closes the sheet with a yes or a no, from a button, the back key or, if the layout has a
 * progress bar, the end of its fill.
 */
#include "desktop/TestStoreSheet.h"

REGISTER_COMPONENT(TestStoreSheet);

namespace {

constexpr float kVideoSeconds = 3;

} // namespace

void TestStoreSheet::Wake() {
    declineButton->clicked.Subscribe(this, [this] { Close(false); });
    if (acceptButton) acceptButton->clicked.Subscribe(this, [this] { Close(true); });
    if (!progress) return;
    progress->SetValue(0);
    Animate(progress, 0, 1, kVideoSeconds, [bar = progress](float share) { bar->SetValue(share); })
        .Ease(Ease::Linear)
        .OnComplete(this, [this] { Close(true); });
}

void TestStoreSheet::Update() {
    if (Input::KeyWentDown(Input::Key::Back)) Close(false);
}

void TestStoreSheet::Close(bool accepted) {
    // Two ways of closing can meet before the node is gone; the first dooms it, and the others
    // stop here.
    if (GetNode().IsDoomed()) return;
    Destroy();
    closed.Raise(accepted);
}
