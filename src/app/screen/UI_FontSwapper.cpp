#include "app/screen/UI_FontSwapper.h"

#include "data/LanguageManager.h"

REGISTER_COMPONENT(UI_FontSwapper);

void UI_FontSwapper::Start() {
    using enum LanguageManager::Locations;
    const LanguageManager::Locations language = LanguageManager::Language;
    if (language != Portuguese && language != Spanish && language != French && language != German) return;
    for (const Ref<Label>& label : GetNode().GetAll<Label>()) label->spacing.x = -3;
}
