#pragma once

#include "app/StateManager.h"
#include "data/Tuning.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"
#include "support/TestSupport.h"

/// Keys of the stored profile, with their texts.
using StoredKeys = OrderedMap<std::string, std::string>;

/// The shipped tables and a new profile, on an empty store.
class ProfileFixture : public testing::Test {
protected:
    void SetUp() override;

    /// As the next start of the game would.
    static void Restart();
    static void RestartWithText(const std::string& text);
    /// Replaces those keys of the stored profile first.
    static void RestartWith(const StoredKeys& changes);

    static StoredKeys Stored();
    static std::string Stored(const std::string& key) { return Stored().At(key); }
    static std::string AsText(const StoredKeys& keys);
    /// The keys that one of the files in tests/scenarios/profiles sets.
    static StoredKeys StartingProfile(const std::string& name);
    static bool WasDamaged() { return Preferences::HasKey("userprofile_damaged"); }

    Object listener;
};

/// A new profile, with what a screen built outside the game's scenes needs: the baked atlases, the English texts and
/// the event hub.
class ScreenFixture : public ProfileFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};
