// A completion reward stays stored from the moment it is staged until the reward button has paid it: a
// quit in between keeps it, and a second completion waits behind the first.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "foundation/CollectionDefine.h"
#include "meta/RewardManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

class RewardManagerTest : public MetaTest {
protected:
    // What the reward popup would show now.
    struct Shown {
        // Values are copied out, so a Shown stays valid after RestartAt has thrown the reward
        // manager away.
        std::string description;
        int clearCoin;
        std::array<int, 4> clearBubble;
        int rewardCoin;
        std::array<int, 4> rewardBubble;
        bool video;
    };
    Shown Showing() const {
        // The values follow the order of Shown's fields. The two coin and two bubble fields have
        // equal types, so a swapped pair would still compile.
        return {rewards->description, rewards->clearCoin, rewards->clearBubble, rewards->rewardCoin, rewards->rewardBubble,
                rewards->rewardBonus.has_value()};
    }
};

TEST_F(RewardManagerTest, AStagedRewardOutlivesAQuitAndASecondOneWaitsItsTurn) {
    rewards->SetRewardItem("Picture 1 complete!", CollectionDefine::ClearBonus_JigsawPuzzle[0],
                           CollectionDefine::ClearBonus_JigsawPuzzle_Reward[0]);
    // Staging while another reward waits must not disturb what is showing. This one has no video
    // bonus, which later reads as 0 reward coins.
    rewards->SetRewardItem("Adventure complete!", CollectionDefine::ClearBonus_Adventure[0], std::nullopt);
    EXPECT_EQ(Showing().description, "Picture 1 complete!");

    // The managers are rebuilt here, so what shows next can only have come from the store.
    RestartAt({2024, 5, 11, 9, 0, 0});
    ASSERT_TRUE(rewards->HasStagedReward());
    Shown first = Showing();
    EXPECT_EQ(first.description, "Picture 1 complete!");
    EXPECT_EQ(first.clearCoin, 10);
    EXPECT_EQ(first.clearBubble, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(first.rewardCoin, 10);
    EXPECT_EQ(first.rewardBubble, (std::array<int, 4>{0, 1, 0, 0}));

    // Paying and moving on are separate steps: HandOver takes the reward out of the queue but
    // leaves the shown values, and ShowNextStaged replaces them.
    rewards->HandOver();  // the reward button paid it
    EXPECT_EQ(Showing().description, "Picture 1 complete!") << "the open popup keeps showing what it paid";
    rewards->ShowNextStaged();
    const Shown second = Showing();
    EXPECT_EQ(second.description, "Adventure complete!");
    EXPECT_EQ(second.clearCoin, 20);
    EXPECT_EQ(second.clearBubble, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_FALSE(second.video);
    EXPECT_EQ(second.rewardCoin, 0);

    RestartAt({2024, 5, 11, 10, 0, 0});
    EXPECT_EQ(Showing().description, "Adventure complete!") << "a paid reward is not paid again";
    // The restart has already brought up the second reward, so it is paid without ShowNextStaged.
    rewards->HandOver();
    EXPECT_FALSE(rewards->HasStagedReward());
    RestartAt({2024, 5, 11, 11, 0, 0});
    EXPECT_FALSE(rewards->HasStagedReward());
    EXPECT_EQ(Showing().description, "");
}

TEST_F(RewardManagerTest, RowsOfUnknownKindsAddToNoTotal) {
    // Each row is a kind and an amount. Kind -1 adds 5 coins and kind 2 adds 2 to the bubble at
    // index 2; 7 and -2 are neither coins nor an index into the four bubbles, so they are skipped.
    constexpr RewardRow rows[] = {{-1, 5}, {7, 100}, {-2, 3}, {2, 2}};
    // The same rows also serve as the video bonus, so both totals are put to the test.
    rewards->SetRewardItem("", rows, RewardTable(rows));
    const Shown shown = Showing();
    EXPECT_EQ(shown.clearCoin, 5);
    EXPECT_EQ(shown.clearBubble, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(shown.rewardCoin, 5);
}

}  // namespace
