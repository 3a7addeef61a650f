#include "data/LanguageManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace {

using Texts = std::map<std::string, std::string>;

Texts TextsOf(const std::string& language) {
    return nlohmann::json::parse(Resources::ReadText("text/" + language, ".json").value());
}

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
    static const std::regex placeholder(R"(_[A-Z]+_|\{\d*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST(Texts, EveryLanguageHasTheSameKeysAndPlaceholders) {
    Resources::SetRoot(SourceDir() / "content");
    const Texts english = TextsOf("English");
    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        const Texts texts = TextsOf(language);
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : english) {
            ASSERT_TRUE(texts.contains(key)) << language << " lacks " << key;
            // The Chinese sale texts are shown as they stand, without the percentage.
            if (language.starts_with("Chinese") && key.ends_with("x_off")) continue;
            EXPECT_EQ(PlaceholdersIn(texts.at(key)), PlaceholdersIn(text)) << language << ": " << key;
        }
    }
}

TEST(Texts, EveryLetterOfEveryLanguageIsInTheTypeface) {
    Resources::SetRoot(SourceDir() / "content");
    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        engine::Localization::SetLanguage(language);
        for (const auto& [key, text] : TextsOf(language))
            EXPECT_FALSE(engine::TextLayout::Of(text, {}, engine::Font::Current()).lacksGlyph)
                << language << ": " << key;
    }
    engine::Localization::SetLanguage("English");
}

} // namespace
