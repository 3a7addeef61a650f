#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// One letter of a floating word.
class TextFXobj : public Component {
public:
    void AdjustColors(Enums::TextTypes type);
    /// The letter stays unseen until it falls.
    void SetCharacter(std::string character);
    float Width() const;
    /// Puts it above the world position at which it is to rest.
    void Place(Vec2 position, float scale);
    /// Drops in, rests and drops away.
    Tween Fall(float seconds);

private:
    bool IsSpace() const { return front->Text() == " "; }

    Ref<Node> Alpha = Child("Alpha");
    Ref<Node> Glow = Child("Glow");
    Ref<Label> front = Child<Label>("front");
    Ref<Label> back = Child<Label>("back");
};
