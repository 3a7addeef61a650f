/*
 * Checks the helpers that turn numbers, ids and keys into what the player reads, along with
 * colours and easing curves, by comparing results with literal values. The number tests feed
 * tables of pairs through one shared checker. The language tests work on state that the whole
 * process shares: the current language, the stored preference, the remote texts, the resource root
 * and the LC_ALL variable. Where a test leaves another language or remote text in place, it puts
 * English back at its end, since the formatting of thousands depends on it.
 */
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/EaseMath.h"
#include "data/LanguageManager.h"
#include "support/TestSupport.h"

using namespace Enums;
using namespace testing;

namespace {

// The type of the list is spelled out because a nested braced list cannot be deduced; only the
// formatter is generic, so a lambda and a plain function both fit. A failure prints the number
// that was formatted.
void ExpectTexts(auto format, std::initializer_list<std::pair<int, std::string>> cases) {
    for (const auto& [number, text] : cases) EXPECT_EQ(format(number), text) << number;
}

TEST(Formats, Numbers) {
    // A share that a float holds a shade under or over a half rounds by that shade (1.15 is 1.14999998, 1.45 is
    // 1.45000005); a true half goes to the even neighbour.
    const auto oneDecimal = [](int n) { return Core::ConvertIntToAbbreviatedString(n, true); };
    // From 1000 up there is one decimal, even a zero. 999999 is 999.999 thousands and rounds to
    // 1000.0K: the unit is chosen before the rounding and does not move up to 1.0M. A negative
    // amount is left whole.
    ExpectTexts(oneDecimal, {{-5000, "-5000"},
                             {999, "999"},
                             {1000, "1.0K"},
                             {1150, "1.1K"},
                             {1250, "1.2K"},
                             {1251, "1.3K"},
                             {1350, "1.4K"},
                             {1450, "1.5K"},
                             {999999, "1000.0K"},
                             {2250000, "2.2M"},
                             {2500000, "2.5M"}});
    // 19999 still gets a decimal and rounds up to 20.0K, while 20000 has none. 999999 is cut to
    // 999K, not rounded to 1000K.
    ExpectTexts(
        Core::AbbreviateDamage,
        {{19999, "20.0K"}, {20000, "20K"}, {999999, "999K"}, {1000000, "1M"}, {9999999, "10.0M"}, {12500000, "12M"}});
    // The sign does not count as a digit: -123456 has six digits, so no comma follows the minus.
    ExpectTexts(Core::GroupThousands, {{0, "0"}, {999, "999"}, {-123456, "-123,456"}, {1234567, "1,234,567"}});
    // Here the decimal is cut, not rounded: 999999 gives 999.9K where the formatter above gives
    // 1000.0K. The lowest int is written as a subtraction because 2147483648 does not fit an int;
    // its magnitude does not fit either, so it cannot simply be negated as an int.
    ExpectTexts(Core::ShortAmount, {{999, "999"},
                                    {1000, "1.0K"},
                                    {999999, "999.9K"},
                                    {2500000, "2.5M"},
                                    {1999999999, "1.9B"},
                                    {2147483647, "2.1B"},
                                    {-2147483647 - 1, "-2.1B"}});
    // The one that is subtracted from a five or a ten is written as a bar: 49 is XL for 40, then
    // |X for 9. A negative number has no numeral and gives an empty text.
    ExpectTexts(Core::ToRoman, {{-3, ""}, {4, "|V"}, {49, "XL|X"}, {2024, "MMXX|V"}});
}

TEST(Formats, ATimerAlwaysWritesHoursAfterDays) {
    // Exactly 48 hours is still written in hours; one second more switches to days, and the hours
    // then stay even when they are zero. 190987 is 2 days (172800), 5 hours (18000), 3 minutes and
    // 7 seconds. Below an hour the hours are left out.
    ExpectTexts(Core::TimerFromSeconds, {{0, "00:00"},
                                         {3599, "59:59"},
                                         {3600, "1:00:00"},
                                         {172800, "48:00:00"},
                                         {172801, "2:00:00:01"},
                                         {190987, "2:05:03:07"}});
}

TEST(Formats, AClockKeepsCountingHours) {
    // There are no days here: 90061 is 25 hours (90000), one minute and one second. Hours grow to
    // a third digit, and a negative time shows as zero.
    ExpectTexts(Core::HoursMinutesSeconds,
                {{-5, "00:00:00"}, {59, "00:00:59"}, {90061, "25:01:01"}, {360000, "100:00:00"}});
}

TEST(Formats, ListsGoThereAndBack) {
    // The first element names its type so that the second can be a bare list. The empty list must
    // survive the round trip as an empty list.
    for (const std::vector<int>& list : {std::vector<int>{}, {3, -1, 4}})
        EXPECT_EQ(Core::GetIntArrayFromString(Core::ConvertIntArrayToString(list)), list);
    // A gap between two commas is refused instead of being skipped or read as zero.
    EXPECT_THROW(Core::GetIntArrayFromString("3,,4"), std::invalid_argument);
}

TEST(Formats, ItemNames) {
    Resources::SetRoot(SourceDir() / "content");
    // The grade stays on the line of its name.
    EXPECT_EQ(GetEvoName(Evos::Evo_Green_05), "Green Evo\u00A0VI");
    EXPECT_EQ(GetEvoName(Evos::None), "");
    EXPECT_EQ(GetMaterialName(LevelDrop::gemstone_00_emerald), "Emerald");
    // A drop without a display name falls back to the name of its enumerator.
    EXPECT_EQ(GetMaterialName(LevelDrop::gold_2x), "gold_2x");
    EXPECT_EQ(CheckForDarkTokenSpriteName("token_DARK_Owl"), "token_Owl");
    // The first letter takes two bytes in UTF-8, so changing the case of the first byte alone
    // would not do.
    EXPECT_EQ(Core::ChangeFirstLetterToUppercase("ёж"), "Ёж");
}

TEST(Palette, ShadesFadeAndUnknownTilesAreRed) {
    // Slime is compared with Red itself, not with a literal, so the shade may change without
    // touching this line.
    EXPECT_EQ(ColorList::GetIdleColor(TileType::Slime), ColorList::GetIdleColor(TileType::Red));
    // The second argument replaces the alpha and leaves the colour as it is.
    EXPECT_EQ(ColorList::GetSecondaryColor(TileType::Yellow, 0.25f), Color::Rgb(0x41390c).WithAlpha(0.25f));
    EXPECT_EQ(ColorList::GetFontString(TileType::Pink, true), "[FF85FF]");
}

TEST(EasingCurves, RunFromZeroToOne) {
    using namespace EaseMath;
    // The kinds are walked by number, so they must run from 0 without gaps, and one placed after
    // Quintic would not be reached.
    for (int kind = 0; kind <= ToInt(EasingType::Quintic); ++kind)
        for (int end : {0, 1}) {
            EXPECT_NEAR(Easing::EaseIn(end, EasingType{kind}), end, 1e-6);
            EXPECT_NEAR(Easing::EaseOut(end, EasingType{kind}), end, 1e-6);
            EXPECT_NEAR(Easing::EaseInOut(end, EasingType{kind}), end, 1e-6);
        }
    // Easing out mirrors easing in: 1 - (1 - 0.5)² is 0.75.
    EXPECT_FLOAT_EQ(Easing::EaseOut(0.5, EasingType::Quadratic), 0.75f);
    // Each half of the cubic curve is scaled to meet at 0.5: 4 · 0.25³ is 0.0625, and at 0.75 the
    // mirror image gives 1 - 0.0625, which is 0.9375.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.25, EasingType::Cubic), 0.0625f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75, EasingType::Cubic), 0.9375f);
    // The position is not held at 1: at 2 the sine of half a turn is 0, so the result is back at
    // the start instead of at 10.
    EXPECT_NEAR(InterpMath::Sinerp(0, 10, 2), 0, 1e-5);
}

TEST(Language, TheStoredChoiceComesBeforeTheDevice) {
    using enum LanguageManager::Locations;
    // A dialect such as de_AT counts as its language, but a bare zh does not tell which Chinese is
    // meant and gives English, as an unsupported language does. A stored text that names no
    // language, such as 42, is passed over for the device's.
    struct Case {
        const char *locale, *stored;
        LanguageManager::Locations language;
        const char* code;
    };
    for (const Case& c : {Case{"ja_JP.UTF-8", "", Japanese, "ja"},
                          {"nl_NL", "", English, "en"},
                          {"zh", "", English, "en"},
                          {"zh_CN.UTF-8", "Korean", Korean, "zh-Hans"},
                          {"de_AT", "42", German, "de"}}) {
        setenv("LC_ALL", c.locale, true);
        Preferences::SetString("Language", c.stored);
        EXPECT_EQ(LanguageManager::GetDeviceLanguageToUse(), c.language) << c.locale;
        // The code follows the device and not the stored choice: with Korean stored on a zh_CN
        // device it is still zh-Hans.
        EXPECT_EQ(LanguageManager::GetAbbbreviatedLanguage(), c.code);
    }
    unsetenv("LC_ALL");
}

/// Whole amounts are grouped as each language's reader expects, in running text too; the abbreviations are the same in
/// every language.
TEST(Language, AmountsGroupTheirThousandsAsTheLanguageReads) {
    using enum LanguageManager::Locations;
    // The spaces are no-break spaces, so that a number is not split at the end of a line.
    const std::map<LanguageManager::Locations, std::string> grouped = {{English, "1,234,567"},
                                                                       {Japanese, "1,234,567"},
                                                                       {Korean, "1,234,567"},
                                                                       {ChineseSimplified, "1,234,567"},
                                                                       {ChineseTraditional, "1,234,567"},
                                                                       {German, "1.234.567"},
                                                                       {Italian, "1.234.567"},
                                                                       {Spanish, "1.234.567"},
                                                                       {Portuguese, "1.234.567"},
                                                                       {French, "1\u00a0234\u00a0567"},
                                                                       {Russian, "1\u00a0234\u00a0567"}};
    // Starts at 0 and stops at the first number without a name, so the languages must be numbered
    // without gaps. A new one then fails the assertion below until it has its entry in the table.
    for (LanguageManager::Locations language{}; HasName(language); language = decltype(language)(ToInt(language) + 1)) {
        LanguageManager::Language = language;
        ASSERT_TRUE(grouped.contains(language)) << ToString(language);
        const std::string& millions = grouped.at(language);
        EXPECT_EQ(Core::GroupThousands(1234567), millions);
        EXPECT_EQ(Core::GroupThousands(-1234567), "-" + millions);
        EXPECT_EQ(Core::GroupThousands(999), "999");
        // An int is grouped for the language, while a text that happens to hold digits goes in
        // untouched. A placeholder is also found directly after a letter.
        EXPECT_EQ(LanguageManager::Fill("x_X_ (_Y_)", {1234567, "1000"}), "x" + millions + " (1000)");
        EXPECT_EQ(Core::ConvertIntToAbbreviatedString(999999, true), "1000.0K") << ToString(language);
        EXPECT_EQ(Core::AbbreviateDamage(2500000), "2.5M");
        EXPECT_EQ(Core::ShortAmount(1234567), "1.2M");
    }
    LanguageManager::Language = English;
}

TEST(Language, ARemoteTextWinsUnlessItIsEmpty) {
    Resources::SetRoot(SourceDir() / "content");
    RemoteSettings::LoadFromText(R"({"Forest": "Woods", "Beach": ""})");
    // The choice is stored before Setup so that Setup takes up German; the empty remote text for
    // Beach then falls back to the German one.
    Preferences::SetString("Language", "German");
    LanguageManager::Setup();
    EXPECT_EQ(LanguageManager::Get("Forest"), "Woods");
    EXPECT_EQ(LanguageManager::Get("Beach"), "Strand");
    // A label whose layout names the key shows the same as the screens' own lookups.
    for (const auto& [key, shown] : {std::pair{"Forest", "Woods"}, {"Beach", "Strand"}}) {
        Layout::Define("Caption", fmt::format(R"(<label text="{}"/>)", key));
        EXPECT_EQ(Layout::Instantiate("Caption", Scenes::Current()).As<Label>()->Text(), shown) << key;
    }
    Application::Shutdown();
    // Remote texts and the language outlive the test, so both are put back for those that follow.
    RemoteSettings::Clear();
    Preferences::SetString("Language", "English");
    LanguageManager::Setup();
}

// A placeholder is tied to its value by letter, not by its place: _X_ takes the first value, _Y_
// the second and _Z_ the third. A translation may thus reorder or repeat them.
TEST(Language, PlaceholdersTakeTheirValuesWhereverTheyStand) {
    const struct {
        std::string_view text;
        std::vector<std::string> values;
        std::string filled;
    } cases[] = {
        {"_X_ of _Y_", {"3", "10"}, "3 of 10"},
        {"第_Y_章第_X_关", {"5", "1"}, "第1章第5关"},
        {"_Z_ _X_ _X_", {"a", "b", "c"}, "c a a"},
        // What a value holds is shown as it stands, even where it looks like a placeholder.
        {"_X_ and _Y_", {"_Y_", "Ann"}, "_Y_ and Ann"},
        // A placeholder without a value, or one that no text may use, stays for the checks to find.
        {"_X_ and _Y_", {"1"}, "1 and _Y_"},
        {"_W_ _X", {"1"}, "_W_ _X"},
    };
    for (const auto& [text, values, filled] : cases) {
        std::string shown;
        // The values are passed as a braced list, whose length is fixed in the source, so each
        // count needs a call of its own. A case must hold one to three values, since the default
        // branch reads three.
        switch (values.size()) {
        case 1: shown = LanguageManager::Fill(text, {values[0]}); break;
        case 2: shown = LanguageManager::Fill(text, {values[0], values[1]}); break;
        default: shown = LanguageManager::Fill(text, {values[0], values[1], values[2]});
        }
        EXPECT_EQ(shown, filled) << text;
    }
    EXPECT_EQ(LanguageManager::Fill("_X_/_Y_", {7, "[FF0000]9[-]"}), "7/[FF0000]9[-]");
}

} // namespace
