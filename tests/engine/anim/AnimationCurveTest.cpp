/*
 * Checks curve values at chosen times: first on the unit range, where the expected numbers come
 * straight from the formulas, then on a shifted and stretched range, on keys added out of order
 * and on a curve without keys.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;

namespace {

// At t = 0.25 the eased value is 3 * 0.0625 - 2 * 0.015625 = 0.15625, below the linear 0.25; at
// 0.75 it lies above by as much.
struct CurveCase {
    float t;
    float easeInOut;  // 3t² - 2t³
    float linear;
};

class AnimationCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveTest, EaseInOutAndLinearFromZeroToOne) {
    const CurveCase c = GetParam();
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(c.t), c.easeInOut, 1e-6f);
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(c.t), c.linear, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Points, AnimationCurveTest,
                         ::testing::Values(CurveCase{0, 0, 0}, CurveCase{0.1f, 0.028f, 0.1f},
                                           CurveCase{0.25f, 0.15625f, 0.25f}, CurveCase{0.5f, 0.5f, 0.5f},
                                           CurveCase{0.75f, 0.84375f, 0.75f}, CurveCase{1, 1, 1},
                                           // Outside its keys a curve holds its end values.
                                           CurveCase{-0.5f, 0, 0}, CurveCase{1.5f, 1, 1}));

TEST(AnimationCurve, SpansOtherRangesAndKeepsKeysInOrder) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(2, 10, 4, 30);
    EXPECT_NEAR(ease.Evaluate(3), 20, 1e-5f);
    // 2.5 is a quarter of the way from 2 to 4, so the unit curve's 0.15625 is scaled by the rise
    // of 20 and added to 10, giving 13.125.
    EXPECT_NEAR(ease.Evaluate(2.5f), 10 + 20 * 0.15625f, 1e-4f);

    AnimationCurve steps;
    // The later key goes in first; AddKey must sort by time. Halfway between the values 1 and 5
    // the flat-ended curve gives 3.
    steps.AddKey({1, 5, 0, 0});
    steps.AddKey({0, 1, 0, 0});
    ASSERT_EQ(steps.keys().size(), 2u);
    EXPECT_EQ(steps.keys().front().time, 0);
    EXPECT_NEAR(steps.Evaluate(0.5f), 3, 1e-5f);
    // Without keys the value is 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
