/*
 * Gives all labels under its node one font size when the current language calls for it. Factor
 * picks the scale, and the first label's size is the base for the rest.
 */
#include "app/screen/UI_FontScaler.h"

#include "data/Core.h"
#include "data/LanguageManager.h"

REGISTER_COMPONENT(UI_FontScaler);

// The order matters: `force` wins in any language, and no match leaves the labels untouched.
std::optional<float> UI_FontScaler::Factor() const {
    using enum LanguageManager::Locations;
    const LanguageManager::Locations language = LanguageManager::Language;
    if (force || (chinese && (language == ChineseSimplified || language == ChineseTraditional || language == Russian)))
        return chineseScaler;
    if (japanese && language == Japanese) return japaneseScaler;
    if (korean && language == Korean) return koreanScaler;
    return std::nullopt;
}

void UI_FontScaler::Start() {
    const std::optional<float> factor = Factor();
    const std::vector<Ref<Label>> labels = GetNode().GetAll<Label>();
    if (!factor) return;
    if (labels.empty()) return Core::LogWarning("label loc resize problem: ", GetNode().name);

    const float firstSize = labels.front()->fontSize;
    // A size that is already set wins over the factor.
    if (asianFontSize == 0) asianFontSize = RoundToInt(*factor * firstSize);
    // Rounds down to an even size: 30 at a factor of 0.9 gives 27, then 26.
    asianFontSize -= asianFontSize % 2;

    const float growth = asianFontSize / firstSize;
    for (const Ref<Label>& label : labels) {
        if (growth > 1.1f && label->overflow == Overflow::Shrink)
            label->SetHeight(RoundToInt(growth * label->Height()));
        label->fontSize = asianFontSize;
    }
    labels.front()->position.y += yOffset;
}
