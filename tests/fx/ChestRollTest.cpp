/*
 * Draws chests from a fixed seed and checks the prizes that come out, by type, amount and the hero
 * they name. A draw gives back a list of prizes, and `Grant` is a separate step that puts such a
 * list into the profile, so the tests of granting read the profile afterwards. Some checks lean on
 * the order of the list as well as its contents. The star bar's test at the end needs no profile
 * and stands outside the fixture.
 */
#include "fx/results/ChestRoll.h"

#include "arena/ArenaPrizes.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "fx/results/ResultsPanel.h"
#include "profile/ProfileFixture.h"

#include <set>

using Enums::ChestTypes;
using Enums::ItemType;
using Enums::LevelDrop;

namespace {

// Adds up all entries of the type, since a chest may split one type over several. A type that is
// absent gives 0, which is what a chest drawn without gold is expected to hold.
int Total(const Prizes& prizes, ItemType type) {
    int total = 0;
    for (const PrizeData& prize : prizes) total += prize.Type == type ? prize.Amount : 0;
    return total;
}

std::vector<ItemType> TypesOf(const Prizes& prizes) {
    std::vector<ItemType> types;
    for (const PrizeData& prize : prizes) types.push_back(prize.Type);
    return types;
}

class ChestRollTest : public ProfileFixture {
protected:
    // The seed comes after the base's set-up, so that no draw made there can shift the sequence a
    // test sees.
    void SetUp() override {
        ProfileFixture::SetUp();
        Random::Seed(1);
    }
};

} // namespace

TEST_F(ChestRollTest, LevelChestsHoldWhatTheirGradeAndTheirDropSay) {
    EXPECT_EQ(ChestRoll::LevelPrizes({.type = ChestTypes::Gold, .drop = LevelDrop::token_Ninja}),
              (Prizes{{ItemType::XP, 10},
                      {ItemType::Gold, 50},
                      {ItemType::Gems, 10},
                      {ItemType::Key, 1},
                      {ItemType::Token, 3, LevelDrop::token_Ninja}}));
    // The multiplier is asked of `ChestRoll` and not written here, so the 120 checks it together
    // with the amount it multiplies.
    EXPECT_EQ(ChestRoll::LevelPrizes({.type = ChestTypes::Silver,
                                      .drop = LevelDrop::gold_2x,
                                      .goldMultiplier = ChestRoll::DropMultiplier(ChestTypes::Silver)}),
              (Prizes{{ItemType::XP, 10}, {ItemType::Gold, 120}}));
    EXPECT_EQ(
        ChestRoll::LevelPrizes({.dark = true, .drop = LevelDrop::gemstone_00_opal}),
        (Prizes{{ItemType::XP, 30}, {ItemType::DarkGold, 10}, {ItemType::Material, 1, LevelDrop::gemstone_00_opal}}));
}

// Each draw adds 100 / 20000 = 0.005, so the maps end up holding percentages: 1000 gold chests
// make 5. At 45 percent the standard deviation is about 0.35, which leaves the tolerance of 1
// nearly three deviations wide.
TEST_F(ChestRollTest, GradesAndTiersComeAtTheirOdds) {
    constexpr int kDraws = 20000;
    std::map<ChestTypes, float> chests;
    std::map<Enums::HeroTier, float> tiers;
    for (int i = 0; i < kDraws; ++i) {
        chests[ChestRoll::DrawLevelChestType()] += 100.0f / kDraws;
        tiers[ChestRoll::DrawTier(2)] += 100.0f / kDraws;
    }
    EXPECT_NEAR(chests[ChestTypes::Gold], 5, 1);
    EXPECT_NEAR(chests[ChestTypes::Silver], 15, 1);
    EXPECT_NEAR(tiers[Enums::HeroTier::Legendary], 7, 1);
    EXPECT_NEAR(tiers[Enums::HeroTier::Epic], 18, 1);
    EXPECT_NEAR(tiers[Enums::HeroTier::Rare], 45, 1);
}

TEST_F(ChestRollTest, ShopChestsAlwaysAddUpAndKeepToTheirCampaign) {
    // The numbers are totals for the whole chest, whatever number of entries they are spread over.
    const struct {
        ChestRoll::ShopChest chest;
        int gold, ingredients, tokens, figurines;
    } cases[] = {{{.level = 2}, 0, 5, 8, 1},
                 {{.dark = true, .level = 2}, 0, 2, 5, 1},
                 {{.type = ChestTypes::ShopGem}, 5000, 15, 25, 5},
                 {{.type = ChestTypes::ShopGem, .withGold = false}, 0, 15, 25, 5},
                 {{.type = ChestTypes::ShopSuperGem}, 50000, 60, 100, 20},
                 {{.type = ChestTypes::ShopSuperGem, .dark = true}, 5000, 40, 100, 20}};
    // A new profile has no dark hero to draw tokens for.
    for (const char* profile : {"fresh-no-tutorial", "late-game"}) {
        RestartWith(StartingProfile(profile));
        for (const auto& [chest, gold, ingredients, tokens, figurines] : cases) {
            for (int i = 0; i < 100; ++i) {
                const Prizes prizes = ChestRoll::DrawShopPrizes(chest);
                // Dark chests pay in other types, so the same two columns are counted as
                // `DarkGold` and `Material` for them.
                ASSERT_EQ(Total(prizes, chest.dark ? ItemType::DarkGold : ItemType::Gold), gold);
                ASSERT_EQ(Total(prizes, chest.dark ? ItemType::Material : ItemType::Spice), ingredients);
                ASSERT_EQ(Total(prizes, ItemType::Token), tokens);
                ASSERT_EQ(Total(prizes, ItemType::Figurine), figurines);
                for (const PrizeData& prize : prizes) {
                    if (prize.Type != ItemType::Token && prize.Type != ItemType::Figurine) continue;
                    // A drop's number is also the number of its hero, for tokens and figurines
                    // alike.
                    const HeroPtr hero = HeroDB::GetData(ToInt(prize.Drop));
                    ASSERT_TRUE(hero && hero->IsDark == chest.dark) << ToString(prize.Drop);
                    // The last prize sets the ceiling for the figurines' tiers, so this check
                    // depends on the order in which the chest lists its prizes.
                    if (prize.Type == ItemType::Figurine)
                        ASSERT_LE(hero->Tier, HeroDB::GetTokenRarity(prizes.back().Drop));
                }
            }
        }
    }
}

TEST_F(ChestRollTest, TheTutorialsMagicChestUnlocksTheFifthHero) {
    UserProfile::UpgradeHeroStars(3);
    const Prizes prizes = ChestRoll::DrawShopPrizes({.type = ChestTypes::ShopGem, .tutorial = true});
    ChestRoll::Grant(prizes, false);
    // Heroes are numbered from zero, so 4 is the fifth.
    EXPECT_TRUE(HeroDB::GetData(4)->IsReadyToUnlock());
    EXPECT_EQ(Total(prizes, ItemType::Figurine), HeroDB::GetData(4)->FigCost());
}

TEST_F(ChestRollTest, GrantingStoresAllButTheExperience) {
    const int keys = UserProfile::Keys(), darkKeys = UserProfile::DarkKeys(), darkGold = UserProfile::DarkGold();
    const int tokens = UserProfile::GetTokens(0);
    ChestRoll::Grant({{ItemType::XP, 10},
                      {ItemType::DarkGold, 25},
                      {ItemType::Key, 1},
                      {ItemType::Figurine, 2, LevelDrop::token_Warrior}},
                     true);
    // The amounts are read after a restart, so they must have outlived it.
    Restart();
    EXPECT_EQ(UserProfile::XP(), 0);
    EXPECT_EQ(UserProfile::DarkGold(), darkGold + 25);
    // The second argument of `Grant` was true, so the plain `Key` counts as a dark one and the
    // ordinary keys stay as they were.
    EXPECT_EQ(UserProfile::DarkKeys(), darkKeys + 1);
    EXPECT_EQ(UserProfile::Keys(), keys);
    // Figurines are stored as tokens of their hero: two of them make 14, or 7 each.
    EXPECT_EQ(UserProfile::GetTokens(0), tokens + 14);
}

TEST_F(ChestRollTest, ABossFloorsChestNamesThreeDifferentHeroes) {
    RestartWith(StartingProfile("mid-game"));
    ArenaDB::CurrentFloorData = ArenaDB::GetCurrentArena().back();
    for (int i = 0; i < 100; ++i) {
        using enum ItemType;
        const Prizes prizes = ArenaPrizes::Draw(*ArenaDB::CurrentFloorData);
        ASSERT_EQ(TypesOf(prizes), (std::vector{XP, Gold, Energy, Key, Gems, Token, Token, Figurine}));
        // The indices rely on the order checked just above; the set has three members when no hero
        // is named twice.
        ASSERT_EQ((std::set{prizes[5].Drop, prizes[6].Drop, prizes[7].Drop}).size(), 3u);
    }
}

TEST(StarBar, ItsLengthFollowsTheTurns) {
    // The bar is full up to 6 turns and stops shrinking at 42. Eight turns lie halfway between 6
    // and 10, and 147 halfway between 194 and 100.
    for (const auto& [turns, width] : {std::pair(3, 194), {6, 194}, {8, 147}, {10, 100}, {11, 80}, {13, 42}, {99, 42}})
        EXPECT_EQ(ResultsPanel::GetStarBarLength(turns, {10, 6}), width) << turns;
}
