#include "fx/results/UI_ResultsEnergy_Widget.h"

#include "data/Sounds.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ResultsEnergy_Widget);

std::string UI_ResultsEnergy_Widget::Caption() const {
    return fmt::format("{}/{}", UserProfile::Energy(), UserProfile::EnergyMax());
}

void UI_ResultsEnergy_Widget::OnClick() {
    PlaySfx(Enums::SoundClips::Click);
    if (UI_ResultsPopup::Instance) UI_ResultsPopup::Instance->ShowGetEnergyPopup();
    Highlight();
}
