/*
 * Checks how JSON text is read and how its numbers and members become typed values. ReadJson gives
 * an optional and, where it refuses a text, writes the reason to a string that the caller may
 * pass. What was read then goes to JsonNumber or ReadJsonMember, which treat a misfit differently:
 * the first gives an empty optional, the second throws. The tests share no state.
 */
#include "engine/core/JsonReader.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A depth of 2 with the opening {"a": around 1 and the closing } gives {"a":{"a":1}}. Nothing
// checks that the opening and the closing belong together.
std::string Nested(int depth, std::string_view open = "[", std::string_view inner = "", std::string_view close = "]") {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += inner;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

TEST(JsonReader, TakesValuesWithinItsBoundsAndSaysWhyItRefusesOthers) {
    // Two bytes are left for the quotes, so the quoted text is exactly as large as allowed, and
    // one more letter takes it over the limit.
    const std::string longest(kMostJsonBytes - 2, 'a');
    const struct {
        std::string text;
        std::string problem; ///< Empty where the text is read.
    } cases[] = {
        {Nested(kMostJsonNesting), ""},
        {Nested(kMostJsonNesting, "{\"a\":", "1", "}"), ""},
        // Brackets within a text, and after a quote that the text holds, are no nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", ""},
        {"\"" + longest + "\"", ""},
        {Nested(kMostJsonNesting + 1), "line 1, column 101: the value is nested more than 100 deep"},
        {"{\"deck\":\n  " + Nested(200'000, "{\"a\":", "1", "}"),
         "line 2, column 498: the value is nested more than 100 deep"},
        {"\"" + longest + "a\"", "it is 2.0 MB, larger than the 2 MB that a JSON text may be"},
        {"{\"gold\": 5,\n \"gems\": }", "line 2, column 10: syntax error while parsing value - unexpected '}'; "
                                        "expected '[', '{', or a literal"},
        {"[1] [2]", "line 1, column 5: syntax error while parsing value - unexpected '['; expected end of input"},
        {"\"\xff\"", "line 1, column 2: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; "
                     "last read: '\"\\xFF'"},
        // The library quotes the whole string it stopped in, which is cut.
        {"[\"" + std::string(1 << 20, 'a') + "\xff\"]",
         "line 1, column 1048579: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last "
         "read: '\"" +
             std::string(113, 'a') + "..."},
        // Read as a double, which the number overflows.
        {"{\"gold\": [1e400]}", "number overflow parsing '1e400'"},
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
             "literal"},
        // A number beyond any double is no syntax error to the library, and went past every reader's catch.
        {"{\"ReviveCost\": 1e999}", "number overflow parsing '1e999'"},
        {"[-1e400]", "number overflow parsing '-1e400'"},
    };
    for (const auto& [text, problem] : cases) {
        // Some of the texts run to megabytes, so the trace shows their beginning alone.
        SCOPED_TRACE(text.substr(0, 60));
        // A refusal that gave no reason would leave this word and fail the comparison below.
        std::string said = "untouched";
        const std::optional<Json> read = ReadJson<Json>(text, &said);
        EXPECT_EQ(read.has_value(), problem.empty());
        if (!problem.empty()) EXPECT_EQ(said, problem);
        // What the reader gives can be copied, compared and written, which the library does by recursion.
        if (read) EXPECT_EQ(Json(*read).dump(), read->dump());
    }
}

TEST(JsonReader, KeepsTheOrderOfMembersAndShowsEachToWhoeverNotes) {
    std::vector<std::string> keys;
    // Depth 1 is the outermost object, so "c", a key one level further in, is passed over.
    // Returning true keeps what was parsed.
    const auto note = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) keys.push_back(parsed.get<std::string>());
        return true;
    };
    EXPECT_EQ(ReadJson<Json>(R"({"b": 1, "a": [2]})")->dump(), R"({"b":1,"a":[2]})");
    // No string for the problem is passed here. The key "b" comes twice, and the callback sees it
    // both times, though the object can hold it only once.
    EXPECT_TRUE(ReadJson<nlohmann::json>(R"({"b": 1, "a": {"c": 2}, "b": 3})", nullptr, note));
    EXPECT_THAT(keys, testing::ElementsAre("b", "a", "b"));
}

TEST(JsonReader, TakesANumberOnlyAsWhatCanHoldIt) {
    // Fractions are cut towards zero before the range is judged, so 2147483647.5 still fits an int
    // while 2147483648.0 does not. A float refuses 1e39 as beyond its range, but takes a whole
    // number that it can only hold rounded.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    } cases[] = {
        {"7", 7, 7.0f},
        {"-2147483648", -2147483648, -2147483648.0f},
        {"2147483647", 2147483647, 2147483647.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
        {"6.9", 6, 6.9f},
        {"-0.5", 0, -0.5f},
        {"2147483647.5", 2147483647, 2147483647.5f},
        {"2147483648.0", std::nullopt, 2147483648.0f},
        {"-2147483649.0", std::nullopt, -2147483649.0f},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e39", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& [text, asInt, asFloat] : cases) {
        SCOPED_TRACE(text);
        const Json value = ReadJson<Json>(text).value();
        EXPECT_EQ(JsonNumber<int>(value), asInt);
        EXPECT_EQ(JsonNumber<float>(value), asFloat);
    }
    // A double cannot hold this number exactly, so it has to pass through as an integer. The -1
    // below must give nothing instead of wrapping round to the same number.
    EXPECT_EQ(JsonNumber<std::uint64_t>(*ReadJson<Json>("18446744073709551615")), 18446744073709551615u);
    EXPECT_EQ(JsonNumber<std::uint64_t>(*ReadJson<Json>("-1")), std::nullopt);
}

TEST(JsonReader, ReadsAMemberOnlyAsWhatCanHoldIt) {
    const Json object = *ReadJson<Json>(R"({"count": 3, "price": 1e300, "name": 5, "left": null})");
    // The 9 shows that a null member and an absent one both leave the variable as it was.
    int count = 0, left = 9;
    std::string name = "kept";
    engine::ReadJsonMember(object, "count", count);
    engine::ReadJsonMember(object, "left", left);
    engine::ReadJsonMember(object, "absent", left);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(left, 9);
    EXPECT_THAT([&] { engine::ReadJsonMember(object, "price", count); },
                testing::ThrowsMessage<std::runtime_error>("\"price\" is not a number that it can be"));
    // A number is not turned into text, and an array has no members to read; both throw, and
    // neither may touch the name.
    EXPECT_THROW(engine::ReadJsonMember(object, "name", name), std::runtime_error);
    EXPECT_THROW(engine::ReadJsonMember(Json::array(), "name", name), std::runtime_error);
    EXPECT_EQ(name, "kept");
}

} // namespace
