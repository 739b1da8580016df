/*
 * Runs whole turn ends on small hand-built levels and checks what they leave on the board, in the
 * shooter and in the stored user data. A test loads a level, puts in place the traces a shot would
 * have left (emptied cells, pop counts, popped bombs in their lists, the booster used), then
 * starts the turn end and steps frames until nextTurning drops. The traces on the board and its
 * managers have to follow Load, which resets the counts, the booster, the shots left and the bomb
 * lists. TOTAL_POP is user data that Load does not reset, so the tests that read it set it
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "foundation/UserData.h"
#include "tests/game/TurnEndFixture.h"

namespace {

// Overlay numbers, found in specialBubbleNumber[1]; the constants of the next line are base
// numbers, found in specialBubbleNumber[0]. The two sets overlap without a clash: 2 is glue as an
// overlay and a duet as a base.
constexpr int kWeb = 3, kGlue = 2, kWebChain = 19, kCurtain = 23, kMask = 24, kMorph = 25, kMorphBomb = 26;
constexpr int kStone = 0, kIron = 1, kDuet = 2, kCloud = 4;

// One level with its preparation and its checks. The functions take the fixture by reference to
// its base class, so they can use just its public members. A null before means that the shot left
// nothing behind: no pops, no booster.
struct RuleCase {
    const char* name;
    std::vector<std::pair<std::pair<int, int>, CellCode>> cells;
    std::function<void(TurnEndTest&)> before;  // the shot's traces: pops, the booster, popped bombs
    std::function<void(TurnEndTest&)> check;
};

TEST_F(TurnEndTest, EachRuleActsInItsTurn) {
    using T = TurnEndTest;
    const std::vector<RuleCase> cases = {
        {"a web spreads onto one plain neighbour when nothing popped",
         {{{0, 0}, Overlay(kWeb, 0)}, {{0, 1}, Plain(1)}, {{0, 2}, Plain(2)}},
         nullptr,
         [](T& t) {
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], kWeb);
             // The freshly webbed cell does not spread further in the same turn end, so the second
             // bubble stays plain.
             EXPECT_EQ(t.Cell(T::At(0, 2)).specialBubbleNumber[1], -1);
             EXPECT_EQ(t.game->webCount, 1);
         }},
        {"webs rest after a shot that popped",
         {{{0, 0}, Overlay(kWeb, 0)}, {{0, 1}, Plain(1)}},
         [](T& t) { t.game->popCount = 2; },
         [](T& t) {
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], -1);
             // The turn end uses up the pop count, so this shot's pops do not hold the webs back
             // in the next turn as well.
             EXPECT_EQ(t.game->popCount, 0);
         }},
        {"a webChain starts a group of its own, so its region spreads twice",
         {{{0, 0}, Plain(0)}, {{0, 1}, Plain(1)}, {{0, 2}, Overlay(kWeb, 2)}, {{0, 3}, Overlay(kWebChain, 3)},
          {{0, 4}, Overlay(kWeb, 4)}, {{0, 5}, Plain(5)}, {{0, 6}, Plain(0)}},
         nullptr,
         [](T& t) {
             // The webs in columns 2 to 4 touch each other, yet count as two groups because of the
             // chain in column 3. Each group takes one neighbour, columns 1 and 5, and the outer
             // bubbles stay plain.
             EXPECT_EQ(t.game->webCount, 2);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], kWeb);
             EXPECT_EQ(t.Cell(T::At(0, 5)).specialBubbleNumber[1], kWeb);
             EXPECT_EQ(t.Cell(T::At(0, 0)).specialBubbleNumber[1], -1);
             EXPECT_EQ(t.Cell(T::At(0, 6)).specialBubbleNumber[1], -1);
         }},
        {"counters count down and the last becomes iron",
         {{{0, 0}, Overlay(7, 1)}, {{0, 1}, Overlay(5, 2)}},
         nullptr,
         [](T& t) {
             // Overlay 7 steps down to 6, which is labelled 2. Overlay 5 is the last step: instead
             // of becoming 4 the overlay goes and the base turns to iron, with the bubble still in
             // place.
             EXPECT_EQ(t.Cell(T::At(0, 0)).specialBubbleNumber[1], 6);
             EXPECT_EQ(t.Cell(T::At(0, 0)).countBubbleLabel, "2");
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[0], kIron);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], -1);
             EXPECT_TRUE(t.Cell(T::At(0, 1)).BubbleOn);
         }},
        {"counters rest after a bomb",
         {{{0, 0}, Overlay(7, 1)}, {{0, 1}, Overlay(5, 2)}},
         [](T& t) { t.shooterObject->specialBubbleNumber = 0; },
         [](T& t) {
             EXPECT_EQ(t.Cell(T::At(0, 0)).specialBubbleNumber[1], 7);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], 5);
             EXPECT_EQ(t.shooterObject->specialBubbleNumber, -1);  // the next shot starts without a booster
         }},
        {"counters rest after a laser",
         {{{0, 0}, Overlay(7, 1)}},
         [](T& t) { t.shooterObject->specialBubbleNumber = 3; },
         [](T& t) { EXPECT_EQ(t.Cell(T::At(0, 0)).specialBubbleNumber[1], 7); }},
        {"counters count after a rainbow",
         {{{0, 0}, Overlay(7, 1)}},
         [](T& t) { t.shooterObject->specialBubbleNumber = 1; },
         [](T& t) { EXPECT_EQ(t.Cell(T::At(0, 0)).specialBubbleNumber[1], 6); }},
        {"a lonely cloud falls, one beside a bubble stays",
         {{{0, 0}, Base(kCloud)}, {{0, 1}, Plain(1)}, {{0, 5}, Base(kCloud)}},
         nullptr,
         [](T& t) {
             EXPECT_TRUE(t.Cell(T::At(0, 0)).BubbleOn);
             // This cloud sits in the roof row and falls all the same: what holds a cloud is a
             // bubble beside it, not the roof.
             EXPECT_FALSE(t.Cell(T::At(0, 5)).BubbleOn);
         }},
        {"a curtain opens, a finished mask goes, an unfinished one stays",
         {{{0, 0}, Overlay(kCurtain, 1)}, {{0, 1}, Overlay(kMask, 2)}, {{0, 2}, Overlay(kMask, 3)}},
         [](T& t) {
             // A count of 9 is a finished mask and 2 an unfinished one. Just the overlay of the
             // finished one goes; the bubble beneath it stays.
             t.Cell(T::At(0, 1)).specialCount = 9;
             t.Cell(T::At(0, 2)).specialCount = 2;
         },
         [](T& t) {
             EXPECT_EQ(t.Cell(T::At(0, 0)).specialCount, 1);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[1], -1);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialCount, -1);
             EXPECT_TRUE(t.Cell(T::At(0, 1)).BubbleOn);
             EXPECT_FALSE(t.Cell(T::At(0, 1)).specialCellSpriteRenderer_1.shown());
             EXPECT_EQ(t.Cell(T::At(0, 2)).specialBubbleNumber[1], kMask);
         }},
        {"morphs never keep their colour; a two-colour morph's colours differ",
         {{{0, 0}, Overlay(kMorph, 2)}, {{0, 1}, Overlay(kMorph, 3, 4)}},
         nullptr,
         [](T& t) {
             const CellControl& one = t.Cell(T::At(0, 0));
             const CellControl& two = t.Cell(T::At(0, 1));
             EXPECT_NE(one.colorNumber[0], 2);
             EXPECT_EQ(one.colorNumber[1], -1);
             EXPECT_EQ(one.cellSpriteRenderer_0.index, one.colorNumber[0]);
             // Just the first colour is compared with its old value. The second has to differ from
             // the new first colour and may come out as 3 or 4 again.
             EXPECT_NE(two.colorNumber[0], 3);
             EXPECT_NE(two.colorNumber[1], two.colorNumber[0]);
             EXPECT_EQ(two.specialBubbleNumber[0], kDuet);
             EXPECT_EQ(two.cellSpriteRenderer_1.index, two.colorNumber[1]);
         }},
        {"a popped morph bomb recolours its plain neighbours only, after the webs spread",
         // The web's first plain neighbour is (0, 2), which also lies beside the bomb: webbed first, it keeps
         // its colour.
         {{{0, 1}, Base(kStone)}, {{0, 2}, Plain(3)}, {{0, 3}, Overlay(kWeb, 5)}, {{1, 0}, Plain(4)},
          {{1, 1}, Overlay(kMorphBomb, 0)}, {{1, 2}, Overlay(kGlue, 1)}, {{2, 1}, Plain(2)}},
         [](T& t) {
             // The shot popped the bomb.
             CellControl& bomb = t.Cell(T::At(1, 1));
             // The cell is emptied first, and the pointer in the list is then all that tells the
             // turn end where a bomb went off.
             bomb.BubbleOn = false;
             bomb.CellSet();
             t.pool->morphBombCellControlPool.push_back(&bomb);
         },
         [](T& t) {
             EXPECT_NE(t.Cell(T::At(1, 0)).colorNumber[0], 4);
             EXPECT_NE(t.Cell(T::At(2, 1)).colorNumber[0], 2);
             EXPECT_EQ(t.Cell(T::At(0, 1)).specialBubbleNumber[0], kStone);
             EXPECT_EQ(t.Cell(T::At(1, 2)).colorNumber[0], 1);
             // This pair proves the order: had the bomb acted first, the bubble would have lost
             // colour 3 before the web reached it.
             EXPECT_EQ(t.Cell(T::At(0, 2)).specialBubbleNumber[1], kWeb);
             EXPECT_EQ(t.Cell(T::At(0, 2)).colorNumber[0], 3);
             EXPECT_TRUE(t.pool->morphBombCellControlPool.empty());
         }},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Level(c.cells));
        // Runs after Load, which would otherwise wipe the pop count, the booster and the bomb
        // lists set here.
        if (c.before) c.before(*this);
        ASSERT_TRUE(Turn());
        c.check(*this);
    }
}

TEST_F(TurnEndTest, CurtainsTurnAtEveryTurnEndOnlyInView) {
    // The plain bubbles in rows 1 and 2 link the lower curtain to the roof; without them it would
    // drop at the first turn end.
    Load(Level({{{0, 0}, Overlay(kCurtain, 1)}, {{1, 0}, Plain(2)}, {{2, 0}, Plain(4)}, {{3, 0}, Overlay(kCurtain, 3)}}));
    std::vector<int> states;
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(Turn());
        states.push_back(Cell(At(3, 0)).specialCount);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1}));

    // With the top border lowered to row 1, rows 0 and 1 are out of view: their curtain stays as it is.
    border->transform()->SetPosition({0, Cell(At(1, 0)).gameObject()->transform()->position().y, 0});
    // This turn end brings topCellIndex down to row 2. The counts are sampled after it, so it does
    // not matter whether the upper curtain still turned in this one.
    ASSERT_TRUE(Turn());
    ASSERT_EQ(board->topCellIndex, At(2, 0));
    const int above = Cell(At(0, 0)).specialCount;
    const int below = Cell(At(3, 0)).specialCount;
    ASSERT_TRUE(Turn());
    EXPECT_EQ(Cell(At(0, 0)).specialCount, above);
    EXPECT_NE(Cell(At(3, 0)).specialCount, below);
}

TEST_F(TurnEndTest, UnlinkedBubblesDropAndRowsAreAddedAtTheStoresBottom) {
    // A column from the roof to the store's last row: the board has reached the bottom, four rows come.
    std::vector<std::pair<std::pair<int, int>, CellCode>> column;
    for (int row = 0; row < 64; ++row) column.push_back({{row, 0}, Plain(row % 2)});
    column.push_back({{5, 5}, Plain(3)});  // hangs from nothing
    Load(Level(column));
    ASSERT_EQ(pool->cellControlPool.size(), 4096u);
    ASSERT_TRUE(Turn());
    EXPECT_FALSE(Cell(At(5, 5)).BubbleOn);
    // The rows are added over several frames and may outlast the turn end, so the size is read
    // once loading is over. Four rows of 64 cells make the 256.
    for (int i = 0; i < 600 && maker->isLoading; ++i) Step();
    EXPECT_EQ(pool->cellControlPool.size(), 4096u + 256u);

    // A board well above the bottom adds nothing.
    Load(Level({{{0, 0}, Plain(1)}}));
    const std::size_t cells = pool->cellControlPool.size();
    ASSERT_TRUE(Turn());
    // With no loading to wait for, some spare frames give wrongly added rows time to show up.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(pool->cellControlPool.size(), cells);
}

TEST_F(TurnEndTest, ASecondRequestWhileTheTurnEndRunsIsIgnored) {
    UserData::SaveData("TOTAL_POP", 95);
    Load(Level({{{0, 0}, Overlay(kCurtain, 1)}, {{0, 1}, Plain(1)}}));
    board->cellPopCount = 10;
    game->NextTurn(false);
    EXPECT_TRUE(game->nextTurning);
    // A different count tells the outcomes apart: 95 + 10 = 105 is right, 102 would mean the pops
    // were read late, and 112 that both requests were booked.
    board->cellPopCount = 7;
    game->NextTurn(true);
    ASSERT_TRUE(Settle());
    // One turn end: one count of the pops, one turn of the curtain.
    EXPECT_EQ(UserData::LoadData("TOTAL_POP", 0), 105);
    // A second turn end would have turned the curtain back to 0.
    EXPECT_EQ(Cell(At(0, 0)).specialCount, 1);
    // Ten at once and the hundredth pop ever.
    EXPECT_EQ(achievements, (std::vector<int>{46, 49}));
    // Once over, the next request runs again.
    board->cellPopCount = 0;
    ASSERT_TRUE(Turn(true));
    EXPECT_EQ(Cell(At(0, 0)).specialCount, 0);
}

TEST_F(TurnEndTest, TheBoardSettlesAfterItsWaitAndADelayedTurnEndWaitsLonger) {
    for (const bool delay : {false, true}) {
        SCOPED_TRACE(delay ? "delayed" : "at once");
        // The bubble at (0, 5) stays on the roof, so the board is not cleared when the other two
        // are gone.
        Load(Level({{{0, 0}, Plain(1)}, {{1, 0}, Plain(2)}, {{0, 5}, Plain(3)}}));
        // The shot popped the bubble that held (1, 0).
        Cell(At(0, 0)).BubbleOn = false;
        Cell(At(0, 0)).CellSet();
        game->NextTurn(delay);
        int frames = 0;
        // The frame limit ends the loop if the bubble never drops; the comparison below then fails
        // instead of the test hanging.
        while (Cell(At(1, 0)).BubbleOn && frames < kTurnFrameLimit) {
            Step();
            ++frames;
        }
        // 0.1 s, and 0.2 s more for a delayed turn end (a bomb's blast), before what lost its link drops.
        EXPECT_EQ(frames, delay ? FramesFor(0.2) + FramesFor(0.1) : FramesFor(0.1));
        ASSERT_TRUE(Settle());
    }
}

struct OutOfShotsCase {
    const char* name;
    int shotsLeft;
    bool plusBubble;
    // Continues already taken, which is also the step of the next offer: 3 taken opens offer 3,
    // and at 4 the level is lost.
    int moveMoreCount;
    std::vector<int> offers;  // the out-of-shots popups opened, by continue step
    int fails;
    bool inGame;
};

TEST_F(TurnEndTest, OutOfShotsOffersMoreShotsOrFails) {
    const OutOfShotsCase cases[] = {
        {"shots left", 1, false, 0, {}, 0, true},
        {"first offer", 0, false, 0, {0}, 0, true},
        {"fourth offer", 0, false, 3, {3}, 0, true},
        {"four continues taken", 0, false, 4, {}, 1, false},
        {"shots bought with coins", 0, true, 1, {}, 1, false},
    };
    for (const OutOfShotsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Level({{{0, 0}, Plain(1)}, {{0, 1}, Plain(2)}}));
        // Set after Load, which gives the shooter the level's 30 shots and clears both continue
        // fields. The two bubbles left on the roof keep the level from being cleared.
        shooterObject->leftBubbleCount = c.shotsLeft;
        game->plusBubble = c.plusBubble;
        game->moveMoreCount = c.moveMoreCount;
        ASSERT_TRUE(Turn());
        EXPECT_EQ(Offers(), c.offers);
        EXPECT_EQ(Fails(), c.fails);
        EXPECT_EQ(game->inGame, c.inGame);
    }
}

TEST_F(TurnEndTest, ALastShotThatClearsTheLevelNeitherFailsNorOffers) {
    // With no shots left, an uncleared board would open an offer in the first case and fail in the
    // second, so both ways out are shown to give way to the clear.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "shots bought" : "no shots bought");
        // The stone is no goal bubble: the level counts as cleared with it still on the board.
        Load(Level({{{0, 0}, Plain(1)}, {{0, 1}, Base(kStone)}}));
        shooterObject->leftBubbleCount = 0;
        game->plusBubble = bought;
        // The last shot popped the last goal bubble.
        Cell(At(0, 0)).BubbleOn = false;
        Cell(At(0, 0)).CellSet();
        ASSERT_TRUE(Turn());
        EXPECT_TRUE(game->clear);
        EXPECT_EQ(Clears(), 1);
        EXPECT_TRUE(Offers().empty());
        EXPECT_EQ(Fails(), 0);
        EXPECT_FALSE(game->inGame);  // the clear ends the play
        EXPECT_FALSE(Cell(At(0, 1)).BubbleOn);  // what is left falls
    }
}

TEST_F(TurnEndTest, AUfoPoppedByTheClearingShotClearsOnce) {
    Load(Level({{{0, 0}, Plain(1)}, {{0, 1}, Overlay(29, 2)}}));
    // The clearing shot popped the last goal bubble and the UFO beside it.
    for (const int column : {0, 1}) {
        Cell(At(0, column)).BubbleOn = false;
        Cell(At(0, column)).CellSet();
    }
    // A listed UFO normally drops a new bubble at the turn end, which here would put one back on a
    // cleared board.
    pool->ufoCellControlPool.push_back(&Cell(At(0, 1)));
    ASSERT_TRUE(Turn());
    EXPECT_TRUE(game->clear);
    EXPECT_EQ(Clears(), 1);
    EXPECT_TRUE(pool->ufoCellControlPool.empty());
    // Extra frames let anything still in flight land before every cell of the store is checked.
    for (int i = 0; i < 120; ++i) Step();
    for (const CellControl* cell : pool->cellControlPool) EXPECT_FALSE(cell->BubbleOn) << cell->cellNumber;
}

TEST_F(TurnEndTest, CloudsPoppedOnLandingCountAmongThePops) {
    UserData::SaveData("TOTAL_POP", 0);
    // The shot (colour 0) lands at row 1, column 1, between two clouds and below two bubbles of its colour.
    Load(Level({{{0, 1}, Plain(0)}, {{0, 2}, Plain(0)}, {{1, 0}, Base(kCloud)}, {{1, 2}, Base(kCloud)}, {{0, 5}, Plain(3)}}));
    // Gives the landing shot colour 0, so that it forms a group of three with the two bubbles
    // above it.
    shooterObject->bubbleColorNum = {0, 0};
    board->cellPopCount = 0;
    Cell(At(1, 1)).BubblePlace();
    // The landing itself brings on the turn end, some frames later. Settle returns at once while
    // nextTurning is false, so the start has to be awaited first.
    for (int i = 0; i < kTurnFrameLimit && !game->nextTurning; ++i) Step();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Cell(At(1, 0)).BubbleOn);
    EXPECT_FALSE(Cell(At(0, 1)).BubbleOn);
    // Three in the group and two clouds: the shot's five pops reach the first pop achievement.
    EXPECT_EQ(UserData::LoadData("TOTAL_POP", 0), 5);
    EXPECT_EQ(achievements, (std::vector<int>{45}));
    // The clouds' share is back at zero once booked, so it is not added to a later shot's pops.
    EXPECT_EQ(board->landingCloudPopCount, 0);
}

}  // namespace
