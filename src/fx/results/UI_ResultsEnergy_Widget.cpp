/*
 * Captions the counter with the energy held and its maximum, shortening both numbers on request,
 * and turns a tap into the popup's offer of energy.
 */
#include "fx/results/UI_ResultsEnergy_Widget.h"

#include "data/Core.h"
#include "data/Sounds.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ResultsEnergy_Widget);

std::string UI_ResultsEnergy_Widget::Caption(bool isShort) const {
    if (isShort)
        return fmt::format("{}/{}", Core::ShortAmount(UserProfile::Energy()),
                           Core::ShortAmount(UserProfile::EnergyMax()));
    return fmt::format("{}/{}", UserProfile::Energy(), UserProfile::EnergyMax());
}

void UI_ResultsEnergy_Widget::OnClick() {
    PlaySfx(Enums::SoundClips::Click);
    // The popup clears its instance as it begins to fade, so a late tap only highlights.
    if (UI_ResultsPopup::Instance) UI_ResultsPopup::Instance->ShowGetEnergyPopup();
    Highlight();
}
