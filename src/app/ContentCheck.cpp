#include "app/ContentCheck.h"

#include "data/LanguageManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentError.h"
#include "engine/services/Localization.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/tables/GiftTable.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"

#include <set>

namespace {

namespace fs = std::filesystem;

/// The folders of layouts; the other XML files of the content are sources of the bake.
constexpr std::string_view kLayoutFolders[] = {"scenes", "prefabs", "ui", "Gorvenne", "OsvarinSDK"};

void ReadTables() {
    FixedTables::Load();
    HeroDB::Init();
    AmuletDB::Verify();
    Gorvenne_PayConfig::Init();
    for (const std::string_view path :
         {Gorvenne_FirstPayDB::DataPath, Gorvenne_TotalPayDB::DataPath, Gorvenne_PassPayDB::DataPath,
          Gorvenne_NewUserRewardDB::DataPath, Gorvenne_OnLineDB::DataPath, Gorvenne_DailyTimePayDB::DataPath})
        GiftTable().Load(path);
}

/// Those of every language, and any other file beside them.
void ReadTexts() {
    std::set<std::string> names;
    for (const LanguageManager::Locations language : EnumValues<LanguageManager::Locations>())
        names.insert(ToString(language));
    for (const std::string& path : Resources::List("text"))
        if (Resources::Find(path, ".json")) names.insert(fs::path(path).filename());
    for (const std::string& name : names) Localization::Verify(name);
}

/// Resource paths, in the order of their files' names.
std::vector<std::string> Layouts() {
    std::vector<std::string> paths;
    for (const std::string_view folder : kLayoutFolders) {
        const std::optional<fs::path> found = Resources::FindFolder(folder);
        if (!found) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*found))
            if (entry.is_regular_file() && entry.path().extension() == ".xml")
                paths.push_back(entry.path().lexically_relative(Resources::Root()).replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

/// Those that the code loads by name: a popup, a scene, a pool's model. No layout uses them, so reading the layouts
/// would not miss them, and without one the game would wait for a screen that never comes.
void FindNamedLayouts() {
    for (const std::string& path : Layout::NamedPaths()) {
        if (!Resources::Find(path, ".xml")) throw ContentError(Resources::Unreadable(path, ".xml"));
    }
}

/// With the nodes and components that each makes, which read its attributes; a template with the defaults of its
/// parameters.
void ReadLayouts() {
    for (const std::string& path : Layouts()) {
        try {
            Layout::Verify(path);
        } catch (const LayoutError& error) {
            throw ContentError((Resources::Root() / error.what()).string());
        }
    }
}

} // namespace

void ContentCheck::Run() {
    const StrictContent strict;
    try {
        ReadTables();
        ReadTexts();
        FindNamedLayouts();
        ReadLayouts();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("Cannot start, because a file of the game is damaged: {}.", error.what()));
    }
}
