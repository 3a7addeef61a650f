/*
 * Splits the screen height between two halves: at 2000 high with the default settings, top gets
 * 1060 and bottom 940.
 */
#include "app/screen/UI_BlackoutSupport.h"

REGISTER_COMPONENT(UI_BlackoutSupport);

void UI_BlackoutSupport::Start() {
    GetNode().position = {0, -offset};
    top->SetSize({Screen::Width(), Screen::Height() / 2 + offset + aditionalOffset});
    bottom->SetSize({Screen::Width(), Screen::Height() / 2 - offset - aditionalOffset});
}
