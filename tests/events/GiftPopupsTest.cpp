// The gift events' popups, in the real lobby.

#include "app/LobbyFixture.h"
#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"

using Enums::ScreenState;

namespace {

class GiftPopups : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        OpenLobby(StartingProfile("fresh-no-tutorial"));
    }
};

TEST_F(GiftPopups, AHerosHeadlineNamesTheHeroInItsFontColourOutlinedInItsIdleColour) {
    LanguageManager::Language = LanguageManager::Locations::English;
    // The heroes that the shipped tables put at the head of the first-payment gift and of the first pack. The packs
    // write the name in capitals.
    const struct {
        ScreenState screen;
        int hero;
        bool capitals;
    } popups[] = {{ScreenState::FirstPay, 10, false}, {ScreenState::NewUser, 9, true}};
    for (const auto& [screen, hero, capitals] : popups) {
        StateManager::GoTo(screen);
        Play(1);
        const HeroPtr data = HeroDB::GetData(hero);
        EXPECT_EQ(Scenes::Current().Child<Label>("figNameLabels")->Text(),
                  capitals ? Localization::ToUpper(data->Name) : data->Name);
        const Enums::TileType tile = data->TileType;
        for (const char* name : {"figNameLabels", "bigRewardNumLabels", "figInfoLabels"}) {
            const Ref<Label> label = Scenes::Current().Child<Label>(name);
            SCOPED_TRACE(fmt::format("{} {}", ToString(screen), name));
            EXPECT_EQ(label->color, ColorList::GetFontColor(tile));
            EXPECT_EQ(label->outlineColor, ColorList::GetIdleColor(tile));
            EXPECT_FALSE(label->gradient);
        }
        StateManager::GoTo(ScreenState::MainLobby);
        Play(1);
    }
}

} // namespace
