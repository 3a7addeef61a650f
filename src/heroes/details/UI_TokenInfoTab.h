#pragma once

#include "data/records/HeroData.h"

/// What the player has collected of a locked hero. Any touch closes it.
class UI_TokenInfoTab : public Component {
public:
    static inline Ref<UI_TokenInfoTab> Instance;

    void ShowInfo(const HeroData& data);
    /// The back key closes it as a touch would; says whether it was open.
    bool CloseByBackKey();

private:
    void Wake() override { Instance = this; }
    Sequence ShowUntilTouched();

    Ref<Node> Fader = Child("Fader");
    Ref<Sprite> tokenSprite = Child<Sprite>("tokenSprite");
    Ref<Label> TokenCountLabels = Child<Label>("TokenCountLabels");
    Ref<Sprite> FigurineSprite = Child<Sprite>("FigurineSprite");
    Ref<Label> FigurineCountLabels = Child<Label>("FigurineCountLabels");
    SequenceHandle showing;
    bool backPressed = false;
};
