// The calls into parts of the game that are not built yet: the started game scene leaves exactly these
// seams unfilled, each with the part it waits for. A seam whose part lands is filled (or replaced by the
// direct call) and leaves this list; a new seam joins it with its part named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "tests/scenes/LaunchedGameFixture.h"

namespace {

using UnfilledSeamsTest = LaunchedGameTest;

TEST_F(UnfilledSeamsTest, TheGameSceneLeavesOnlyTheSeamsOfPartsNotBuiltYet) {
    Launch();
    // Every part the game scene calls into is built: no seam waits.
    const std::vector<std::string> waiting{};
    EXPECT_EQ(SeamBase::Unfilled(), waiting);
}

}  // namespace
