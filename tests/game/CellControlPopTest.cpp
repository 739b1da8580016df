#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/ResourceManager.h"
#include "tests/game/HitFixture.h"

namespace {

using Overlay = OverlaySpecialType;
constexpr int Kind(Overlay overlay) { return static_cast<int>(overlay); }

struct OverlayCase {
    Overlay before;
    int after;      // the overlay the cell keeps
    bool stays;     // the bubble stays on the board
    int score;      // a lone hit scores 20 once; 40 when it scores twice
    std::vector<CellControl*> PoolManager::*list;  // the turn-end list it waits in, if any
};

TEST_F(HitTest, EveryOverlayKindHitOnce) {
    const int none = Kind(Overlay::none);
    const std::vector<OverlayCase> cases = {
        {Overlay::chain, none, true, 20, nullptr},
        {Overlay::web, none, true, 20, nullptr},
        {Overlay::chainLock, Kind(Overlay::chain), true, 20, nullptr},
        {Overlay::webChain, Kind(Overlay::chain), true, 20, nullptr},
        {Overlay::ice, none, true, 20, nullptr},
        {Overlay::chainGlue, Kind(Overlay::glue), true, 20, nullptr},
        {Overlay::webGlue, Kind(Overlay::glue), true, 20, nullptr},
        {Overlay::chainLockGlue, Kind(Overlay::chainGlue), true, 20, nullptr},
        {Overlay::iceGlue, Kind(Overlay::glue), true, 20, nullptr},
        {Overlay::webChainLock, Kind(Overlay::chainLock), true, 20, nullptr},
        {Overlay::iceChain, Kind(Overlay::chain), true, 20, nullptr},
        {Overlay::iceChainLock, Kind(Overlay::chainLock), true, 20, nullptr},
        // Alone in its row the light hits only itself: 10 in the sweep (two cells counted by then), 20 for
        // its own hit.
        {Overlay::light, none, false, 30, nullptr},
        {Overlay::curtain, Kind(Overlay::curtain), false, 40, nullptr},
        {Overlay::morph, Kind(Overlay::morph), false, 40, nullptr},
        {Overlay::morphBomb, Kind(Overlay::morphBomb), false, 40, &PoolManager::morphBombCellControlPool},
        {Overlay::glueBomb, Kind(Overlay::glueBomb), false, 40, &PoolManager::glueBombCellControlPool},
        {Overlay::colorBomb, Kind(Overlay::colorBomb), false, 40, &PoolManager::colorBombCellControlPool},
        {Overlay::ufo, Kind(Overlay::ufo), false, 40, &PoolManager::ufoCellControlPool},
        {Overlay::none, none, false, 20, nullptr},
        {Overlay::glue, Kind(Overlay::glue), false, 20, nullptr},
        {Overlay::counter, Kind(Overlay::counter), false, 20, nullptr},
        {Overlay::counterLast, Kind(Overlay::counterLast), false, 20, nullptr},
        {Overlay::mask, Kind(Overlay::mask), false, 20, nullptr},
    };
    const std::vector<std::vector<CellControl*> PoolManager::*> lists = {
        &PoolManager::morphBombCellControlPool, &PoolManager::glueBombCellControlPool,
        &PoolManager::colorBombCellControlPool, &PoolManager::ufoCellControlPool};
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(Kind(c.before));
        LevelData data = Draw({});
        Put(data, 0, 5, Covered(Kind(c.before), 2));
        pool->ClearKindPools();  // the level reset's part: the turn-end lists of the case before
        Load(data);
        CellControl& cell = Cell(At(0, 5));
        cell.Pop();
        EXPECT_EQ(cell.specialBubbleNumber[1], c.after);
        EXPECT_EQ(cell.BubbleOn, c.stays);
        EXPECT_EQ(game->score, c.score);
        for (auto list : lists) {
            const std::vector<CellControl*> expected =
                list == c.list ? std::vector<CellControl*>{&cell} : std::vector<CellControl*>{};
            EXPECT_EQ(pool->*list, expected);
        }
        // A second hit on a cell that no longer holds a bubble does nothing.
        if (!c.stays) {
            const int hits = game->popCount;
            cell.Pop();
            EXPECT_EQ(game->popCount, hits);
            EXPECT_EQ(game->score, c.score);
        }
    }
}

struct ScoreCase {
    int popCellCount;
    int combo;
    int score;
};

TEST_F(HitTest, OneHitScoresByTheShotsSizeAndTheCombo) {
    const ScoreCase cases[] = {
        {1, 1, 20}, {3, 1, 10}, {4, 1, 12}, {10, 1, 38},
        {1, 3, 24}, {3, 3, 12}, {4, 3, 15}, {10, 3, 46},
        {0, 1, 0},  // a hit outside any counted shot
    };
    Load(Draw({"0"}));
    CellControl& cell = Cell(At(0, 0));
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.popCellCount << " combo " << c.combo);
        cell.BubbleOn = true;
        cell.CellSet();
        ResetScore(c.popCellCount, c.combo);
        cell.Pop();
        EXPECT_EQ(game->score, c.score);
        EXPECT_EQ(game->popCount, 1);
        EXPECT_FALSE(cell.BubbleOn);
    }
}

TEST_F(HitTest, BrokenIceChainLeavesAChainAndIcesAtMostTwoUntouchedNeighbours) {
    // Around (1, 3): left (1, 2), right (1, 4), lower left (2, 3), lower right (2, 4), upper left (0, 3),
    // upper right (0, 4).
    LevelData data = Draw({"...11", "..0.0", "...00"});
    Put(data, 1, 3, Covered(Kind(Overlay::iceChain)));
    Put(data, 1, 4, Covered(Kind(Overlay::glue)));  // covered already
    Load(data);
    Cell(At(2, 3)).colorPopAdded = true;  // in the present match
    CellControl& cell = Cell(At(1, 3));
    cell.Pop();
    EXPECT_TRUE(cell.BubbleOn);
    EXPECT_EQ(cell.specialBubbleNumber[1], Kind(Overlay::chain));
    EXPECT_EQ(game->score, 20);
    const int ice = Kind(Overlay::ice);
    EXPECT_EQ(Cell(At(1, 2)).specialBubbleNumber[1], ice);
    EXPECT_EQ(Cell(At(1, 4)).specialBubbleNumber[1], Kind(Overlay::glue));
    EXPECT_EQ(Cell(At(2, 3)).specialBubbleNumber[1], Kind(Overlay::none));
    EXPECT_EQ(Cell(At(2, 4)).specialBubbleNumber[1], ice);
    // Two are frozen: the rest stay bare.
    EXPECT_EQ(Cell(At(0, 3)).specialBubbleNumber[1], Kind(Overlay::none));
    EXPECT_EQ(Cell(At(0, 4)).specialBubbleNumber[1], Kind(Overlay::none));
}

TEST_F(HitTest, ALightInAGroupHitsItsRowAndScoresTwice) {
    // The shot (colour 0) lands at (1, 1) below (0, 1) and the light at (0, 2): a group of four with (0, 0).
    LevelData data = Draw({"00...3333", "........3"});
    Put(data, 0, 2, Covered(Kind(Overlay::light), 0));
    Load(data);
    ShotColor(0);
    CellControl& light = Cell(At(0, 2));
    Cell(At(1, 1)).BubblePlace();
    Step(20);  // three rings, 0.04 s apart; the labels show for a second
    for (int column = 0; column < kWidth; ++column) EXPECT_FALSE(Cell(At(0, column)).BubbleOn) << column;
    EXPECT_TRUE(Cell(At(1, 8)).BubbleOn);  // the row below is not hit
    EXPECT_EQ(TurnsEnded(), 1);
    EXPECT_EQ(light.specialBubbleNumber[1], Kind(Overlay::none));
    EXPECT_EQ(LabelsAt(light), 2);
    // Group of four: 12 each for the shot, (0, 1) and the light's own hit; the sweep counts six more cells
    // (ten in all) and scores 38 for each of the six bubbles of the row, the light among them.
    EXPECT_EQ(game->score, 3 * 12 + 6 * 38);
}

TEST_F(HitTest, ExhaustedPoolsShowNothingButTheScoreCounts) {
    Load(Draw({"0"}));
    for (const auto& label : pool->plusScorePool) label->SetActive(true);
    for (const auto& effect : pool->bubblePopEffectPool) effect->SetActive(true);
    CellControl& cell = Cell(At(0, 0));
    cell.Pop();
    EXPECT_FALSE(cell.BubbleOn);
    EXPECT_EQ(game->score, 20);
}

TEST_F(HitTest, AHitShowsItsEffectAndLabelInTheBubblesColour) {
    Load(Draw({"..3"}));
    CellControl& cell = Cell(At(0, 2));
    cell.Pop();
    ASSERT_EQ(LabelsAt(cell), 1);
    const engine::Color bubble = cell.resourceManager->bubbleColor[3];
    for (std::size_t i = 0; i < pool->plusScorePool.size(); ++i) {
        if (!pool->plusScorePool[i]->activeSelf()) continue;
        EXPECT_EQ(pool->plusScoreTextPool[i]->text, "20");
        EXPECT_EQ(pool->plusScoreOutLinePool[i]->color, bubble);
        EXPECT_FLOAT_EQ(pool->plusScoreTextPool[i]->color.r, (bubble.r + 1.6f) / 2);
    }
    int effects = 0;
    for (std::size_t i = 0; i < pool->bubblePopEffectPool.size(); ++i) {
        if (!pool->bubblePopEffectPool[i]->activeSelf()) continue;
        ++effects;
        EXPECT_EQ(manager->bubblePopEffectParticle_0[i]->startColor, bubble);
        EXPECT_EQ(manager->bubblePopEffectParticle_1[i]->startColor, bubble);
    }
    EXPECT_EQ(effects, 1);
}

}  // namespace
