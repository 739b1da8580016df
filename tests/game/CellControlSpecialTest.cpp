#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ResourceManager.h"
#include "tests/game/HitFixture.h"

namespace {

using Overlay = OverlaySpecialType;
constexpr int Kind(Overlay overlay) { return static_cast<int>(overlay); }
constexpr int kBomb = static_cast<int>(ItemType::bomb);
constexpr int kRainbow = static_cast<int>(ItemType::rainbow);
constexpr int kLightning = static_cast<int>(ItemType::lightning);

class MaskTest : public HitTest {
protected:
    // A mask at (0, 5) and a plain bubble below it at (1, 4).
    static LevelData MaskBesideAPlain() {
        LevelData data = Draw({"", "....2"});
        Put(data, 0, 5, Covered(Kind(Overlay::mask), 1));
        return data;
    }
};

std::vector<int> Numbers(const std::vector<CellControl*>& cells) {
    std::vector<int> numbers;
    for (const CellControl* cell : cells) numbers.push_back(cell->cellNumber);
    return numbers;
}

TEST_F(HitTest, TheBombLeavesIronsAndClosedCurtainsAndStepsAMask) {
    // The bomb lands in the empty (2, 5). Within two rings: the iron (1, 6), a closed and an open curtain,
    // a mask and plain bubbles; (2, 2), (2, 9) and (1, 1) lie further.
    LevelData data = Draw({"00000000000", "000000I00", "00000.00.0"});
    Put(data, 1, 4, Covered(Kind(Overlay::curtain)));
    Put(data, 1, 5, Covered(Kind(Overlay::curtain)));
    Put(data, 2, 4, Covered(Kind(Overlay::mask)));
    Load(data);
    Cell(At(1, 5)).specialCount = 1;  // open
    manager->cellPopCount = 0;
    CellControl& bomb = Cell(At(2, 5));
    bomb.SpecialBubblePop(kBomb);

    EXPECT_TRUE(Cell(At(1, 4)).BubbleOn);   // closed curtain
    EXPECT_FALSE(Cell(At(1, 5)).BubbleOn);  // open curtain
    CellControl& mask = Cell(At(2, 4));
    EXPECT_TRUE(mask.BubbleOn);
    EXPECT_EQ(mask.specialCount, 1);
    EXPECT_FALSE(mask.colorPopAdded);
    EXPECT_TRUE(Cell(At(1, 6)).BubbleOn);  // the iron
    EXPECT_FALSE(Cell(At(2, 6)).BubbleOn);
    EXPECT_FALSE(Cell(At(0, 5)).BubbleOn);  // two rows up
    EXPECT_FALSE(Cell(At(2, 3)).BubbleOn);  // two cells along
    for (int out : {At(2, 2), At(2, 9), At(1, 1)}) EXPECT_TRUE(Cell(out).BubbleOn) << out;
    // Every collected cell was marked and hit, and counted for the shot.
    for (const CellControl* hit : bomb.popCellControl) {
        EXPECT_TRUE(hit->colorPopAdded);
        EXPECT_FALSE(hit->BubbleOn);
    }
    EXPECT_EQ(manager->cellPopCount, static_cast<int>(bomb.popCellControl.size()));
}

TEST_F(HitTest, TheBombUnderTheRoofCollectsOnlyCells) {
    Load(Draw({"000.000", "0000000"}));
    manager->cellPopCount = 0;
    CellControl& bomb = Cell(At(0, 3));
    bomb.SpecialBubblePop(kBomb);
    // The circle reaches the roof's colliders, which share the cells' layer ...
    const auto roofs = std::count_if(bomb.cellArray.begin(), bomb.cellArray.end(), [](engine::Collider2D* collider) {
        return !collider->gameObject()->GetComponent<CellControl>();
    });
    EXPECT_GT(roofs, 0);
    // ... but only bubbles are collected and counted: row 0 columns 1 to 5 and row 1 columns 1 to 4.
    std::vector<int> hit = Numbers(bomb.popCellControl);
    std::sort(hit.begin(), hit.end());
    EXPECT_EQ(hit, (std::vector<int>{At(0, 1), At(0, 2), At(0, 4), At(0, 5), At(1, 1), At(1, 2), At(1, 3), At(1, 4)}));
    EXPECT_EQ(manager->cellPopCount, 8);
}

TEST_F(HitTest, LightningHitsItsRow) {
    LevelData data = Draw({"11111111111", "1111I.11111", "11111111111"});
    Put(data, 1, 8, Covered(Kind(Overlay::mask), 1));
    Load(data);
    manager->cellPopCount = 0;
    CellControl& lightning = Cell(At(1, 5));
    lightning.SpecialBubblePop(kLightning);
    for (int column = 0; column < kWidth; ++column) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(Cell(At(0, column)).BubbleOn);
        EXPECT_TRUE(Cell(At(2, column)).BubbleOn);
        const bool stands = column == 4 || column == 8;  // the iron, and the mask, which steps instead
        EXPECT_EQ(Cell(At(1, column)).BubbleOn, stands);
    }
    EXPECT_EQ(Cell(At(1, 8)).specialCount, 1);
    EXPECT_EQ(manager->cellPopCount, 8);
}

TEST_F(HitTest, TheRainbowPopsASingleNeighbourOfAColour) {
    // Around the landing (1, 5): (0, 5) a lone 1, (0, 6) a 2 with another 2 beside it, (1, 4) a lone 0.
    // (0, 9) is a 1 that touches none of them.
    Load(Draw({".....122.1", "....0"}));
    manager->cellPopCount = 0;
    CellControl& rainbow = Cell(At(1, 5));
    rainbow.SpecialBubblePop(kRainbow);
    EXPECT_EQ(manager->cellPopCount, 5);  // the rainbow's cell and the four
    Step(30);
    EXPECT_FALSE(Cell(At(0, 5)).BubbleOn);
    EXPECT_FALSE(Cell(At(0, 6)).BubbleOn);
    EXPECT_FALSE(Cell(At(0, 7)).BubbleOn);
    EXPECT_FALSE(Cell(At(1, 4)).BubbleOn);
    EXPECT_TRUE(Cell(At(0, 9)).BubbleOn);
    EXPECT_FALSE(rainbow.BubbleOn);
}

TEST_F(MaskTest, AMaskStepsThroughItsStatesAndTakesTheActor) {
    Load(MaskBesideAPlain());
    CellControl& mask = Cell(At(0, 5));
    CellControl& actor = Cell(At(1, 4));
    const ResourceManager& resources = *mask.resourceManager;
    struct MaskStep {
        bool laser;
        int state;
        int score;    // the mask's score: ten for each state it was in, plus ten
        int picture;  // index into the curtain and mask pictures; -1 unchanged
    };
    // The laser flies on: its actor keeps the bubble.
    const MaskStep steps[] = {{false, 1, 10, 3}, {true, 2, 20, 4}, {false, 9, 30, -1}, {false, 9, 100, -1}};
    for (const MaskStep& step : steps) {
        SCOPED_TRACE(step.state);
        actor.BubbleOn = true;
        actor.CellSet();
        ResetScore(1, 1);
        const auto shown = mask.layerRenderers[CellControl::DrawOverlay]->sprite;
        actor.UpdateMaskState(mask, step.laser);
        EXPECT_EQ(mask.specialCount, step.state);
        EXPECT_EQ(game->score, step.score);
        EXPECT_EQ(game->popCount, 1);
        EXPECT_EQ(mask.layerRenderers[CellControl::DrawOverlay]->sprite,
                  step.picture < 0 ? shown : resources.cellTexCurrent_Special_2[static_cast<std::size_t>(step.picture)]);
        EXPECT_TRUE(mask.BubbleOn);
        EXPECT_EQ(actor.BubbleOn, step.laser);
    }
}

TEST_F(MaskTest, AShotBesideAMaskIsTakenByIt) {
    LevelData data = MaskBesideAPlain();
    Put(data, 1, 4, CellCode{});
    Load(data);
    ShotColor(2);
    CellControl& shot = Cell(At(1, 4));
    shot.BubblePlace();
    EXPECT_EQ(Cell(At(0, 5)).specialCount, 1);
    EXPECT_FALSE(shot.BubbleOn);
    EXPECT_EQ(game->score, 10);
}

}  // namespace
