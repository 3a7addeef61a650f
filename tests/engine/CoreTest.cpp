/*
 * Checks the engine's basic building blocks: enum names, number conversion, parsing, dates,
 * signals and guarded file reading. Most tests compare single calls with literals. The signal
 * tests instead let listeners change the signal while it is being raised and read the order of
 * calls from a string. The file tests use a temporary folder with real pipes, links and growing
 * files.
 */
#include "engine/Engine.h"
#include "engine/core/PlainFile.h"
#include "support/TestSupport.h"

#include <fstream>
#include <sys/stat.h>

namespace {

// Clubs follows Spades and is therefore 5, and the numbers 1 to 3 have no name.
NAMED_ENUM(Suit, Hearts, Spades = 4, Clubs)

TEST(EnumNames, ConvertsNamesAndNumbersBothWays) {
    EXPECT_EQ(ToString(Suit::Clubs), "Clubs");
    // A value without a name is written as its number.
    EXPECT_EQ(ToString(Suit(2)), "2");
    EXPECT_EQ(ParseEnum<Suit>("Spades"), Suit::Spades);
    EXPECT_EQ(ParseEnum<Suit>("5"), Suit::Clubs);
    // Names must match in case; a text that does not parse gives no value instead of a default.
    EXPECT_EQ(ParseEnum<Suit>("spades"), std::nullopt);
}

TEST(Numbers, RoundToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    // A float beyond the range of int is held at the limit; a plain cast would be undefined.
    EXPECT_EQ(TruncateToInt(1e20f), INT_MAX);
    EXPECT_EQ(Random::Range(7, 7), 7);
    // A range whose end lies below its start gives the start.
    EXPECT_EQ(Random::Range(7, 2), 7);
}

TEST(Parsing, ReadsTruthOnlyFromItsTwoWords) {
    // Case and surrounding white space do not matter, but white space inside the word does. The
    // optional keeps a false apart from a text that is neither word.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"true", true},          {"False", false},       {" TRUE\n", true},     {"\tfalse ", false},
        {"1", std::nullopt},     {"0", std::nullopt},    {"yes", std::nullopt}, {"", std::nullopt},
        {"truer", std::nullopt}, {"tr ue", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseBool(text), expected) << '"' << text << '"';
}

TEST(DateTimes, NeverSetIsLongPastAndTextsRoundTrip) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // Some two thousand years are over 60 billion seconds, far beyond an int, hence the
    // saturation.
    EXPECT_EQ(SaturateToInt(Clock::SecondsSince(DateTime())), INT_MAX);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:59Z")->AddSeconds(1).ToString(), "2024-03-01 00:00:00");
    // The last text is as long as a valid one, so checking the length alone would let it through.
    for (const char* bad : {"", "2025-02-29 00:00:00", "2025-01-01 24:00:00", "2025-01-01", "2025-1-01 00:00:000"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Signals, CallTheListenersAsTheyStoodWhenTheRaiseBegan) {
    Signal<int> signal;
    Object first, late, leaving;
    auto removed = std::make_unique<Object>();
    std::string heard;
    signal.Subscribe(&first, [&](int depth) {
        heard += 'a';
        // Ends the inner raise here; without it the listener would raise the signal without end.
        if (depth > 0) return;
        signal.Subscribe(&late, [&] { heard += 'd'; });
        signal.Unsubscribe(&leaving);
        // Destroying the owner is enough to drop its listener, with no call to Unsubscribe.
        removed.reset();
        signal.Raise(1);
    });
    signal.Subscribe(&leaving, [&] { heard += 'b'; });
    signal.Subscribe(removed.get(), [&] { heard += 'c'; });

    // The inner raise already goes without the one that left; the outer one still calls it, but never the one gone.
    signal.Raise(0);
    // The outer raise writes a, the inner one a and d, and the outer one then goes on to b. The
    // late listener is not part of the outer raise.
    EXPECT_EQ(heard, "aadb");
    heard.clear();
    signal.Raise(1);
    EXPECT_EQ(heard, "ad");
}

struct Counter : Object {
    void Up() { ++ups; }
    void Down() { --downs; }
    int ups = 0, downs = 0;
};

TEST(Signals, KnowAListenerByItsOwnerAndHandler) {
    Signal<> signal;
    Counter counter, other;
    signal.Subscribe(&counter, &Counter::Up);
    // A repeated subscription counts twice, and Unsubscribe takes away one at a time: after one
    // removal a raise still calls Up once.
    signal.Subscribe(&counter, &Counter::Up);
    signal.Subscribe(&counter, &Counter::Down);
    signal.Subscribe(&other, &Counter::Up);

    signal.Unsubscribe(&counter, &Counter::Up);
    // This pair of owner and handler was never subscribed, so nothing is removed and the other
    // counter still goes up.
    signal.Unsubscribe(&other, &Counter::Down);
    signal.Raise();
    EXPECT_EQ(counter.ups, 1);
    EXPECT_EQ(counter.downs, -1);
    EXPECT_EQ(other.ups, 1);

    signal.Unsubscribe(&counter, &Counter::Down);
    signal.Unsubscribe(&counter, &Counter::Up);
    signal.Unsubscribe(&other, &Counter::Up);
    signal.Unsubscribe(&other, &Counter::Up);
    EXPECT_FALSE(signal.HasListeners());
}

} // namespace

TEST(PlainFiles, AreReadOnlyWhenRegularAndNoLargerThanTheLimit) {
    TemporaryFolder folder;
    folder.Write("small", "12345");
    // Nobody writes to this pipe, so an ordinary open for reading would block and hang the test.
    mkfifo((folder.Path() / "pipe").c_str(), 0600);
    // The link is followed to a device that never ends, which the reader must refuse instead of
    // reading.
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "device");
    std::filesystem::create_directory(folder.Path() / "folder");
    const struct {
        const char* name;
        std::optional<std::string> text;
        const char* problem;
    } cases[] = {
        {"small", "12345", ""},
        {"absent", std::nullopt, ""},
        {"pipe", std::nullopt, "it is not a regular file"},
        {"device", std::nullopt, "it is not a regular file"},
        {"folder", std::nullopt, "it is not a regular file"},
    };
    std::string problem;
    // The limit of 5 is exactly the size of the small file, so the limit itself is allowed. An
    // absent file gives no text but no problem either, which sets it apart from one that is
    // refused.
    for (const auto& [name, text, expected] : cases) {
        EXPECT_EQ(ReadPlainFile(folder.Path() / name, 5, problem), text) << name;
        EXPECT_EQ(problem, expected) << name;
        EXPECT_EQ(IsPlainOrAbsent(folder.Path() / name), problem.empty()) << name;
    }
    EXPECT_EQ(ReadPlainFile(folder.Path() / "small", 4, problem), std::nullopt);
    EXPECT_EQ(problem, "it is larger than 4 bytes");
}

TEST(PlainFiles, AreReadWholeAsTheyGrowAfterOpeningUpToTheLimit) {
    TemporaryFolder folder;
    folder.Write("growing", "abc");
    const std::filesystem::path file = folder.Path() / "growing";
    std::string problem;
    const std::optional<PlainFileReader> reader = PlainFileReader::Open(file, 40, problem);
    ASSERT_TRUE(reader) << problem;
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next read.
    std::ofstream(file, std::ios::app) << std::string(20, 'd');
    // Size and Read keep to the 3 bytes found at opening: ten bytes from offset 1 give only "bc".
    // ReadWhole takes in what came later, 23 bytes in all.
    EXPECT_EQ(reader->Size(), 3u);
    EXPECT_EQ(reader->Read(1, 10), "bc");
    EXPECT_EQ(reader->ReadWhole(40, problem), "abc" + std::string(20, 'd'));
    EXPECT_EQ(problem, "");
    std::ofstream(file, std::ios::app) << std::string(20, 'e');
    // The file now holds 43 bytes, and nothing is returned instead of the first 40.
    EXPECT_EQ(reader->ReadWhole(40, problem), std::nullopt);
    EXPECT_EQ(problem, "it is larger than 40 bytes");
}
