#include "data/Enums.h"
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

/// The keys that name one offer: its title and its caption in the lobby. Different rows are different offers.
const std::vector<std::vector<std::string>> kOffers = [] {
    std::vector<std::vector<std::string>> offers{
        {"NewUserGift", "event_newuser"},
        {"FirstPayGift", "event_firstpay"},
        {"TotalPayGift", "event_totalpay"},
        {"OnLineGift", "event_online"},
        {"PassPayGift", "event_pass"},
        {"DailyTimePayGift", "event_daily"},
        {"gift_pop_title", "gift_name"},
        {"daily_title"},
        {"shop_bundle_starter"},
        {"dark_shop_bundle_starter"},
        {"shop_market"},
        {"dark_shop_market"},
        {"stam_pop_tinypot"},
        {"stam_pop_largepot"},
    };
    for (const char* chest : {"treasure", "magic", "mystic"}) {
        offers.push_back({fmt::format("chest_{}_title", chest)});
        offers.push_back({fmt::format("dark_chest_{}_title", chest)});
    }
    for (const char* bundle : {"0", "1", "2", "3"}) {
        offers.push_back({fmt::format("shop_bundle_{}", bundle)});
        offers.push_back({fmt::format("dark_shop_bundle_{}", bundle)});
    }
    for (const char* amount : {"pouch", "pile", "bucket", "crate", "barrel", "wagon"})
        offers.push_back({fmt::format("shop_gem_{}", amount)});
    for (const char* amount : {"pouch", "bucket", "wagon"}) {
        offers.push_back({fmt::format("shop_gold_{}", amount)});
        offers.push_back({fmt::format("dark_shop_gold_{}", amount)});
    }
    return offers;
}();

TEST(Texts, NoTwoOffersShareAName) {
    Resources::SetRoot(SourceDir() / "content");
    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        const Texts texts = TextsOf(language);
        std::map<std::string, std::string> offerOfName;
        for (const std::vector<std::string>& offer : kOffers)
            for (const std::string& key : offer) {
                ASSERT_TRUE(texts.contains(key)) << key;
                const std::string name = engine::Localization::ToLower(texts.at(key));
                const auto [named, fresh] = offerOfName.emplace(name, offer.front());
                EXPECT_TRUE(fresh || named->second == offer.front())
                    << language << ": " << key << " and " << named->second << " are both " << texts.at(key);
            }
    }
}

} // namespace
