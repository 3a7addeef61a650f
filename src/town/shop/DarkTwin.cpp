#include "town/shop/DarkTwin.h"

REGISTER_COMPONENT(DarkTwin);

void DarkTwin::ShowMode(const Node& root, bool isDark) {
    for (const Ref<DarkTwin>& twin : root.GetAll<DarkTwin>()) {
        std::string name = twin->sprite->SpriteName();
        if (name.ends_with(twin->suffix)) name.resize(name.size() - twin->suffix.size());
        twin->sprite->SetSprite(isDark ? name + twin->suffix : name);
    }
    for (const Ref<Node>& node : root.FindAll("lightOnly")) node->SetAlpha(isDark ? 0 : 1);
    for (const Ref<Node>& node : root.FindAll("darkOnly")) node->SetAlpha(isDark ? 1 : 0);
}
