#pragma once

#include "profile/ProfileFixture.h"

/// The whole game in its real window-less start-up, for tests that work the real lobby.
class LobbyFixture : public ProfileFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts again on that profile, with the rating question already answered, and lets the lobby settle.
    static void OpenLobby(const StoredKeys& profile);
};
