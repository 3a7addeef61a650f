/*
 * Opens the launch before the profile set-up runs, and reaches the lobby by restarting on stored
 * keys, then loading its scene.
 */
#include "app/LobbyFixture.h"

#include "app/SceneIndex.h"
#include "desktop/Launch.h"

void LobbyFixture::SetUp() {
    Launch::Open({});
    ProfileFixture::SetUp();
}

void LobbyFixture::TearDown() {
    Launch::Close();
}

void LobbyFixture::OpenLobby(const StoredKeys& profile) {
    RestartWith(profile);
    Preferences::SetInt("rateus", 1);
    Scenes::Load(SceneIndex::kLobby);
    Play(6);
}
