#pragma once

#include "data/records/HeroData.h"

/// What the player has collected of a locked hero. Any touch closes it.
class UI_TokenInfoTab : public Component {
public:
    void ShowInfo(const HeroData& data);

private:
    Sequence ShowUntilTouched();

    Ref<Node> Fader = Child("Fader");
    Ref<Sprite> tokenSprite = Child<Sprite>("tokenSprite");
    Ref<Label> TokenCountLabels = Child<Label>("TokenCountLabels");
    Ref<Sprite> FigurineSprite = Child<Sprite>("FigurineSprite");
    Ref<Label> FigurineCountLabels = Child<Label>("FigurineCountLabels");
    SequenceHandle showing;
};
