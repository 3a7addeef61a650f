/*
 * Checks when the rain in the lobby plays: it pauses and resumes with CheckForRain until the
 * selected stall is opened, and after that it stays off.
 */
#include "app/LobbyFixture.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"

namespace {

/// A rainy visit to a closed stall that has the bubbles to open.
class Rain : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        StoredKeys profile = StartingProfile("fresh-no-tutorial");
        profile["restaurantStatus"] = R"([ "Blob,1,0001-01-01 00:00:00,6" ])";
        OpenLobby(profile);
        StoreManager::IsRaining = true;
        StoreManager::Instance->ToggleRain(true);
    }

    static bool Falls() { return Scenes::Find<ParticleEmitter>("rainParticles")->IsPlaying(); }
};

TEST_F(Rain, PausesBehindPopupsAndComesBackOnlyAtNight) {
    StoreManager& town = *StoreManager::Instance;
    town.CheckForRain(true);
    // Pauses are not counted: two of them are undone by the single resume below.
    town.CheckForRain(true);
    EXPECT_FALSE(Falls());
    town.CheckForRain(false);
    EXPECT_TRUE(Falls());

    StoreManager::SelectedStore()->StoreClicked();
    EXPECT_FALSE(Falls());
    // Another pause and resume must not bring the rain back once the stall is open.
    town.CheckForRain(true);
    town.CheckForRain(false);
    EXPECT_FALSE(Falls());
}

} // namespace
