#include "engine/render/NineSlice.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::SliceSprite;

TEST(NineSliceTest, CornersShrinkTogetherWhenTheDestinationIsSmallerThanTheBorders) {
    // Borders of 10 + 30 pixels across a 20-pixel destination: both shrink by half, nothing is left between.
    const auto pieces = SliceSprite({0, 0, 64, 64}, {10, 10, 30, 10}, {0, 0, 20, 100}, 1);
    ASSERT_FALSE(pieces.empty());
    float leftWidth = 0, rightWidth = 0;
    for (const auto& p : pieces) {
        if (p.source.x == 0) leftWidth = p.dest.width;
        if (p.source.x == 34) rightWidth = p.dest.width;
        EXPECT_GE(p.dest.x, 0);
        EXPECT_LE(p.dest.x + p.dest.width, 20.001f);
    }
    EXPECT_FLOAT_EQ(leftWidth, 5);
    EXPECT_FLOAT_EQ(rightWidth, 15);
    EXPECT_EQ(pieces.size(), 6u);  // the middle column is gone
}

TEST(NineSliceTest, TheTopBorderIsTakenFromTheTextureTopRows) {
    // Border top 2, bottom 6 of a 16-row sprite cut at row 32 of its sheet.
    const auto pieces = SliceSprite({0, 32, 16, 16}, {4, 6, 4, 2}, {0, 0, 16, 16}, 1);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces.front().source, (Rect{0, 32, 4, 2}));
    EXPECT_EQ(pieces.back().source, (Rect{12, 42, 4, 6}));
    EXPECT_EQ(pieces.back().dest, (Rect{12, 10, 4, 6}));
}
