/*
 * Exercises the engine's services through their static functions: content lookup and the folder
 * walk under it, line numbers in JSON, remote settings, the native bridge, analytics,
 * notifications and the browser. Most tests write files into a temporary folder, point a service
 * at it, and compare the answers with what lies on disk. The services keep state between calls, so
 * each test first sets the root, the settings text or the service it needs. Refusals are checked
 * where they surface: as an exception, an empty result, a recorded fault or a logged line.
 */
#include "engine/Engine.h"
#include "engine/core/FolderWalk.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/services/ContentError.h"
#include "engine/services/Journal.h"
#include "engine/services/Native.h"
#include "engine/services/Notifications.h"
#include "support/TestSupport.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Resources, PathsIgnoreCaseAndStayInsideTheRoot) {
    TemporaryFolder folder;
    folder.Write("content/data/HeroDB.csv", "heroes");
    folder.Write("content/data/HeroDB.txt", "notes");
    folder.Write("content/data/store/Pay.json", "{}");
    folder.Write("secret.txt", "secret");
    Resources::SetRoot(folder.Path() / "content");

    // Two files share this name; without an extension the .csv is the one read, and the .txt has
    // to be asked for.
    EXPECT_EQ(Resources::ReadText("Data/herodb"), "heroes");
    EXPECT_EQ(Resources::ReadText("Data/HeroDB", ".txt"), "notes");
    // The folder keeps the caller's spelling and the file takes the one on disk, so "DATA/Store"
    // gives "DATA/Store/Pay" for store/Pay.json.
    EXPECT_THAT(Resources::List("DATA/Store"), ElementsAre("DATA/Store/Pay"));
    EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
    // Joining an absolute path to a std::filesystem path replaces the left side, so a lookup that
    // merely joined it to the root would leave the root.
    const std::string absolute = folder.Path() / "secret";
    // Besides the ways out of the root, "data" is a folder and not a file, "data/Hero" is only the
    // beginning of a file's name, and the empty path names nothing.
    for (const char* path :
         {"../secret", "data/../../secret", absolute.c_str(), "data", "data/Hero", "none/HeroDB", ""})
        EXPECT_FALSE(Resources::Find(path)) << path;
}

// Folders are listed once and kept, so a file written or removed after a lookup must still be seen: in a folder that
// has stood for an hour, and in one just changed, whose time the clock's coarse grain can leave as it was.
TEST(Resources, SeeFilesAddedOrRemovedAfterALookup) {
    namespace fs = std::filesystem;
    struct Case {
        std::chrono::seconds age;
        bool timeStaysPut;
    };
    // The first round has hour-old folders whose time moves when a file changes. In the second the
    // time is put back after the change, so a comparison of folder times alone would notice
    // nothing.
    for (const auto [age, timeStaysPut] : {Case{std::chrono::hours(1), false}, Case{{}, true}}) {
        SCOPED_TRACE(age.count());
        TemporaryFolder folder;
        folder.Write("content/data/HeroDB.csv", "heroes");
        const fs::path content = folder.Path() / "content";
        // Taken once per round, so that putting it back later restores exactly the time that the
        // lookup saw.
        const fs::file_time_type stamp = fs::file_time_type::clock::now() - age;
        const auto stampFolders = [&] {
            for (const fs::path& changed : {content, content / "data"}) fs::last_write_time(changed, stamp);
        };
        const auto changed = [&] {
            if (timeStaysPut) stampFolders();
        };
        stampFolders();
        Resources::SetRoot(content);

        // The two misses matter as much as the hit: they are asked before the files exist, so a
        // remembered "not there" would show below. For Store/Pay even the folder is still missing.
        ASSERT_TRUE(Resources::Find("data/HeroDB"));
        EXPECT_FALSE(Resources::Find("Data/Items"));
        EXPECT_FALSE(Resources::Find("Store/Pay"));
        folder.Write("content/data/Items.csv", "items");
        folder.Write("content/store/Pay.json", "{}");
        changed();
        EXPECT_EQ(Resources::ReadText("Data/Items"), "items");
        EXPECT_EQ(Resources::ReadText("Store/Pay"), "{}");
        EXPECT_THAT(Resources::List("data"), ElementsAre("data/HeroDB", "data/Items"));

        // The writes above have moved the folders' times to now. They are set back before the next
        // lookup, so that the removal too is tried against a listing made at the round's own age.
        stampFolders();
        ASSERT_TRUE(Resources::Find("data/Items"));
        fs::remove(content / "data/HeroDB.csv");
        changed();
        EXPECT_FALSE(Resources::Find("data/HeroDB"));
        // No call of changed() follows: it would set the time of "data", which is gone, and
        // last_write_time throws for a missing path.
        fs::remove_all(content / "data");
        EXPECT_FALSE(Resources::Find("data/Items"));
        EXPECT_THAT(Resources::List("data"), testing::IsEmpty());
    }
}

// The start holds what it reads and then seals the content: what it read is what plays, whatever becomes of the files.
TEST(Resources, GiveWhatWasReadOnceHeldAndNothingMoreOnceSealed) {
    namespace fs = std::filesystem;
    TemporaryFolder folder;
    folder.Write("content/ui/Shop.xml", "shop");
    folder.Write("content/ui/Chest.xml", "chest");
    folder.Write("content/text/English.json", "{}");
    const fs::path content = folder.Path() / "content";
    Resources::SetRoot(content);
    Resources::Hold();
    ASSERT_EQ(Resources::ReadText("UI/Shop", ".xml"), "shop");
    ASSERT_EQ(Resources::ReadText("text/English", ".json"), "{}");
    // Listing holds the names only; the text of ui/Chest is not read here, which the refusal
    // further down relies on.
    EXPECT_THAT(Resources::ListWithin("ui", ".xml"), ElementsAre("ui/Chest", "ui/Shop"));

    // All three changes come before Seal, so it is the holding since Hold, and not the sealing,
    // that has to keep the removed and the damaged file as they were read.
    fs::remove(content / "ui/Shop.xml");
    folder.Write("content/text/English.json", "{ damaged");
    folder.Write("content/ui/Added.xml", "added");
    Resources::Seal();
    EXPECT_EQ(Resources::ReadText("UI/Shop", ".xml"), "shop");
    EXPECT_EQ(Resources::ReadText("text/English", ".json"), "{}");
    EXPECT_FALSE(Resources::Find("ui/Added", ".xml"));
    EXPECT_THAT(Resources::List("ui"), ElementsAre("ui/Chest", "ui/Shop"));
    // Listed but never read by the start: play may not read it now.
    EXPECT_FALSE(Resources::ReadText("ui/Chest", ".xml"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Chest.xml was not read at the start")));

    // Setting the root again, even to the same folder, ends the seal and lets go of what was held:
    // the added file is found and the removed one is not.
    Resources::SetRoot(content);
    EXPECT_EQ(Resources::ReadText("ui/Added", ".xml"), "added");
    EXPECT_FALSE(Resources::Find("UI/Shop", ".xml"));
}

// Two links to "." double the walk at each step, and a link outside that leads to its own folder never ends: every
// lister goes through one walk that enters each folder once, passes over a link back into the walked folder by name,
// and still follows one that leads elsewhere.
TEST(FolderWalk, EntersEachFolderOnceHoweverLinksLeadBack) {
    namespace fs = std::filesystem;
    TemporaryFolder folder;
    folder.Write("content/ui/Shop.xml", "shop");
    folder.Write("content/ui/popups/Chest.xml", "chest");
    folder.Write("elsewhere/Extra.xml", "extra");
    const fs::path content = folder.Path() / "content";
    // A relative target counts from the folder that holds the link: "up" in ui/popups leads to ui,
    // and "again" goes up to content and down into ui once more.
    fs::create_symlink(".", content / "ui/a");
    fs::create_symlink(".", content / "ui/b");
    fs::create_symlink("..", content / "ui/popups/up");
    fs::create_symlink("../../ui", content / "ui/popups/again");
    fs::create_symlink(folder.Path() / "elsewhere", content / "ui/outside");
    fs::create_symlink(".", folder.Path() / "elsewhere/round");
    fs::create_symlink(content, folder.Path() / "elsewhere/home");

    // The walk reports each link it passes over to the callback, by its path relative to the
    // folder walked, as the files are given too.
    std::vector<fs::path> passed;
    EXPECT_THAT(FolderWalk::FilesUnder(content / "ui", ".xml", [&](const fs::path& link) { passed.push_back(link); }),
                ElementsAre("Shop.xml", "outside/Extra.xml", "popups/Chest.xml"));
    // Outside, "round" leads to its own folder, which the walk has been in and does not enter again; "home" leads to
    // the content, which holds the folder walked, and is passed over as a link within it is.
    EXPECT_THAT(passed, ElementsAre("a", "b", "outside/home", "popups/again", "popups/up"));

    Resources::SetRoot(content);
    Resources::Hold();
    EXPECT_THAT(Resources::ListWithin("ui", ".xml"), ElementsAre("ui/Shop", "ui/outside/Extra", "ui/popups/Chest"));
    // The file system itself would resolve ui/a/Shop.xml to ui/Shop.xml; the lookup does not go
    // through a link that the walk passes over.
    EXPECT_FALSE(Resources::Find("ui/a/Shop", ".xml"));
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("content/ui/a leads back into")));
}

TEST(FolderWalk, RefusesWhatLiesTooDeepByName) {
    namespace fs = std::filesystem;
    TemporaryFolder folder;
    fs::path deep = "content/ui";
    // Runs kMostDepth + 1 times, which makes 33 folders where the message names 32, so the file
    // lies too deep whether the walk starts at content or, as ListWithin does below, at
    // content/ui.
    for (int depth = 0; depth <= FolderWalk::kMostDepth; ++depth) deep /= "x";
    folder.Write(deep / "Deep.xml", "deep");
    EXPECT_THAT([&] { FolderWalk::FilesUnder(folder.Path() / "content"); },
                testing::ThrowsMessage<FolderWalkError>(HasSubstr("x/x lies more than 32 folders deep within")));
    Resources::SetRoot(folder.Path() / "content");
    EXPECT_THROW(Resources::ListWithin("ui", ".xml"), ContentError);

    // Reached through a link out of the content, as a link to "/proc" is, the refusal names the link: the folder that
    // passed the bound lies far from what the player made.
    fs::remove_all(folder.Path() / "content/ui/x");
    // The chain becomes outside/x/x/… and the link stands for its first folder. With ui, tidied
    // and the 32 folders below, the file is 34 deep within content.
    folder.Write(deep.lexically_relative("content/ui").string().insert(0, "outside/") + "/Deep.xml", "deep");
    fs::create_symlink(folder.Path() / "outside/x", folder.Path() / "content/ui/tidied");
    EXPECT_THAT([&] { FolderWalk::FilesUnder(folder.Path() / "content"); },
                testing::ThrowsMessage<FolderWalkError>(HasSubstr("content/ui/tidied, a link that leads out of it")));
}

// A copy from another system can leave "ChineseSimplified.JSON" beside the shipped ".json": neither is taken for the
// other, where the first in name order used to be read.
TEST(Resources, RefuseTwoNamesThatDifferOnlyInCase) {
    // The pairs are separate files only on a file system that tells case apart; elsewhere the
    // second write would replace the first.
    TemporaryFolder folder;
    folder.Write("content/text/Chinese.json", "shipped");
    folder.Write("content/text/Chinese.JSON", "stray");
    folder.Write("content/ui/Shop.xml", "shop");
    folder.Write("content/UI/Shop.xml", "stray");
    folder.Write("content/data/HeroDB.csv", "heroes");
    folder.Write("content/data/HeroDB.txt", "notes");
    Resources::SetRoot(folder.Path() / "content");
    EXPECT_THAT([] { Resources::ReadText("text/Chinese", ".json"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Chinese.JSON and ")));
    // Here the clash is between the folders ui and UI, while the file names are equal: each part
    // of the path has to be unambiguous, not just the last.
    EXPECT_THAT([] { Resources::Find("ui/Shop", ".xml"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("differ only in case")));
    // Names that differ in more than case are told apart by their extension as before.
    EXPECT_EQ(Resources::ReadText("data/HeroDB", ".csv"), "heroes");
}

TEST(JsonValueLines, FindEachValueOnItsLineThroughStringsThatLookLikeJson) {
    const std::map<std::string, int> lines = JsonValueLines(R"([
  {"id": 1, "note": "a \"quoted\" [ { , ]", "reward": [
    {"id": 2, "num": 60},
    {"id": 1,
     "num": 3000}]},
  {"id": 2, "reward": [[], {"free": [{"id": 8}]}]}
])");
    EXPECT_EQ(lines.at(""), 1);
    EXPECT_EQ(lines.at("/0"), 2);
    EXPECT_EQ(lines.at("/0/note"), 2);
    EXPECT_EQ(lines.at("/0/reward/0/num"), 3);
    // An object is on the line of its opening brace, so this one is on 4 while its "num" is on 5.
    EXPECT_EQ(lines.at("/0/reward/1"), 4);
    EXPECT_EQ(lines.at("/0/reward/1/num"), 5);
    // The empty array before it counts as element 0 of the reward, which makes this object element
    // 1.
    EXPECT_EQ(lines.at("/1/reward/1/free/0/id"), 6);
    EXPECT_FALSE(lines.contains("/0/reward/2"));
}

TEST(RemoteSettings, OnlyAValueOfTheRightKindReplacesTheFallback) {
    TemporaryFolder folder;
    folder.Write("remote-settings.json", R"({"gold": 5, "odds": 0.5, "title": "Hi", "huge": 1e30})");
    Object listener;
    int goldWhenAnnounced = 0;
    // The listener reads the setting inside the callback, so it hears 5 only if the values are in
    // place before Updated is raised; otherwise it would get the fallback.
    RemoteSettings::Updated.Subscribe(&listener, [&] { goldWhenAnnounced = RemoteSettings::GetInt("gold"); });
    RemoteSettings::Load(folder.Path());

    EXPECT_EQ(goldWhenAnnounced, 5);
    EXPECT_EQ(RemoteSettings::GetFloat("odds"), 0.5f);
    EXPECT_EQ(RemoteSettings::GetString("title"), "Hi");
    EXPECT_EQ(RemoteSettings::GetInt("title", 3), 3);
    // A number, but far beyond the range of int, so it is treated like a value of the wrong kind.
    EXPECT_EQ(RemoteSettings::GetInt("huge", 3), 3);

    // The first text breaks off and the second is valid JSON but no object. Either way the
    // settings held before are dropped, so the gold of 5 does not live on.
    for (const char* malformed : {R"({"gold": 6,)", "[6]"}) {
        RemoteSettings::LoadFromText(malformed);
        EXPECT_FALSE(RemoteSettings::HasKey("gold"));
    }
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("is ignored")).Times(2));
}

TEST(RemoteSettings, TellsWhatItHoldsAndWhatWasAskedForAndRefusesOnce) {
    const std::string longText(100, 'e');
    RemoteSettings::LoadFromText(R"({"b": [1, "x"], "a": {"deep": [1]}, "c": ")" + longText + R"(", "d": null})");
    // Keys come in name order, not in the order of the text, which begins with "b".
    EXPECT_THAT(RemoteSettings::Keys(), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(RemoteSettings::Written("b"), R"([1,"x"])");
    EXPECT_EQ(RemoteSettings::Written("a"), "{…}");
    // The cut falls after 60 characters, the opening quote and 59 letters, and the ellipsis takes
    // the place of the rest and of the closing quote.
    EXPECT_EQ(RemoteSettings::Written("c"), "\"" + std::string(59, 'e') + "…");
    EXPECT_EQ(RemoteSettings::Written("d"), "null");
    EXPECT_EQ(RemoteSettings::Written("none"), "");

    EXPECT_EQ(RemoteSettings::GetText("c"), longText);
    EXPECT_EQ(RemoteSettings::GetText("b"), std::nullopt);
    EXPECT_TRUE(RemoteSettings::HasKey("d"));
    // Keys and Written do not count as asking, so "a" stays unasked. GetText counts even when it
    // finds no text, as for "b", and so does HasKey, the only call that asked for "d".
    EXPECT_FALSE(RemoteSettings::WasAsked("a"));
    EXPECT_TRUE(RemoteSettings::WasAsked("b") && RemoteSettings::WasAsked("c") && RemoteSettings::WasAsked("d"));

    // The repeated refusal is logged once. Loading a new text forgets both what was asked and what
    // was refused, so the third call logs again, which makes two lines.
    for (int time = 0; time < 2; ++time) RemoteSettings::Refuse("b", "no");
    RemoteSettings::LoadFromText(R"({"b": 1})");
    EXPECT_FALSE(RemoteSettings::WasAsked("b"));
    RemoteSettings::Refuse("b", "no");
    EXPECT_THAT(LoggedLines(), Contains("The remote setting b is refused: no").Times(2));
}

/// Answers every call with a message, and with its first argument.
struct Echo : NativeService {
    NativeValue Call(std::string_view, std::string_view method, const std::vector<NativeValue>& arguments) override {
        Native::Send("bridge", "Result", std::string(method));
        // front() of an empty vector is undefined, so a call without arguments gets an empty
        // value.
        return arguments.empty() ? NativeValue() : arguments.front();
    }
};

TEST(Native, AnswersArriveBetweenFramesAndOnlyWhileTheReceiverLives) {
    // Holds only while no service is attached, which is why the test detaches its own at the end.
    EXPECT_THROW(Native::Call("Sdk", "pay"), NativeError);
    Native::Attach(std::make_shared<Echo>());
    std::vector<std::string> heard;
    auto receiver = std::make_unique<Object>();
    // The callback calls the service again during delivery, and each such call sends a further
    // message. Were those delivered in the same round, it would never end.
    Native::Receive("bridge", "Result", receiver.get(), [&](const std::string& text) {
        heard.push_back(text);
        Native::Call("Sdk", "acknowledge");
    });

    EXPECT_EQ(Native::CallFor<int>("Sdk", "pay", {7}), 7);
    // The answer 7 is no bool, so the conversion throws, but Echo has already sent its message and
    // "flag" is still heard.
    EXPECT_THROW(Native::CallFor<bool>("Sdk", "flag", {7}), NativeError);
    EXPECT_TRUE(heard.empty());
    Native::DeliverMessages();
    EXPECT_THAT(heard, ElementsAre("pay", "flag"));

    // Two "acknowledge" messages are still waiting. Their receiver is gone by the time they are
    // delivered, so nothing is added to the two texts heard.
    receiver.reset();
    Native::DeliverMessages();
    EXPECT_EQ(heard.size(), 2u);
    Native::Attach(nullptr);
}

TEST(Analytics, EventsAreJsonLinesInAFileThatStaysSmall) {
    TemporaryFolder folder;
    Analytics::Open(folder.Path());
    Analytics::CustomEvent("Hero_Unlock", {{"hero_name", "Pri\"mm"}, {"xp_level", 3}});
    // In the raw string the backslash before the quote is JSON's own escape; the line's end needs
    // an ordinary literal, as "\n" in a raw one would be two characters.
    EXPECT_EQ(
        ReadFile(folder.Path() / "analytics.jsonl"),
        R"({"time":"2026-01-05 08:00:00","event":"Hero_Unlock","parameters":{"hero_name":"Pri\"mm","xp_level":3}})"
        "\n");

    // Comes to more than 2,000,000 bytes of events. The sum below takes in each file of the
    // folder, so lines moved to another file count too.
    for (int i = 0; i < 1000; ++i) Analytics::CustomEvent(std::string(2000, 'x'));
    size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * Journal::kFileBytes);
}

TEST(Notifications, WorkOnWhenTheirFileCannotBeWritten) {
    TemporaryFolder folder;
    // Writing a file beneath this name makes notifications.jsonl a folder, which cannot be opened
    // as a file to write to.
    folder.Write("notifications.jsonl/in-the-way", "");
    Notifications::Open(folder.Path());
    Notifications::Schedule({.id = Notifications::NextId(), .delaySeconds = 60});
    Notifications::Schedule({.id = Notifications::NextId(), .delaySeconds = 90});
    EXPECT_EQ(Notifications::Pending().size(), 2u);
    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Pending().empty());
}

TEST(Browser, OpensWebAddressesOnly) {
    // The launcher is not taken back after the test, so what it writes to has to outlive it; a
    // static does, and needs no capture.
    static std::vector<std::string> opened;
    Browser::SetLauncher([](const std::string& url) { return opened.push_back(url), true; });
    // "--help" would look like an option to a program started with it, and the last address has a
    // blank in it.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://a.example/ b"})
        EXPECT_FALSE(Browser::Open(url)) << url;
    // The scheme is recognised in capitals, and the address reaches the launcher unchanged, "$(b)"
    // included.
    EXPECT_TRUE(Browser::Open("HTTPS://example.com/?a=$(b)"));
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/?a=$(b)"));
}

} // namespace
