#include "data/records/WhispData.h"
#include "data/tables/HeroDB.h"
#include "profile/SaveLoadManager.h"
#include "profile/storage/ProfileFormat.h"

using namespace profile;

namespace {

/// While one exists, `Save` only notes that it was called, so that a half-read profile is never stored.
class HeldStores {
public:
    HeldStores() { current = this; }
    HeldStores(const HeldStores&) = delete;
    ~HeldStores() { current = nullptr; }

    static inline HeldStores* current = nullptr;
    bool wanted = false;
};

/// What a new profile and a stored one both start from.
void ResetState() {
    state = {};
    state._levelProgress_Light = state._levelProgress_Dark = {{Enums::StageType::Forest, {}}};
    state._chapterProgress = state._chapterProgress_Dark = std::vector<int>(Tuning::MaxStages);
    state._darkdeck.assign(kDeckSize, WhispData::Index);
    state._stores = CreateRestaurants();
    state._arenaKeys = Tuning::ArenaKeysCap;
    state._gold = Tuning::InitialGold;
    state._darkgold = Tuning::InitialDarkGold;
    state._gems = Tuning::InitialGems;
    state._xplevel = 1;
    UserProfile::BundlePurchased = UserProfile::BundlePurchased_Dark = false;
}

void MakeNewProfile() {
    state._energy = Tuning::InitialEnergy;
    state._dropTime = state._dailyGiftTime = state._hourlyGiftTime = Clock::UtcNow();
    state._isDiagonals = true;
    UserProfile::UnlockFirstDeck(false);
    UserProfile::ResetDailyMarket(true);
}

/// The defaults that `ResetState` cannot give in advance.
void FillMissingKeys(const std::set<std::string_view>& read) {
    const auto missing = [&](std::string_view key) { return !read.contains(key); };
    if (missing("energy")) {
        // The cap of level 0.
        state._energy = std::max(0, Tuning::EnergyStartNew - Tuning::XpRewardEnergyCap);
        if (missing("energytimer")) state._energyTime = Clock::UtcNow();
    }
    if (missing("arenaKeyTimer")) state._arenaKeyTime = Clock::UtcNow();
    if (missing("droptimer")) state._dropTime = Clock::UtcNow();
    if (missing("dark_droptimer")) state._dark_dropTime = Clock::UtcNow();
    if (missing("heroProgress")) {
        const std::vector<int> storedDeck = state._deck;
        UserProfile::UnlockFirstDeck(true);
        if (!missing("deck")) state._deck = storedDeck;
    }
    if (missing("market")) UserProfile::ResetDailyMarket(true);
    if (missing("darkmarket")) UserProfile::ResetDarkDailyMarket(true);
    SaveIf(
        std::ranges::any_of(std::array{"gold", "darkgold", "gems", "energy", "xp", "xplevel", "timesPlayed"}, missing));
}

void KeepIfDamaged(const std::string& text, const ReadReport& report) {
    if (report.isJsonObject && report.damaged.empty()) return;
    const std::string what = report.isJsonObject ? fmt::format("{}", fmt::join(report.damaged, ", "))
                                                 : "it cannot be read: " + report.problem;
    const std::string sideKey = Preferences::KeepDamaged(UserProfile::UserKey, text);
    Log::Error(fmt::format("The stored profile is damaged ({}); its text is kept under \"{}\"", what, sideKey));
    UserProfile::Save();
}

} // namespace

void UserProfile::Init() {
    Load();
    SetupPossibleDrops();
    UpdateCurrentFloor();
}

void UserProfile::Load() {
    std::optional<HeldStores> held(std::in_place);
    ResetState();
    const std::string text = RAW();
    ReadReport report;
    if (!text.empty()) report = ReadProfile(text);
    KeepIfDamaged(text, report);
    if (!state._unknownKeys.empty()) {
        std::vector<std::string_view> names;
        for (const StoredKey& key : state._unknownKeys) names.push_back(key.name);
        constexpr std::string_view kKept =
            "The stored profile holds keys that this build does not store ({}); they are "
            "kept as they are";
        Log::Info(fmt::format(kKept, fmt::join(names, ", ")));
    }
    HeroDB::UpdateStats(state._heroProgress);

    if (text.empty() || (!report.isJsonObject && report.read.empty())) {
        MakeNewProfile();
    } else {
        FillMissingKeys(report.read);
        if (IsDarkModeUnlocked()) CheckForDarkModeUnlock();
        LoadBundles();
    }

    const bool changed = held->wanted;
    held.reset();
    SaveIf(changed);
}

void UserProfile::Save() {
    if (HeldStores::current)
        HeldStores::current->wanted = true;
    else
        SaveLoadManager::Save(UserKey, WriteProfile());
}

std::int64_t UserProfile::ElapsedSince(DateTime& instant) {
    if (const DateTime now = Clock::UtcNow(); instant > now) Store(instant, now);
    return Clock::SecondsSince(instant);
}

std::string UserProfile::RAW() {
    return SaveLoadManager::Load(UserKey);
}

bool UserProfile::IsStoredKey(std::string_view key) {
    bool found = false;
    ForEachKey([&](std::string_view name, const auto&) { found |= name == key; });
    return found;
}

void UserProfile::setOtherLocalStorage(std::string_view name, std::string value) {
    Preferences::SetString(fmt::format("{}{}", OtherUserKey, name), std::move(value));
}

std::string UserProfile::getOtherLocalStorage(std::string_view name) {
    return Preferences::GetString(fmt::format("{}{}", OtherUserKey, name));
}

void UserProfile::KeepDamagedOtherLocalStorage(std::string_view name) {
    const std::string key = fmt::format("{}{}", OtherUserKey, name);
    const std::string sideKey = Preferences::KeepDamaged(key, Preferences::GetString(key));
    Log::Error(fmt::format("The stored state \"{}\" is damaged and starts again; its text is kept under \"{}\"", name,
                           sideKey));
}
