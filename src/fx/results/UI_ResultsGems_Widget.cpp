#include "fx/results/UI_ResultsGems_Widget.h"

#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ResultsGems_Widget);

std::string UI_ResultsGems_Widget::Caption() const {
    return std::to_string(UserProfile::Gems());
}
