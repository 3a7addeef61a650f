/*
 * Derives a battle's size modifier, tile odds and star rating from the team, the level and the
 * tuning tables, without keeping state.
 */
#include "battle/fight/rules/LevelRules.h"

#include "data/Tuning.h"
#include "data/tables/HeroDB.h"

using Enums::TileType;

namespace LevelRules {
namespace {

constexpr int kSmallestTeam = 3;
constexpr int kFullTeam = 5;
constexpr int kBaseWeight = 100;

} // namespace

int SizeRow(int teamSize) {
    // Teams of 3, 4 and 5 give rows 0, 1 and 2; smaller or larger ones are held to the ends, so
    // even an empty team has a row.
    return std::clamp(teamSize, kSmallestTeam, kFullTeam) - kSmallestTeam;
}

float DeckSizeModifier(int teamSize) {
    return teamSize < kFullTeam ? Tuning::DeckSizeMultiplier[SizeRow(teamSize)] : 1;
}

OrderedMap<TileType, int> TileWeights(const std::vector<TileType>& team, bool darkMode) {
    const int teamSize = static_cast<int>(team.size());
    OrderedMap<TileType, int> weights;
    weights[TileType::Pink] = RoundToInt(Tuning::HeartsProbability()[SizeRow(teamSize)] * kBaseWeight);
    for (const TileType colour : {TileType::Red, TileType::Blue, TileType::Yellow, TileType::Purple, TileType::Green}) {
        // Two heroes of one colour weigh no more than one. A colour without a hero gets no entry
        // at all in a small team outside dark mode.
        if (std::ranges::count(team, colour) > 0)
            weights[colour] = kBaseWeight;
        else if (darkMode || teamSize >= kFullTeam)
            weights[colour] = TruncateToInt(Tuning::SterileTileProbability * kBaseWeight);
    }
    return weights;
}

int StarsFor(int turns, const LevelData& level) {
    const auto [forTwo, forThree] = level.StarRequirements;
    // The stricter limit is tested first: with limits of 10 and 7, 7 turns give 3 stars, 8 give 2
    // and 11 give 1.
    return turns <= forThree ? 3 : turns <= forTwo ? 2 : 1;
}

} // namespace LevelRules
