// Analytics and reminders, as the real lobby has them wired.

#include "app/LobbyFixture.h"
#include "app/SceneIndex.h"
#include "engine/render/Atlases.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "sdk/services/AnalyticsManager.h"
#include "sdk/services/GameServicesManager.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Runs the lobby from a prepared profile and watches what reaches analytics and the pending
// notifications. Each recorded event becomes one line in events, its name followed by its
// parameter keys without their values. Delays() reads the pending reminders afresh at each call,
// so a test can compare them before and after a pause.
class GameServices : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        RestartWith(StartingProfile("fresh-no-tutorial"));
        Scenes::Load(SceneIndex::kLobby);
        for (int frame = 0; frame < 3; ++frame) Application::Step();
        // Subscribed after the lobby has loaded and run three frames, so events recorded on the
        // way there stay out of the list.
        Analytics::Recorded.Subscribe(&listener, [this](std::string_view name, const Analytics::Parameters& values) {
            std::string& line = events.emplace_back(name);
            for (const auto& entry : values) line += " " + entry.first;
        });
    }

    static std::vector<std::int64_t> Delays() {
        std::vector<std::int64_t> delays;
        for (const Notification& reminder : Notifications::Pending()) delays.push_back(reminder.delaySeconds);
        return delays;
    }

    std::vector<std::string> events;
};

TEST_F(GameServices, ASpendIsReportedOnlyWhenSomethingWasSpent) {
    // A cost of 0 must give no Gems_Spent line; only the purchase for 30 does.
    AnalyticsManager::ReportEnergyPurchased(1, 0);
    AnalyticsManager::ReportEnergyPurchased(2, 30);
    // Likewise for gold: the free item is reported without a Gold_Spent, the upgrade for 50 with
    // one.
    ProfileSignals::MarketItemPurchase.Raise(Enums::ItemType::Token, 2, 0);
    ProfileSignals::HeroUpgrade.Raise("Pip", 50);
    EXPECT_THAT(events,
                ElementsAre("Ads_Watched", "Purchase_Energy package", "Gems_Spent energy_big",
                            "Market_Item_Purchase item_type quantity gold_cost xp_level",
                            "Hero_Upgrade hero_name gold_cost xp_level overal_progress", "Gold_Spent Hero_Upgrade"));
}

TEST_F(GameServices, RemindersLastFromTheFirstPauseToTheResume) {
    // At level 2 a pause schedules nothing; at level 3, below, it does.
    UserProfile::SetXPLevel(2);
    Application::SetPaused(true);
    EXPECT_THAT(Delays(), ElementsAre());
    Application::SetPaused(false);

    UserProfile::SetXPLevel(3);
    UserProfile::SetEnergy(0);
    Application::SetPaused(true);
    const std::vector<std::int64_t> delays = Delays();
    // Counted from zero energy, with one interval more than a full refill takes: a maximum of 20
    // would give 21 intervals.
    EXPECT_THAT(delays, Contains(Tuning::EnergyFillerSecs * (UserProfile::EnergyMax() + 1)));
    EXPECT_THAT(delays, Contains(Tuning::NotificationComeBackInDays2 * 86400));
    for (const Notification& reminder : Notifications::Pending())
        EXPECT_NE(Atlases::Find(reminder.largeIcon), nullptr) << reminder.largeIcon;
    // A second pause without a resume between must neither add reminders nor shift their delays.
    Application::SetPaused(true);
    EXPECT_EQ(Delays(), delays);
    Application::SetPaused(false);
    EXPECT_THAT(Delays(), ElementsAre());

    UserProfile::SetEnergy(UserProfile::EnergyMax() / 2);
    Application::SetPaused(true);
    // With energy at half instead of zero, exactly one reminder fewer is scheduled.
    EXPECT_EQ(Delays().size(), delays.size() - 1);
    Application::SetPaused(false);
}

TEST_F(GameServices, OneManagerOutlastsTheLobbyAndAchievementsAddUp) {
    using enum Enums::Achievement;
    const Ref<GameServicesManager> first = GameServicesManager::Instance;
    Scenes::Load(SceneIndex::kLobby);
    for (int frame = 0; frame < 3; ++frame) Application::Step();
    // Loading the lobby again must leave the same object as the only manager, not a second one
    // beside it.
    EXPECT_THAT(Scenes::Root().GetAll<GameServicesManager>(), ElementsAre(first));

    GameServicesManager::SaveAchievementCompletion(Stars20);
    GameServicesManager::SaveAchievementCompletion(HugeTeam);
    // Checked after HugeTeam was saved too, so a save that overwrote the earlier one would fail
    // here.
    EXPECT_TRUE(GameServicesManager::IsAchievementCompleted(Stars20));
    EXPECT_FALSE(GameServicesManager::IsAchievementCompleted(Stars50));
}

} // namespace
