/*
 * Runs once at start and sets letter spacing to -3 for Portuguese, Spanish, French and German;
 * elsewhere labels keep their own spacing, and labels added later are not reached.
 */
#include "app/screen/UI_FontSwapper.h"

#include "data/Core.h"
#include "data/LanguageManager.h"

REGISTER_COMPONENT(UI_FontSwapper);

void UI_FontSwapper::Start() {
    using enum LanguageManager::Locations;
    const LanguageManager::Locations language = LanguageManager::Language;
    if (language != Portuguese && language != Spanish && language != French && language != German) return;
    const std::vector<Ref<Label>> labels = GetNode().GetAll<Label>();
    if (labels.empty()) Core::LogWarning("UI_FontSwapper problem: ", GetNode().name);
    for (const Ref<Label>& label : labels) label->spacing.x = -3;
}
