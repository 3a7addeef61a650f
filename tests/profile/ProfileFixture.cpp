/*
 * Puts the game's static tables, settings and profile into a known state before a test, and lets
 * the test replay a start of the game with a stored text of its choice. The Restart variants build
 * on each other: changed keys are merged into the stored ones, written as JSON under the user key,
 * and then read by Restart.
 */
#include "profile/ProfileFixture.h"

#include "data/Events.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "engine/render/Atlases.h"
#include "engine/services/Localization.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

/// The `profile` lines of a drive script, and of those it includes, in the order that drive would set them.
void ReadProfileLines(const std::filesystem::path& script, StoredKeys& keys) {
    std::ifstream file(script);
    EXPECT_TRUE(file) << script;
    for (std::string line; std::getline(file, line);) {
        std::string command, key, value;
        std::istringstream words(line);
        words >> command >> key;
        // An include is resolved against the folder of the script that names it. A key set twice
        // keeps its later value.
        if (command == "include") ReadProfileLines(script.parent_path() / key, keys);
        if (command == "profile" && words >> std::quoted(value)) keys[key] = value;
    }
}

} // namespace

void ProfileFixture::SetUp() {
    Preferences::OpenInMemory();
    Resources::SetRoot(SourceDir() / "content");
    RemoteSettings::Clear();
    FixedTables::Load();
    Restart();
}

// DarkMode is back to false after this, so a test of the dark campaign has to set it again.
void ProfileFixture::Restart() {
    StateManager::DarkMode = false;
    StateManager::ScreenState = Enums::ScreenState::Loading;
    HeroDB::Init();
    UserProfile::Init();
    AmuletDB::Init();
}

void ProfileFixture::RestartWithText(const std::string& text) {
    Preferences::SetString(UserProfile::UserKey, text);
    Restart();
}

void ProfileFixture::RestartWith(const StoredKeys& changes) {
    // The keys come from the profile as it stands now, so earlier changes in the test are carried
    // along.
    StoredKeys keys = Stored();
    for (const auto& [key, value] : changes) keys[key] = value;
    RestartWithText(AsText(keys));
}

StoredKeys ProfileFixture::Stored() {
    const auto object = nlohmann::ordered_json::parse(UserProfile::RAW());
    StoredKeys keys;
    for (const auto& [key, value] : object.items()) keys[key] = value.get<std::string>();
    return keys;
}

std::string ProfileFixture::AsText(const StoredKeys& keys) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : keys) object[key] = value;
    return object.dump();
}

StoredKeys ProfileFixture::StartingProfile(const std::string& name) {
    StoredKeys keys;
    ReadProfileLines(SourceDir() / "tests/scenarios/profiles" / (name + ".inc"), keys);
    return keys;
}

void ScreenFixture::SetUp() {
    ProfileFixture::SetUp();
    Atlases::Load(BakedDir());
    Localization::SetLanguage("English");
    Scenes::Current().AddChild("hub")->AddComponent<Events>();
}

void ScreenFixture::TearDown() {
    Application::Shutdown();
}
