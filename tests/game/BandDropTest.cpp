// A whole band of bubbles dropping at once in the game scene, more than it has falling copies.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/CellManager.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "tests/game/ShooterFixture.h"

namespace {

using BandDropTest = ShooterTest;

// Rows 1 to 13 of an 11-column level lose the roof when row 0 goes: 143 bubbles, more than the copies.
// One copy, in the middle of the pool, still falls from an earlier drop. The free copies take the first
// dropped bubbles in store order, each where its bubble stood and in its colour; the rest leave without a
// copy; every one scores at once and shows its points a second later. A later drop starts from the first copy.
TEST_F(BandDropTest, ABandLargerThanThePoolTakesTheFreeCopiesInStoreOrderAndScoresEveryBubble) {
    constexpr int kRows = 14, kColumns = 11, kStoreWidth = 64;
    LoadLevel(FilledLevel(kRows, {0, 1, 2, 3, 4, 5}));
    CellManager& cells = *engine::FindObjectOfType<CellManager>(true);
    GameManager& game = *GameManager::Instance();
    const std::size_t busy = 5;
    pool->dropBubblePool.at(busy)->gameObject()->SetActive(true);

    struct Left {
        int color;
        engine::Vector3 position;
    };
    std::vector<Left> dropping;
    for (int row = 1; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            CellControl& cell = Cell(row * kStoreWidth + column);
            dropping.push_back({cell.colorNumber[0], cell.transform()->position()});
        }
    ASSERT_GT(dropping.size(), pool->dropBubblePool.size());
    for (int column = 0; column < kColumns; ++column) {
        Cell(column).BubbleOn = false;
        Cell(column).CellSet();
    }
    const int scoreBefore = game.score;
    cells.UnconnectedCellCheck();

    EXPECT_EQ(cells.lastDropCount, static_cast<int>(dropping.size()));
    EXPECT_EQ(game.score - scoreBefore, DropBubbleControl::kDropScore * static_cast<int>(dropping.size()));
    std::size_t next = 0;
    for (std::size_t i = 0; i < pool->dropBubblePool.size(); ++i) {
        if (i == busy) continue;
        const DropBubbleControl& copy = *pool->dropBubblePool[i];
        ASSERT_TRUE(copy.gameObject()->activeSelf()) << "copy " << i;
        EXPECT_EQ(copy.dropType, DropBubbleControl::Dropped) << "copy " << i;
        EXPECT_EQ(copy.colorNum_0, dropping[next].color) << "copy " << i;
        const engine::Vector3 at = copy.transform()->position();
        EXPECT_FLOAT_EQ(at.x, dropping[next].position.x) << "copy " << i;
        EXPECT_FLOAT_EQ(at.y, dropping[next].position.y) << "copy " << i;
        ++next;
    }
    EXPECT_EQ(pool->dropBubblePool[busy]->dropType, -1) << "the busy copy is left to its own fall";

    const int displayBefore = game.displayScore;
    Step(FramesFor(DropBubbleControl::kRemoveDelaySeconds) + 30);  // the points show, then count up
    EXPECT_EQ(game.displayScore - displayBefore, game.score - scoreBefore);

    // The copies have gone back to the pool; the next drop takes them from the first again.
    for (std::size_t i = 0; i < pool->dropBubblePool.size(); ++i)
        EXPECT_EQ(pool->dropBubblePool[i]->gameObject()->activeSelf(), i == busy) << "copy " << i;
    CellControl& again = Cell(kStoreWidth);
    again.BubbleOn = true;
    again.CellSet();
    cells.UnconnectedCellCheck();
    EXPECT_EQ(cells.lastDropCount, 1);
    EXPECT_TRUE(pool->dropBubblePool[0]->gameObject()->activeSelf());
}

}  // namespace
