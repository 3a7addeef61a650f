#include "app/ContentCheck.h"

#include "data/LanguageManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentError.h"
#include "engine/services/ContentNames.h"
#include "engine/services/Localization.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/tables/GiftTable.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"

#include <algorithm>
#include <fmt/ranges.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

/// The folders of layouts; the other XML files of the content are sources of the bake.
constexpr std::string_view kLayoutFolders[] = {"scenes", "prefabs", "ui", "Gorvenne", "OsvarinSDK"};

using Keys = std::vector<std::string>;

std::string TextFile(std::string_view language) {
    return Resources::FileOf(fmt::format("text/{}", language), ".json").string();
}

/// Without the forms that a word after a count takes, as "level_turns_few" beside "level_turns": each language has
/// those that its own plural rules choose.
Keys Uncounted(const Keys& keys) {
    constexpr std::string_view kForms[] = {"_zero", "_one", "_two", "_few", "_many"};
    Keys kept;
    for (const std::string& key : keys) {
        const auto isForm = [&](std::string_view form) {
            return key.ends_with(form) && std::ranges::binary_search(keys, key.substr(0, key.size() - form.size()));
        };
        if (std::ranges::none_of(kForms, isForm)) kept.push_back(key);
    }
    return kept;
}

/// Both hold the same keys but for the forms of counted words, or a screen in one of the languages would show a raw
/// key. Both are sorted.
void CompareKeys(const Keys& englishKeys, const Keys& languageKeys, std::string_view language) {
    const Keys english = Uncounted(englishKeys);
    const Keys other = Uncounted(languageKeys);
    const auto lacks = [](const Keys& some, const Keys& all) {
        std::vector<std::string_view> missing;
        std::ranges::set_difference(all, some, std::back_inserter(missing));
        return missing.empty() ? std::nullopt : std::optional(std::string(missing.front()));
    };
    if (const auto key = lacks(other, english))
        throw ContentError(fmt::format("{}: there is no text \"{}\", which English has", TextFile(language), *key));
    if (const auto key = lacks(english, other))
        throw ContentError(
            fmt::format("{}: there is no text \"{}\", which {} has", TextFile("English"), *key, language));
}

/// "_X_ and _Y_", or "none".
std::string Listed(std::vector<std::string> placeholders) {
    return placeholders.empty() ? "none" : fmt::format("{}", fmt::join(placeholders, " and "));
}

/// A counted text has, in each language, exactly the forms that the language's plural rules choose for whole counts,
/// each with the placeholders of the text's own key, and _X_ among them where the count goes: play takes the form that
/// the rules choose, so one missing would show the text's other form ("1 Züge"), one of a category that the rules never
/// choose would never show, and one without _X_ would leave the count out or have code set it beside the words. A text
/// is counted if any language gives it a form.
void CheckCountedWords(const std::map<std::string, Localization::Table, std::less<>>& languages) {
    std::set<std::string> counted;
    for (const auto& [name, table] : languages)
        for (const auto& [key, entry] : table) {
            const std::string_view whole = key;
            const size_t end = whole.rfind('_');
            if (end == whole.npos || std::ranges::count(Localization::kFormCategories, whole.substr(end + 1)) == 0)
                continue;
            if (const std::string base = key.substr(0, end); table.contains(base)) counted.insert(base);
        }
    for (const LanguageManager::Locations location : EnumValues<LanguageManager::Locations>()) {
        const std::string language = ToString(location);
        const Localization::Table& table = languages.at(language);
        const std::vector<Localization::CountedForm>& chosen = Localization::CountedForms(language);
        for (const std::string& word : counted) {
            const auto base = table.find(word);
            if (base == table.end()) continue;
            std::vector<std::string> placeholders = Localization::Placeholders(base->second.text);
            std::ranges::sort(placeholders);
            if (std::ranges::count(placeholders, "_X_") == 0)
                throw ContentError(
                    fmt::format("{}, line {}, key \"{}\": a counted text has no _X_ where its count goes",
                                TextFile(language), base->second.line, word));
            for (const std::string_view category : Localization::kFormCategories) {
                const std::string key = fmt::format("{}_{}", word, category);
                const auto form = table.find(key);
                const auto rule = std::ranges::find(chosen, category, &Localization::CountedForm::category);
                if (form == table.end() && rule != chosen.end())
                    throw ContentError(fmt::format(
                        "{}: there is no text \"{}\", the form of \"{}\" that {}'s plural rules choose for {}",
                        TextFile(language), key, word, language, rule->count));
                if (form == table.end()) continue;
                const std::string place =
                    fmt::format("{}, line {}, key \"{}\"", TextFile(language), form->second.line, key);
                if (rule == chosen.end())
                    throw ContentError(fmt::format("{}: {}'s plural rules choose the form \"{}\" for no count", place,
                                                   language, category));
                std::vector<std::string> own = Localization::Placeholders(form->second.text);
                std::ranges::sort(own);
                if (own != placeholders)
                    throw ContentError(fmt::format("{}: the form has the placeholders {} where \"{}\" has {}", place,
                                                   Listed(own), word, Listed(placeholders)));
            }
        }
    }
}

/// Those of every language, and any other file beside them. Gives the keys that every language holds.
Keys ReadTexts() {
    std::set<std::string> names;
    for (const LanguageManager::Locations language : EnumValues<LanguageManager::Locations>())
        names.insert(ToString(language));
    for (const std::string& path : Resources::List("text"))
        if (Resources::Find(path, ".json")) names.insert(fs::path(path).filename());
    std::map<std::string, Localization::Table, std::less<>> languages;
    std::map<std::string, Keys, std::less<>> keys;
    for (const std::string& name : names) {
        Localization::Table& table = languages[name] = Localization::Verify(name);
        Keys& listed = keys[name];
        for (const auto& [key, entry] : table) listed.push_back(key);
    }
    const Keys& english = keys.at(ToString(LanguageManager::Locations::English));
    for (const LanguageManager::Locations language : EnumValues<LanguageManager::Locations>())
        CompareKeys(english, keys.at(ToString(language)), ToString(language));
    CheckCountedWords(languages);
    return english;
}

bool Exists(const ContentNames::Use& use, const Keys& texts) {
    switch (use.kind) {
    case ContentNames::Kind::Picture: return Atlases::Find(use.name, use.atlas) != nullptr;
    case ContentNames::Kind::Frames: return !Atlases::WithPrefix(use.name, use.atlas).empty();
    case ContentNames::Kind::Text: return std::ranges::binary_search(texts, use.name);
    case ContentNames::Kind::Atlas: return Atlases::Exists(use.name);
    }
    return false;
}

/// Every picture and text named since the last call is in the art index and in every language. Places that are
/// resource paths lie under `root`.
void CheckNames(const Keys& texts, const fs::path& root = {}) {
    for (const ContentNames::Use& use : ContentNames::Take()) {
        if (Exists(use, texts)) continue;
        const std::string place = root.empty() ? use.place : (root / use.place).string();
        switch (use.kind) {
        case ContentNames::Kind::Picture:
            throw ContentError(fmt::format("{}: there is no picture \"{}\"", place, use.name));
        case ContentNames::Kind::Frames:
            throw ContentError(fmt::format("{}: no picture's name begins \"{}\"", place, use.name));
        case ContentNames::Kind::Text: throw ContentError(fmt::format("{}: there is no text \"{}\"", place, use.name));
        case ContentNames::Kind::Atlas:
            throw ContentError(fmt::format("{}: there is no atlas \"{}\"", place, use.name));
        }
    }
}

/// Resource paths, in the order of their files' names.
std::vector<std::string> Layouts() {
    std::vector<std::string> paths;
    for (const std::string_view folder : kLayoutFolders)
        std::ranges::move(Resources::ListWithin(folder, ".xml"), std::back_inserter(paths));
    std::ranges::sort(paths);
    return paths;
}

/// Those that the code loads by name: a popup, a scene, a pool's model. No layout names them, so reading the layouts
/// that are there would not notice one gone, and without it the game would wait for a screen that never comes.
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

/// The publisher's code falls back on its shipped list of goods when its service does not answer. It copes with none,
/// or with one that it cannot read, but it is given what was there at the start.
void ReadPublisherFiles() {
    Resources::ReadText("Gorvenne/config/queryGameGoods", ".json");
}

} // namespace

void ContentCheck::ReadTables() {
    FixedTables::Load();
    HeroDB::Init();
    AmuletDB::Verify();
    Gorvenne_PayConfig::Init();
    for (const std::string_view path :
         {Gorvenne_FirstPayDB::DataPath, Gorvenne_TotalPayDB::DataPath, Gorvenne_PassPayDB::DataPath,
          Gorvenne_NewUserRewardDB::DataPath, Gorvenne_OnLineDB::DataPath, Gorvenne_DailyTimePayDB::DataPath})
        GiftTable().Load(path);
}

void ContentCheck::Run() {
    const StrictContent strict;
    ContentNames::Take();
    // What is read here is what plays: a file changed or removed under the running game changes nothing.
    Resources::Hold();
    try {
        const Keys texts = ReadTexts();
        ReadTables();
        CheckNames(texts);
        FindNamedLayouts();
        ReadLayouts();
        CheckNames(texts, Resources::Root());
        ReadPublisherFiles();
        Resources::Seal();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("Cannot start, because a file of the game is damaged: {}.", error.what()));
    }
}
