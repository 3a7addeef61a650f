/*
 * Builds a centred row of dots and moves the highlight between them; CreateDotTray has to run
 * before SelectDot has dots to colour.
 */
#include "town/UI_TrayDots.h"

#include "town/UI_TrayDot.h"

REGISTER_COMPONENT(UI_TrayDots);

void UI_TrayDots::CreateDotTray(int amount) {
    dotModel->color = colorOff;
    for (int i = 0; i < amount; ++i) {
        // The model itself becomes the first dot.
        dots.push_back(i == 0 ? dotModel : dotModel->Clone());
        dots.back()->Require<UI_TrayDot>()->index = i;
        // With four dots and an offset of 20, they stand at -30, -10, 10 and 30.
        dots.back()->position.x = (i - (amount - 1) / 2.0f) * trayOffset;
    }
}

void UI_TrayDots::SelectDot(int index) {
    for (int i = 0; i < std::ssize(dots); ++i) {
        Tweens::Complete(dots[i]);
        if (i == index) {
            TintTo(dots[i], colorOn, 0.3f);
            PunchScale(dots[i], 1, 0.3f, 8);
        } else if (i == _selected) {
            TintTo(dots[i], colorOff, 0.3f);
        }
    }
    _selected = index;
}
