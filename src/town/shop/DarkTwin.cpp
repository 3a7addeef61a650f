/*
 * Switches a subtree between its light and dark pictures by adding or removing a suffix on sprite
 * names.
 */
#include "town/shop/DarkTwin.h"

#include "engine/services/ContentNames.h"

REGISTER_COMPONENT(DarkTwin);

DarkTwin::DarkTwin() {
    // A sprite that the code names later has no twin to look up yet.
    if (!sprite->SpriteName().empty())
        ContentNames::Picture(LightName() + suffix, SettingPlace("suffix"), sprite->Atlas());
}

void DarkTwin::ShowMode(const Node& root, bool isDark) {
    for (const Ref<DarkTwin>& twin : root.GetAll<DarkTwin>()) {
        // Starting from the light name keeps a repeated call from adding the suffix twice.
        const std::string name = twin->LightName();
        twin->sprite->SetSprite(isDark ? name + twin->suffix : name);
    }
    // Only alpha changes, so the nodes stay active in both modes.
    for (const Ref<Node>& node : root.FindAll("lightOnly")) node->SetAlpha(isDark ? 0 : 1);
    for (const Ref<Node>& node : root.FindAll("darkOnly")) node->SetAlpha(isDark ? 1 : 0);
}

std::string DarkTwin::LightName() const {
    const std::string& name = sprite->SpriteName();
    // With "_dark", "chest_dark" becomes "chest", and "chest" comes back whole.
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}
