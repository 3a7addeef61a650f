#include "data/Enums.h"
#include "data/LanguageManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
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

constexpr std::string_view kPluralCategories[] = {"zero", "one", "two", "few", "many"};

/// The key whose form for a count this is, as "level_turns" of "level_turns_few"; empty for any other key.
std::string CountedBase(const Texts& texts, const std::string& key) {
    for (std::string_view category : kPluralCategories) {
        const std::string suffix = fmt::format("_{}", category);
        if (!key.ends_with(suffix)) continue;
        const std::string base = key.substr(0, key.size() - suffix.size());
        if (texts.contains(base)) return base;
    }
    return "";
}

/// Without the forms for counts, which differ from language to language.
Texts Uncounted(Texts texts) {
    std::erase_if(texts, [&](const auto& entry) { return !CountedBase(texts, entry.first).empty(); });
    return texts;
}

TEST(Texts, EveryLanguageHasTheSameKeysAndPlaceholders) {
    Resources::SetRoot(SourceDir() / "content");
    const Texts english = Uncounted(TextsOf("English"));
    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        const Texts all = TextsOf(language);
        const Texts texts = Uncounted(all);
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : all)
            if (const std::string base = CountedBase(all, key); !base.empty())
                EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(all.at(base))) << language << ": " << key;
        for (const auto& [key, text] : english) {
            ASSERT_TRUE(texts.contains(key)) << language << " lacks " << key;
            EXPECT_EQ(PlaceholdersIn(texts.at(key)), PlaceholdersIn(text)) << language << ": " << key;
        }
    }
}

/// A word that takes a form by its count in one language has the form for every count in each: Russian a few and a
/// many wherever English has a one, and no language a form for a category that its rules never choose.
TEST(Texts, EveryCountedWordHasEveryFormItsLanguageChooses) {
    Resources::SetRoot(SourceDir() / "content");
    std::set<std::string> counted;
    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const Texts texts = TextsOf(ToString(location));
        for (const auto& [key, text] : texts)
            if (std::string base = CountedBase(texts, key); !base.empty()) counted.insert(std::move(base));
    }
    ASSERT_TRUE(counted.contains("level_turns"));

    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        engine::Localization::SetLanguage(language);
        const Texts texts = TextsOf(language);
        std::set<std::string> chosen;
        // Beyond any count that the game writes before a word, and the millions, which French, Spanish, Italian and
        // Portuguese count apart.
        for (int count = 0; count <= 10000; ++count) chosen.insert(engine::Localization::PluralCategory(count));
        for (const std::int64_t count : {1'000'000LL, 3'000'000LL, 1'000'000'000LL})
            chosen.insert(engine::Localization::PluralCategory(count));
        for (const std::string& base : counted)
            for (std::string_view category : kPluralCategories) {
                const std::string form = fmt::format("{}_{}", base, category);
                EXPECT_EQ(texts.contains(form), chosen.contains(std::string(category))) << language << ": " << form;
            }
    }
    engine::Localization::SetLanguage("English");
}

TEST(Texts, ACountTakesTheFormItsLanguageChooses) {
    Resources::SetRoot(SourceDir() / "content");
    const struct {
        const char* language;
        int count;
        const char* key;
        const char* shown;
    } cases[] = {
        {"Russian", 1, "level_turns", "1 ход"},
        {"Russian", 3, "level_turns", "3 хода"},
        {"Russian", 5, "level_turns", "5 ходов"},
        {"Russian", 11, "level_turns", "11 ходов"},
        {"Russian", 12, "level_turns", "12 ходов"},
        {"Russian", 21, "level_turns", "21 ход"},
        {"Russian", 22, "level_turns", "22 хода"},
        {"Russian", 111, "level_turns", "111 ходов"},
        {"Russian", 0, "level_turns", "0 ходов"},
        {"Russian", 5, "chest_count_figurines", "5\nфигурок"},
        {"Russian", 25, "chest_count_tokens", "25\nжетонов"},
        {"Russian", 15, "chest_count_spices", "15\nспеций"},
        {"Russian", 2, "chest_count_gemstones", "2\nсамоцвета"},
        {"Russian", 1, "min_remaining", "Осталась 1 минута"},
        {"Russian", 5, "min_remaining", "Осталось 5 минут"},
        {"Russian", 21, "gift_pop_gems", "21 кристалл"},
        {"French", 0, "level_turns", "0 tour"},
        {"French", 1, "level_turns", "1 tour"},
        {"French", 2, "level_turns", "2 tours"},
        {"English", 0, "level_turns", "0 turns"},
        {"English", 1, "level_turns", "1 turn"},
        {"German", 1, "chest_count_figurines", "1\nFigur"},
        {"German", 5, "chest_count_figurines", "5\nFiguren"},
        {"German", 2, "sec_remaining", "Noch 2 Sek."},
        {"Portuguese", 1, "level_turns", "1 turno"},
        {"Portuguese", 2, "level_turns", "2 turnos"},
        {"Japanese", 1, "level_turns", "1ターン"},
        {"Japanese", 5, "shop_market_left", "残り5個"},
        {"Japanese", 1500, "gift_pop_gold", "ゴールド×1,500"},
        {"ChineseSimplified", 3, "level_turns", "3回合"},
        {"Korean", 5, "shop_market_left", "5개 남음"},
        {"Italian", 1, "confirm_keysleft", "1 chiave rimasta"},
    };
    for (const auto& [language, count, key, shown] : cases) {
        engine::Localization::SetLanguage(language);
        EXPECT_EQ(LanguageManager::Count(key, count), shown) << language << " " << count << " " << key;
    }
    engine::Localization::SetLanguage("English");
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

/// The gem shop and the town's stalls are different places, and a player who is sent to one must not look for it
/// among the other: no stall's name, and no sentence about stalls, holds a word of the language for a shop, whether
/// the shop's button uses it or not (Chinese 店 and 铺 beside 商店, Korean 가게 beside 상점).
TEST(Texts, NoStallIsNamedOrSpokenOfWithTheShopsWord) {
    Resources::SetRoot(SourceDir() / "content");
    const std::map<std::string, std::vector<std::string>> shopWords{
        {"English", {"shop", "store"}},
        {"French", {"boutique", "magasin"}},
        {"German", {"laden", "geschäft", "shop"}},
        {"Spanish", {"tienda"}},
        {"Italian", {"negozi"}},
        {"Portuguese", {"loja"}},
        {"Russian", {"магазин"}},
        {"ChineseSimplified", {"店", "铺"}},
        {"ChineseTraditional", {"店", "舖", "鋪"}},
        {"Japanese", {"ショップ", "店"}},
        {"Korean", {"상점", "가게"}},
    };
    // Where the shop's character says that a business opens or closes, not that it is a shop.
    const std::map<std::string, std::vector<std::string>> notTheShop{{"Japanese", {"開店", "閉店"}}};
    // The texts about stalls are those whose English speaks of one, and the stalls' own.
    const Texts english = TextsOf("English");
    std::vector<std::string> aboutStalls;
    for (const auto& [key, text] : english)
        if (key.starts_with("stall_") || std::regex_search(text, std::regex(R"(\b[Ss]talls?\b)")))
            aboutStalls.push_back(key);
    ASSERT_GT(aboutStalls.size(), 40u);

    for (LanguageManager::Locations location{}; HasName(location); location = decltype(location)(ToInt(location) + 1)) {
        const std::string language = ToString(location);
        const Texts texts = TextsOf(language);
        ASSERT_TRUE(shopWords.contains(language)) << language;
        std::vector<std::string> words = shopWords.at(language);
        words.push_back(engine::Localization::ToLower(texts.at("btn_shop")));
        for (const std::string& key : aboutStalls) {
            std::string text = engine::Localization::ToLower(texts.at(key));
            if (notTheShop.contains(language))
                for (const std::string& word : notTheShop.at(language)) text = ReplaceAll(text, word, " ");
            for (const std::string& word : words)
                EXPECT_EQ(text.find(word), std::string::npos)
                    << language << ": " << key << " says " << word << ", the shop's word: " << texts.at(key);
        }
    }
}

/// The words of a text in lower case, split at blanks and at marks of every script the languages use.
std::vector<std::string> WordsOf(const std::string& text) {
    std::string plain = engine::Localization::ToLower(text);
    for (std::string_view mark : {"—", "–", "…", "«", "»", "„", "“", "”", "’", "¡", "¿", "\u00A0"})
        for (size_t at = plain.find(mark); at != std::string::npos; at = plain.find(mark, at))
            plain.replace(at, mark.size(), " ");
    std::vector<std::string> words;
    std::string word;
    for (const char c : plain + " ") {
        if (static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    return words;
}

/// The fairy and the screens speak to the player in one way in each language: as a friend where the language tells the
/// two apart. Each word here belongs only to the way that the language does not use.
TEST(Texts, EachLanguageSpeaksToThePlayerInOneWay) {
    Resources::SetRoot(SourceDir() / "content");
    const std::map<std::string, std::set<std::string>> otherWay{
        {"Russian",
         {"вы", "вас", "вам", "вами", "ваш", "ваша", "ваше", "ваши", "вашего", "вашей", "вашему", "вашим", "вашими",
          "ваших", "вашу"}},
        {"French", {"vous", "votre", "vos"}},
        {"Spanish", {"usted", "ustedes"}},
        // Portuguese calls the player você, so tu's words are the other way.
        {"Portuguese", {"tu", "teu", "tua", "teus", "tuas", "contigo"}},
    };
    for (const auto& [language, words] : otherWay)
        for (const auto& [key, text] : TextsOf(language))
            for (const std::string& word : WordsOf(text)) {
                EXPECT_FALSE(words.contains(word)) << language << ": " << key << " says " << word << ": " << text;
                // Formal Russian asks with a verb's plural, as Нажмите for Нажми.
                if (language == "Russian")
                    for (std::string_view ending : {"ите", "йте", "ьте"})
                        EXPECT_FALSE(word.ends_with(ending))
                            << language << ": " << key << " asks " << word << ": " << text;
            }
}

} // namespace
