/*
 * Holds the fixed reward, sprite-name and text-id tables that the game looks up by index. An
 * entry's position is its meaning, so inserting or reordering one shifts what every later index
 * selects. The reward tables are spans that own nothing and point at the constexpr row arrays
 * here, which live for the whole run. All tables are constinit, so they are ready before any
 * dynamic initialiser runs and can be read from one.
 */
#include "foundation/GlobalDefine.h"

namespace {

// Daily bonus, one table per day of the cycle.
constexpr RewardRow kDay0[] = {{0, 1}};
constexpr RewardRow kDay1[] = {{1, 1}};
constexpr RewardRow kDay2[] = {{-1, 10}};
constexpr RewardRow kDay3[] = {{3, 1}};
constexpr RewardRow kDay4[] = {{2, 1}};
constexpr RewardRow kDay5[] = {{-1, 15}};
// Two rows paid on the same day: 10 coins and one bomb.
constexpr RewardRow kDay6[] = {{-1, 10}, {0, 1}};
constexpr RewardRow kDay7[] = {{1, 1}};
constexpr RewardRow kDay8[] = {{-1, 20}};
constexpr RewardRow kDay9[] = {{3, 1}};
constexpr RewardRow kDay10[] = {{2, 1}};
constexpr RewardRow kDay11[] = {{-1, 30}};
constexpr RewardRow kDay12[] = {{0, 1}};
// The last day of the cycle pays three rows: 20 coins, a rainbow and a lightning.
constexpr RewardRow kDay13[] = {{-1, 20}, {1, 1}, {2, 1}};

// Lucky spin, one row per segment 0..7.
constexpr RewardRow kRulletSegments[] = {{-1, 15}, {0, 1}, {-1, 10}, {2, 1}, {-1, 5}, {3, 1}, {-1, 3}, {1, 1}};

}  // namespace

// The position is the day, counted from 0. A missing entry would still compile and leave an empty
// table for the last day, while one too many does not compile, so change DAILYBONUS_COUNT together
// with the list.
constinit const std::array<RewardTable, GlobalDefine::DAILYBONUS_COUNT> GlobalDefine::presentListDailyBonus{
    RewardTable(kDay0),  RewardTable(kDay1),  RewardTable(kDay2),  RewardTable(kDay3),  RewardTable(kDay4),
    RewardTable(kDay5),  RewardTable(kDay6),  RewardTable(kDay7),  RewardTable(kDay8),  RewardTable(kDay9),
    RewardTable(kDay10), RewardTable(kDay11), RewardTable(kDay12), RewardTable(kDay13)};

// Unlike a daily table, its rows are alternatives, one for each segment. The span takes its length
// from the array, and nothing here ties that to RULLETBONUS_COUNT, so keep the two equal.
constinit const RewardTable GlobalDefine::presentListRulletBonus{kRulletSegments};

// The colour order red, yellow, green, sky, blue, pink is shared with the duet and level-button
// tables; change all three alike.
constinit const std::array<std::string_view, 6> GlobalDefine::atlasBubble_Default{
    "Bubble_Default_red", "Bubble_Default_yellow", "Bubble_Default_green",
    "Bubble_Default_sky", "Bubble_Default_blue",   "Bubble_Default_pink"};

constinit const std::array<std::string_view, 6> GlobalDefine::atlasBubble_Duet{
    "Bubble_Duet_red", "Bubble_Duet_yellow", "Bubble_Duet_green",
    "Bubble_Duet_sky", "Bubble_Duet_blue",   "Bubble_Duet_pink"};

// Kinds 2 and 3 use the Empty sprite to keep cloud at index 4.
constinit const std::array<std::string_view, 5> GlobalDefine::atlasBubble_Special_0{
    "Bubble_Special_0_00_stone", "Bubble_Special_0_01_iron", "Empty", "Empty", "Bubble_Special_0_04_cloud"};

// Counters 5..13 have no sprite of their own; the combined kinds 15..22 are numbered; the curtain (23) wears
// the iron sprite.
constinit const std::array<std::string_view, 30> GlobalDefine::atlasBubble_Special_1{
    "Bubble_Special_1_00_chain",
    "Bubble_Special_1_01_chainLock",
    "Bubble_Special_1_02_glue",
    "Bubble_Special_1_03_web",
    "Bubble_Special_1_04_ice",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Empty",
    "Bubble_Special_1_14_light",
    "Bubble_Special_1_15",
    "Bubble_Special_1_16",
    "Bubble_Special_1_17",
    "Bubble_Special_1_18",
    "Bubble_Special_1_19",
    "Bubble_Special_1_20",
    "Bubble_Special_1_21",
    "Bubble_Special_1_22",
    "Bubble_Special_0_01_iron",
    "Bubble_Special_1_24_mask_0",
    "Bubble_Special_1_25_morph",
    "Bubble_Special_1_26_morphbomb",
    "Bubble_Special_1_27_gluebomb",
    "Bubble_Special_1_28_colorbomb",
    "Bubble_Special_1_29_ufo"};

// Repeats the iron and mask_0 names from the tables above, so renaming either sprite means
// changing it here too.
constinit const std::array<std::string_view, 5> GlobalDefine::atlasBubble_Special_2{
    "Bubble_Special_0_01_iron", "Empty", "Bubble_Special_1_24_mask_0", "Bubble_Special_1_24_mask_1",
    "Bubble_Special_1_24_mask_2"};

// Same booster order as reward kinds 0 to 3 and specialBubblePrice.
constinit const std::array<std::string_view, 4> GlobalDefine::atlasUI_Item{
    "Bubble_Item_0_bomb", "Bubble_Item_1_rainbow", "Bubble_Item_2_lightning", "Bubble_Item_3_laser"};

constinit const std::array<std::string_view, 6> GlobalDefine::atlasUI_LevelButton{
    "UI_LevelButton_red", "UI_LevelButton_yellow", "UI_LevelButton_green",
    "UI_LevelButton_sky", "UI_LevelButton_blue",   "UI_LevelButton_pink"};

constinit const std::array<std::string_view, 3> GlobalDefine::atlasUI_LevelOutLine{
    "UI_popupTitle_01", "UI_popupTitle_02", "UI_popupTitle_03"};

// Title and contents are paired by index: base kind 0 shows rows 113 and 102.
constinit const std::array<int, 5> GlobalDefine::specialBubbleText_0_Title{113, 114, 115, 116, 117};
constinit const std::array<int, 5> GlobalDefine::specialBubbleText_0_Contents{102, 103, 104, 105, 106};

// The counters share one text; the combined kinds reuse the texts of glue (15..18), web (19, 20) and ice (21, 22).
constinit const std::array<int, 30> GlobalDefine::specialBubbleText_1_Title{
    118, 119, 120, 121, 122,                 // 0..4
    123, 123, 123, 123, 123, 123, 123, 123, 123,  // 5..13
    147,                                     // 14
    120, 120, 120, 120,                      // 15..18
    121, 121,                                // 19, 20
    122, 122,                                // 21, 22
    169, 163, 164, 165, 168, 166, 167};      // 23..29

// Must stay parallel to the titles. The distance between the two is not constant: the contents id
// is 11 below the title for kind 0, one above it for 14 and 7 below it for 23, so neither can be
// computed from the other.
constinit const std::array<int, 30> GlobalDefine::specialBubbleText_1_Contents{
    107, 108, 109, 110, 111,                 // 0..4
    112, 112, 112, 112, 112, 112, 112, 112, 112,  // 5..13
    148,                                     // 14
    109, 109, 109, 109,                      // 15..18
    110, 110,                                // 19, 20
    111, 111,                                // 21, 22
    162, 156, 157, 158, 161, 159, 160};      // 23..29
