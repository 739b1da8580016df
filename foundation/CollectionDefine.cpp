/*
 * Holds the clear-bonus rows as compile-time constants and publishes them as arrays of tables.
 */
#include "foundation/CollectionDefine.h"

namespace {

// A bonus and its Reward counterpart share the amount in their -1 row (10, 15 and 20 for the
// jigsaws, 20 for the adventure) and differ in the rows after it.
constexpr RewardRow kJigsaw0[] = {{-1, 10}, {0, 1}};
constexpr RewardRow kJigsaw1[] = {{-1, 15}, {3, 1}};
constexpr RewardRow kJigsaw2[] = {{-1, 20}, {2, 1}};
constexpr RewardRow kJigsawReward0[] = {{-1, 10}, {1, 1}};
constexpr RewardRow kJigsawReward1[] = {{-1, 15}, {1, 1}};
constexpr RewardRow kJigsawReward2[] = {{-1, 20}, {1, 1}};
constexpr RewardRow kAdventure[] = {{-1, 20}, {0, 1}, {3, 1}};
constexpr RewardRow kAdventureReward[] = {{-1, 20}, {1, 1}, {2, 1}};

}  // namespace

// constinit rejects an initialiser that would have to run at start-up, so other static
// initialisers can read these tables in any order.
constinit const std::array<RewardTable, 3> CollectionDefine::ClearBonus_JigsawPuzzle{
    RewardTable(kJigsaw0), RewardTable(kJigsaw1), RewardTable(kJigsaw2)};
constinit const std::array<RewardTable, 3> CollectionDefine::ClearBonus_JigsawPuzzle_Reward{
    RewardTable(kJigsawReward0), RewardTable(kJigsawReward1), RewardTable(kJigsawReward2)};
constinit const std::array<RewardTable, 1> CollectionDefine::ClearBonus_Adventure{RewardTable(kAdventure)};
constinit const std::array<RewardTable, 1> CollectionDefine::ClearBonus_Adventure_Reward{
    RewardTable(kAdventureReward)};
