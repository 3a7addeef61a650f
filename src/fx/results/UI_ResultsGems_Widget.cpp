/*
 * Captions the counter with the gem count, either shortened or with its thousands grouped.
 */
#include "fx/results/UI_ResultsGems_Widget.h"

#include "data/Core.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ResultsGems_Widget);

std::string UI_ResultsGems_Widget::Caption(bool isShort) const {
    return (isShort ? Core::ShortAmount : Core::GroupThousands)(UserProfile::Gems());
}
