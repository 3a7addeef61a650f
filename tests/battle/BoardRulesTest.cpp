/*
 * Tests the board rules on boards written as text, with the rows listed from the top down and a
 * mark such as = or * belonging to the character before it. Cells are numbered the other way, from
 * 0 at the bottom left and seven to a row, so 7 lies directly above 0. The expected cell lists and
 * moves use these numbers. Shuffles are repeated under a range of seeds.
 */
#include "battle/board/rules/BoardText.h"
#include "battle/board/rules/Dealing.h"
#include "battle/board/rules/Matches.h"
#include "battle/board/rules/Swipe.h"

#include <gtest/gtest.h>

using namespace BoardRules;
using Enums::TileType;
using enum SelectionMoves;

namespace {

/// A board that is empty above these rows.
Board Bottom(std::string rows) {
    while (Words(rows).size() < kRows) rows = "....... " + rows;
    return FromText(rows);
}

std::string Sorted(std::string text) {
    std::ranges::sort(text);
    return text;
}

} // namespace

TEST(BoardRules, FindsRunsWholeAndFromAMatchableStart) {
    // A piece marked ! cannot start a run but can belong to one: R!RR finds nothing, R!RRR finds
    // cells 1 to 3, and RR!R all three. The obstacles @ and # do not match, while R= still does.
    const std::pair<const char*, CellList> cases[] = {
        {"RRBBYYG", {}},
        {"RRRRRBB", {0, 1, 2, 3, 4}},
        {"RRRHHHB", {0, 1, 2, 3, 4, 5}},
        {"R...... R...... RRR....", {0, 1, 2, 7, 14}},
        {"R.B.... R.B.... R.B....", {0, 7, 14, 2, 9, 16}},
        {"R...... .....RR", {}},
        {"..R.... .R..... R......", {}},
        {"@@@###.", {}},
        {"#=#=#=....", {}},
        {"R=RR....", {0, 1, 2}},
        {"R!RR....", {}},
        {"R!RRR...", {1, 2, 3}},
        {"RR!R....", {0, 1, 2}},
    };
    for (const auto& [rows, runs] : cases) EXPECT_EQ(FindRuns(Bottom(rows)), runs) << rows;
}

TEST(BoardRules, ThreePowerTilesInALineStopMatching) {
    // SettleRuns changes the board it is given: instead of matching, the lowest power piece, at
    // cell 0, becomes R!, which can no longer start a run.
    Board three = Bottom("R*...... R*...... R*......");
    EXPECT_EQ(SettleRuns(three), CellList{});
    EXPECT_EQ(ToText(three), ToText(Bottom("R*...... R*...... R!......")));

    Board two = Bottom("R...... R*...... R*......");
    EXPECT_EQ(SettleRuns(two), (CellList{0, 7, 14}));
}

TEST(BoardRules, GroupsJoinTouchingRunsOfOneColour) {
    // The two rows of B touch, so their runs make one group. The R at cell 6 is in no run and is
    // left out.
    const Board board = Bottom("R...... R..BBB. RRRBBBR");
    EXPECT_EQ(GetListOfMatches(board, FindRuns(board)),
              (std::vector<CellList>{{0, 7, 14, 1, 2}, {3, 10, 11, 4, 5, 12}}));
    EXPECT_EQ(CalculatePower(5), 1);
    EXPECT_EQ(CalculatePower(6), 2);
    EXPECT_EQ(CalculatePower(9), 5);
}

TEST(BoardRules, ExplosionsAndDissolvingReachOnlySideways) {
    EXPECT_EQ(Cross(17, 2), (CellList{3, 10, 15, 16, 17, 18, 19, 24, 31}));
    // Cell 6 ends the bottom row, so the right arm is cut off there instead of wrapping round to
    // cell 7.
    EXPECT_EQ(Cross(6, 1), (CellList{5, 6, 13}));
    // Cell 0 lies beside the run and cell 8 above it. The # at 7 and at 11 are no direct
    // neighbours of it, and the #= at 4 is left out although it touches cell 3.
    EXPECT_EQ(InfectionsNear(Bottom("#@..#.. #RRR#=.@"), {1, 2, 3}), (CellList{0, 8}));
}

TEST(BoardRules, AMoveCountsOnlyIfItCanBeMadeAndMatches) {
    struct Case {
        const char* rows;
        bool diagonals;
        std::vector<Move> moves;
    };
    // A move is listed for the piece that ends up in a run. In RRBR that is the R at 3 going left,
    // not the B at 2 making the same swap; in RRBRBB both pieces match, so both moves count. A B=
    // or @ between the reds cannot be swapped away.
    const Case cases[] = {
        {"RRBR...", false, {{3, Left}}},
        {"RRBRBB.", false, {{2, Right}, {3, Left}}},
        {"...R... RRB....", true, {{10, DownLeft}}},
        {"...R... RRB....", false, {}},
        {"R=RBR...", false, {{3, Left}}},
        {"RRB=R...", false, {}},
        {"RR@R...", false, {}},
        {"R!BRR...", false, {}},
        {"R!RBR...", false, {}},
        {"R*R*BR*...", false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PossibleMoves(Bottom(c.rows), c.diagonals), c.moves) << c.rows;
}

TEST(BoardRules, GravityPassesObstaclesOnlyBeforeTheGame) {
    // A Fall is from and to, with an empty from for a new piece. Column 0 holds, from the bottom,
    // a gap, B, a gap, # and R. With false the # drops from 21 to 7; with true it stays, and the R
    // passes it from 28 to 7.
    const Board board = FromText("RGGGGGG #GGGGGG .GGGGGG BGGGGGG .GGGGGG");
    EXPECT_EQ(Gravity(board, false), (std::vector<Fall>{{7, 0}, {21, 7}, {28, 14}, {{}, 21}, {{}, 28}}));
    EXPECT_EQ(Gravity(board, true), (std::vector<Fall>{{7, 0}, {28, 7}, {{}, 14}, {{}, 28}}));
}

TEST(BoardRules, ADrawMakesItsColourRarer) {
    // Green's weight of 0 leaves Blue as the one possible draw, so the result needs no seed.
    Weights weights{{TileType::Green, 0}, {TileType::Blue, 40}};
    EXPECT_EQ(DrawColour(weights), TileType::Blue);
    EXPECT_EQ(weights, (Weights{{TileType::Green, 0}, {TileType::Blue, 38}}));
    Weights none;
    EXPECT_EQ(DrawColour(none), TileType::Red);
}

TEST(BoardRules, AShuffleKeepsThePiecesAndTheObstaclesPlaces) {
    const Board stuck = FromText("#YBPGRY BPGRYBP GRYB=PGR YBPGRYB PGRYBP@");
    ASSERT_FALSE(IsPlayable(stuck, false));
    for (int seed = 0; seed < 100; ++seed) {
        Random::Seed(seed);
        Board board = stuck;
        Shuffle(board, false);
        EXPECT_TRUE(IsPlayable(board, false)) << ToText(board);
        // Sorting compares which pieces there are and ignores where they lie. The cells checked
        // next hold the @, the B= and the #, which must stay put.
        EXPECT_EQ(Sorted(ToText(board)), Sorted(ToText(stuck)));
        for (const int cell : {6, 17, 28}) EXPECT_EQ(board[cell].origin, cell);
    }
}

TEST(BoardRules, AnyBoardCanBeMadePlayable) {
    const std::vector colours{TileType::Pink, TileType::Red, TileType::Blue};
    for (const char* rows : {"RRRRRRR RRRRRRR RRRRRRR RRRRRRR RRRRRRR", "@@@@@@@ @@@@@@@ @@@R@@@ ####### #######",
                             "R=R=R=R=R=R=R= R@R@R@R @R@R@R@ R@R@R@R #=#=#=B*B*B*#"}) {
        for (int seed = 0; seed < 5; ++seed) {
            Random::Seed(seed);
            Board board = FromText(rows);
            Shuffle(board, false);
            MakePlayable(board, colours, false);
            EXPECT_TRUE(IsPlayable(board, false)) << ToText(board);
        }
    }

    // There is room enough here to make a move without giving up an obstacle or the power piece at
    // 17, the middle cell.
    Board roomy = FromText("#RRRRR# RRRRRRR RRRB*RRR RRRRRRR #RRRRR#");
    MakePlayable(roomy, colours, false);
    EXPECT_EQ(std::ranges::count(ToText(roomy), '#'), 4);
    EXPECT_EQ(roomy[17].kind, Enums::TileSpecialties::Power);
}

TEST(BoardRules, ASwipeLeansTowardsTheMatch) {
    // A drag must be longer than the threshold, so exactly 28 reads as nothing. The drags in the
    // table are all longer, which allows the result to be dereferenced below.
    EXPECT_FALSE(Swipe::Read({28, 0}, 28));
    const char* neither = "BY..... RG.....";
    const char* diagonalMatches = "BYRR... RG.....";
    const char* straightMatches = "BY..... RGRR...";
    struct Case {
        const char* rows;
        Vec2 drag;
        bool diagonals;
        SelectionMoves move;
    };
    // Positive y is up. {40, 25}, about 32 degrees, is diagonal unless going right makes the
    // match; {40, 15}, about 21 degrees, is Right unless the diagonal does. At 7 or 44 degrees a
    // match in the other direction no longer sways the choice.
    const Case cases[] = {
        {neither, {29, 0}, true, Right},          {neither, {40, 40}, true, UpRight},
        {neither, {40, 40}, false, None},         {neither, {25, 40}, false, Up},
        {neither, {40, 25}, true, UpRight},       {neither, {40, 15}, true, Right},
        {straightMatches, {40, 25}, true, Right}, {diagonalMatches, {40, 15}, true, UpRight},
        {diagonalMatches, {40, 5}, true, Right},  {straightMatches, {40, 38}, true, UpRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Swipe::Read(c.drag, 28)->Choose(Bottom(c.rows), 0, c.diagonals), c.move)
            << c.rows << " " << c.drag.x << "," << c.drag.y;
}
