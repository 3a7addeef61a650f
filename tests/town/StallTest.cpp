/*
 * Checks how the stalls of the real lobby look in states set up through the saved profile. Each
 * test opens the lobby on a starting profile, sometimes with its own stall records, finds the
 * stalls in the scene and compares colours and widths of their child nodes with the colour list or
 * with fixed sizes.
 */
#include "app/LobbyFixture.h"
#include "data/ColorList.h"
#include "profile/UserProfile.h"
#include "town/UI_Store.h"

namespace {

class Stall : public LobbyFixture {};

TEST_F(Stall, ABubbleCountReadyToOpenTakesItsTilesColours) {
    StoredKeys profile = StartingProfile("fresh-no-tutorial");
    // The last number of a record is the bubble count: Blob's 6 are enough to open, Mushroom's 2
    // are not, so one lobby shows both looks.
    profile["restaurantStatus"] = R"([ "Blob,1,0001-01-01 00:00:00,6", "Mushroom,1,0001-01-01 00:00:00,2" ])";
    OpenLobby(profile);
    std::map<std::string, Ref<UI_Store>> stalls;
    // Stalls without data are passed over; the others are found by the name of their node.
    for (const Ref<UI_Store>& stall : Scenes::Current().GetAll<UI_Store>())
        if (stall->Data) stalls[stall->GetNode().name] = stall;

    const Ref<UI_Store> ready = stalls.at("ST_stall_name_blob"), shortOf = stalls.at("ST_stall_name_mushroom");
    for (const char* name : {"IngredientLabels", "IngredientLabelsUI"}) {
        const Ref<Label> count = ready->GetNode().Child<Label>(name);
        EXPECT_EQ(count->color, ColorList::GetFontColor(ready->Data->TileType())) << name;
        EXPECT_EQ(count->outlineColor, ColorList::GetIdleColor(ready->Data->TileType())) << name;
        const Ref<Label> other = shortOf->GetNode().Child<Label>(name);
        // As the layout has them.
        EXPECT_EQ(other->color, Color::White) << name;
        EXPECT_EQ(other->outlineColor, Label::kInk) << name;
    }
}

TEST_F(Stall, ANewSaleStartsItsTimerBarAtTheBarsLeastWidth) {
    StoredKeys profile = StartingProfile("fresh-no-tutorial");
    profile["restaurantStatus"] = R"([ "Blob,1,0001-01-01 00:00:00,6" ])";
    OpenLobby(profile);
    Ref<UI_Store> blob;
    for (const Ref<UI_Store>& stall : Scenes::Current().GetAll<UI_Store>())
        if (stall->Data && stall->Data->Type == Enums::EnemyType::Blob) blob = stall;
    // Without a stall that is ready, the click would open no sale and the bar would prove nothing.
    ASSERT_TRUE(blob->Data->IsReadyToOpen());

    blob->StoreClicked();
    ASSERT_TRUE(blob->Data->IsOpen());
    const Ref<Node> bar = blob->GetNode().Child("ProgressBar");
    float least = bar->Width();
    // The width is taken before each step, so the frame of the click itself counts too. Keeping
    // the least of 60 widths catches a bar that is too narrow for a single frame.
    for (int frame = 0; frame < 60; ++frame, Application::Step()) least = std::min(least, bar->Width());
    // The bar's two round ends.
    EXPECT_GE(least, 6);
}

TEST_F(Stall, TheEvolutionCaptionSitsOnItsVolumesShadeAndTheStarBarHasRoomForEveryStar) {
    for (const char* start : {"fresh-no-tutorial", "late-game"}) {
        OpenLobby(StartingProfile(start));
        const bool dark = UserProfile::IsDarkModeUnlocked();
        // The two profiles have to differ in dark mode, or only one of the two star bar widths
        // below would be checked.
        EXPECT_EQ(dark, std::string_view(start) == "late-game");
        int unlocked = 0;
        for (const Ref<UI_Store>& stall : Scenes::Current().GetAll<UI_Store>()) {
            if (!stall->Data || stall->Data->IsLocked()) continue;
            ++unlocked;
            const Ref<Node> button = stall->GetNode().Child("EvoButton");
            const Ref<Label> caption = button->Child<Label>("CollectEvoLabels");
            EXPECT_EQ(caption->shadowColor, button->Child("shadow")->color) << stall->GetNode().name;
            // With no offset the shade would lie hidden behind the letters, and the matching
            // colour would mean nothing.
            EXPECT_NE(caption->shadow, Vec2()) << "the shade must show";
            EXPECT_EQ(stall->GetNode().Child("StarProgressBG")->Width(), dark ? 216 : 180) << start;
        }
        // Locked stalls are skipped above, so this makes sure the loop compared at least one.
        EXPECT_GT(unlocked, 0) << start;
    }
}

} // namespace
