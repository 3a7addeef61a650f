#pragma once

#include "app/popups/PopupHelper.h"

/// The flash of a counter at which a reward arrives.
void PulseCounter(NodeArg icon, NodeArg label, NodeArg background);

/// An amount at the top of a battle's results, where the lobby would have its top bar.
class ResultsCounter : public PopupHelper {
public:
    /// Reads the profile again.
    void ChangeValue();
    void Highlight();
    Vec2 IconPos() const { return icon->WorldPosition(); }

private:
    /// "2.1B" rather than "2,147,483,647" when `isShort`.
    virtual std::string Caption(bool isShort) const = 0;
    void OnEnable() override;
    void UpdateBackground();

    Ref<Sprite> bg = Child<Sprite>("bg");
    Ref<Node> icon = Child("icon");
    Ref<Label> labels = Child<Label>("amount");
    /// The widest that the amount may be before it is shown short; 0 for no limit.
    int room = Setting("room", 0);
};
