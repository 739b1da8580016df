#pragma once
// Game-wide constants and tables: scenes, grid and screen numbers, window names, prices, the daily-bonus and
// lucky-spin rewards, sprite names, bubble-tutorial text ids and log colours. Read-only; never instantiated.
#include <array>
#include <span>
#include <string_view>

// One reward: kind -1 is coins, 0 to 3 a booster (bomb, rainbow, lightning, laser); payers ignore any
// other kind.
struct RewardRow {
    static constexpr int Coin = -1;
    int kind;
    int count;
};
// A reward table: the rows paid together, in order. The tables live in the Define classes for the whole run.
using RewardTable = std::span<const RewardRow>;

struct GlobalDefine final {
    GlobalDefine() = delete;

    // Scenes, grid and screen.
    static constexpr std::string_view SCENE_EDITOR = "00.LevelEditor";
    static constexpr std::string_view SCENE_TITLE = "01.TitleScene";
    static constexpr std::string_view SCENE_GAME = "02.GameScene";
    static constexpr int gridDefaultX = 64;  // columns and rows of the cell store
    static constexpr int gridDefaultY = 64;
    static constexpr int editorGridDefaultX = 11;
    static constexpr int editorGridDefaultY = 64;
    static constexpr int gridSizeMin = 2;  // allowed editor grid sizes
    static constexpr int gridSizeMax = 256;
    static constexpr int addEmptyGridY = 8;
    static constexpr int syncLoadMax = 10000;  // cells above which the grid is built in paced steps
    static constexpr float expectedWidth = 720.0f;
    static constexpr float expectedHeight = 1280.0f;
    static constexpr float expectedRatio = 1.7778f;
    static constexpr float expectedRatioCameraSize = 10.4f;
    static constexpr float lineHeight = 0.866f;  // row spacing of the hex grid, in cell widths
    static constexpr float lineHeightInverse = 1.1547343f;
    static constexpr float dotDistance = 0.6f;  // spacing of the guide-line dots

    // Formats, tags, layers and paths.
    static constexpr std::string_view formatLevelName = "LevelData_{0}";
    static constexpr std::string_view emptyCellFormat = "X-1-10x";
    static constexpr std::string_view itemDefaultFormat = "x0000";  // reward item of a level without booster reward
    static constexpr std::string_view dateFormat = "yyyyMMdd";
    static constexpr std::string_view tagCell = "Cell";
    static constexpr std::string_view tagWall = "Wall";
    static constexpr std::string_view layerCellOn = "CellOn";
    static constexpr std::string_view layerCellOff = "CellOff";
    static constexpr std::string_view layerLineReflectWall = "LineReflectWall";
    static constexpr std::string_view colorCode_Lime = "lime";
    static constexpr std::string_view colorCode_Purple = "#8b54bf";
    static constexpr std::string_view resBackgroundFolder = "Prefabs/Background";
    static constexpr std::string_view resBackground = "Prefabs/Background/Background_Game_{0:000}";
    static constexpr std::string_view resTutorialBubble = "Prefabs/Tutorial/Images/Bubble_{0}_{1:00}";

    // Log colours of the six bubble colours, in colour order.
    static constexpr std::string_view colorLog_red = "<color=#EC1515>Red</color>";
    static constexpr std::string_view colorLog_yellow = "<color=#FFFF00>Yellow</color>";
    static constexpr std::string_view colorLog_green = "<color=#11E201>Green</color>";
    static constexpr std::string_view colorLog_sky = "<color=#0BECEE>Sky</color>";
    static constexpr std::string_view colorLog_blue = "<color=#3341FF>Blue</color>";
    static constexpr std::string_view colorLog_pink = "<color=#EC46EB>Pink</color>";

    // Score labels and animator triggers.
    static constexpr std::string_view string_100 = "100";
    static constexpr std::string_view string_500 = "500";
    static constexpr std::string_view string_1000 = "1000";
    static constexpr std::string_view string_combo = "COMBO!";
    static constexpr std::string_view trigger_Idle = "Idle";
    static constexpr std::string_view trigger_Rotate = "Rotate";
    static constexpr std::string_view trigger_Cancel = "Cancel";
    static constexpr std::string_view trigger_StarCount = "StarCount";

    // Prices and counts.
    static constexpr int moreBubblePrice = 15;  // coins for ten more shots
    static constexpr std::array<int, 4> specialBubblePrice{35, 30, 35, 40};  // one bomb, rainbow, lightning, laser
    static constexpr std::array<int, 4> extraBubblePrice{8, 21, 32, 41};     // 1st to 4th out-of-shots continue
    static constexpr std::array<std::string_view, 4> extraBubbleLog{"buy_once", "buy_twice", "buy_third",
                                                                    "buy_fourth"};
    static constexpr int DAILYBONUS_COUNT = 14;  // days of the daily-bonus cycle
    static constexpr int RULLETBONUS_COUNT = 8;  // segments of the lucky spin
    static constexpr int freeCountLimit = 5;     // free-coin videos a day
    static constexpr int rewardFreeCoin = 10;    // coins per free-coin video
    static constexpr int rewardFreeBubble = 1;   // boosters on the last free-coin video of the day

    // Window names: what UIManager.currentWindow holds.
    static constexpr std::string_view window_main = "main";
    static constexpr std::string_view window_in_game = "in_game";
    static constexpr std::string_view window_mission = "mission";
    static constexpr std::string_view window_game_ready = "game_ready";
    static constexpr std::string_view window_clear = "clear";
    static constexpr std::string_view window_next = "next";
    static constexpr std::string_view window_retry = "retry";
    static constexpr std::string_view window_close = "close";
    static constexpr std::string_view window_pause = "pause";
    static constexpr std::string_view window_setting = "setting";
    static constexpr std::string_view window_daily_bonus = "daily_bonus";
    static constexpr std::string_view window_daily_bonus_reward = "daily_bonus_reward";
    static constexpr std::string_view window_daily_bonus_reward2 = "daily_bonus_reward2";
    static constexpr std::string_view window_spinner = "spinner";
    static constexpr std::string_view window_spinner_reward = "spinner_reward";
    static constexpr std::string_view window_spinner_reward2 = "spinner_reward2";
    static constexpr std::string_view window_language = "language";
    static constexpr std::string_view window_help = "help";
    static constexpr std::string_view window_help_item = "help_item";
    static constexpr std::string_view window_help_bubble = "help_bubble";
    static constexpr std::string_view window_opinion = "opinion";
    static constexpr std::string_view window_rate = "rate";
    static constexpr std::string_view window_rate_thanks = "rate_thanks";
    static constexpr std::string_view window_tutorial = "tutorial";
    static constexpr std::string_view window_tutorialSplash = "tutorialSplash";
    static constexpr std::string_view window_quit = "quit";
    static constexpr std::string_view window_fail = "fail";
    static constexpr std::string_view window_reward = "reward";
    static constexpr std::string_view window_complete_reward = "complete_reward";
    static constexpr std::string_view window_complete_trophy = "complete_trophy";
    static constexpr std::string_view window_out_of_shot = "out_of_shot";
    static constexpr std::string_view window_more_bubble = "more_bubble";
    static constexpr std::string_view window_more_special_bubble = "more_special_bubble";
    static constexpr std::string_view window_free_coin_alert = "free_coin_alert";
    static constexpr std::string_view window_free_coin_reward = "free_coin_reward";
    static constexpr std::string_view window_calendar = "calendar";
    static constexpr std::string_view window_collection = "collection";
    static constexpr std::string_view window_collection_gallery = "collection_gallery";
    static constexpr std::string_view window_jigsaw = "jigsaw";
    static constexpr std::string_view window_adventure = "adventure";
    static constexpr std::string_view window_tutorial_jigsaw = "jigsaw_tutorial";
    static constexpr std::string_view window_tutorial_adventure = "adventure_tutorial";
    static constexpr std::string_view window_tutorial_calendar = "calendar_tutorial";
    static constexpr std::string_view window_daily_puzzle = "daily_puzzle";
    static constexpr std::string_view window_coinBox = "coinBox";

    // Rewards: one table per day of the daily-bonus cycle, and the eight lucky-spin segments.
    static const std::array<RewardTable, DAILYBONUS_COUNT> presentListDailyBonus;
    static const RewardTable presentListRulletBonus;

    // Sprite names in the sprite atlases ("Empty" is a real sprite: the kinds without a picture of their own).
    static const std::array<std::string_view, 6> atlasBubble_Default;   // by colour red .. pink
    static const std::array<std::string_view, 6> atlasBubble_Duet;      // by colour
    static const std::array<std::string_view, 5> atlasBubble_Special_0; // by base kind 0..4
    static const std::array<std::string_view, 30> atlasBubble_Special_1;  // by overlay kind 0..29
    static const std::array<std::string_view, 5> atlasBubble_Special_2;
    static const std::array<std::string_view, 4> atlasUI_Item;          // by booster
    static const std::array<std::string_view, 6> atlasUI_LevelButton;   // by colour
    static const std::array<std::string_view, 3> atlasUI_LevelOutLine;
    static constexpr std::string_view atlasUI_LevelButtonGray = "Bubble_gray";
    static constexpr std::string_view atlasUI_StarSmallOff = "UI_Star_Small_Off";
    static constexpr std::string_view atlasUI_StarSmall = "UI_Star_Small";

    // Bubble-tutorial texts: string-table rows by base kind and by overlay kind.
    static const std::array<int, 5> specialBubbleText_0_Title;
    static const std::array<int, 5> specialBubbleText_0_Contents;
    static const std::array<int, 30> specialBubbleText_1_Title;
    static const std::array<int, 30> specialBubbleText_1_Contents;
};
