#pragma once

#include "engine/Engine.h"
#include "engine/ui/ProgressBar.h"

/// The test store's payment sheet or video card. It is accepted by its button or when its bar has filled, and declined
/// by the other button or the back key.
class TestStoreSheet : public Component {
public:
    /// Raised once, with whether it was accepted.
    Signal<bool> closed;

private:
    void Wake() override;
    void Update() override;
    void Close(bool accepted);

    Ref<Node> acceptButton = OptionalChild("acceptButton");
    Ref<Node> declineButton = Child("declineButton");
    Ref<ProgressBar> progress = OptionalChild<ProgressBar>("progress");
};
