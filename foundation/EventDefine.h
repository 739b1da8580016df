#pragma once
// Event constants: counts, goal targets, jigsaw piece tables, storage keys, date and text formats and
// resource paths. Read-only; never instantiated.
#include <array>
#include <string_view>

struct EventDefine final {
    EventDefine() = delete;

    // Counts.
    static constexpr int Goals_ItemCount = 4;         // daily goals shown at once
    static constexpr int Goals_ItemCount_Random = 2;  // goals drawn at random
    static constexpr int Goals_RandomTypes = 5;       // goal kinds 0..4 may be drawn
    static constexpr int Goals_ConstType_0 = 5;       // the two goal kinds present every day
    static constexpr int Goals_ConstType_1 = 6;
    static constexpr std::array<int, 7> Goals_GoalCount{1, 7, 2, 1, 1, 12, 1};  // target of each goal kind 0..6
    static constexpr int Daily_LevelCount_Pixel = 3;
    static constexpr int Jigsaw_Day = 7;  // days a jigsaw event runs
    static constexpr int Jigsaw_ImageCount = 3;
    static constexpr int Jigsaw_LevelCount_Total = 105;  // all squares of the three pictures
    static constexpr int Jigsaw_LevelCount_Pixel = 10;   // pixel-art levels among them
    static constexpr std::array<int, 3> Jigsaw_PieceLength{4, 5, 8};        // squares per side of pictures 0..2
    static constexpr std::array<int, 3> Jigsaw_PieceCount_Total{16, 25, 64};
    static constexpr std::array<int, 3> Jigsaw_PieceCount_Pixel{2, 2, 6};
    static constexpr std::array<int, 3> First_Jigsaw_Images{2, 3, 4};  // pictures of the first jigsaw event
    static constexpr int Adventure_Day = 3;  // days an adventure runs
    static constexpr int Adventure_LevelCount_Total = 50;
    static constexpr int Adventure_LevelCount_Pixel = 5;

    // Storage keys of the event records.
    static constexpr std::string_view key_eventInfo_Count_General = "EventInfo_Count_General";
    static constexpr std::string_view key_eventInfo_Count_Special = "EventInfo_Count_Special";
    static constexpr std::string_view key_eventInfo_Type = "EventInfo_Type";
    static constexpr std::string_view key_eventInfo_Goals = "EventInfo_Goals";
    static constexpr std::string_view key_eventInfo_Secret = "EventInfo_Secret";
    static constexpr std::string_view key_eventInfo_Daily = "EventInfo_Daily";
    static constexpr std::string_view key_eventInfo_Daily_Summary = "EventInfo_Daily_Summary";
    static constexpr std::string_view key_eventInfo_Daily_Level = "EventInfo_Daily_{0:0000}{1:00}_Level";  // year, month
    static constexpr std::string_view key_eventInfo_Daily_Clear = "EventInfo_Daily_{0:0000}{1:00}_Clear";  // year, month
    static constexpr std::string_view key_eventInfo_Jigsaw = "EventInfo_Jigsaw";
    static constexpr std::string_view key_eventInfo_Jigsaw_Level = "EventInfo_Jigsaw_{0}_Level";
    static constexpr std::string_view key_eventInfo_Jigsaw_Clear = "EventInfo_Jigsaw_{0}_Clear";
    static constexpr std::string_view key_eventInfo_Adventure = "EventInfo_Adventure";
    static constexpr std::string_view key_eventInfo_Adventure_Level = "EventInfo_Adventure_Level";

    // Formats, texts and paths.
    static constexpr std::string_view formatStartTime = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view formatEndTime = "yyyy-MM-dd 00:00:00";
    static constexpr std::string_view formatDailySummary = "{0:0000}{1:00}";  // year and month
    static constexpr std::string_view formatRemainTime = "{0}{1} {2}{3}";
    static constexpr std::string_view formatAppend = "{0}{1}";
    static constexpr std::string_view formatDailyButton = "MMMM d";
    static constexpr std::string_view formatCalendarClearDay = "{0}-{1}-{2}";
    static constexpr std::string_view formatJigsawClearCount = "{0}/{1}";
    static constexpr std::string_view strEmpty = "empty";  // the stored form of an empty list
    static constexpr std::string_view strZero = "0";
    static constexpr std::string_view strOne = "1";
    static constexpr std::string_view path_Trophy_Prefab = "Prefabs/Trophy/Trophy";
    static constexpr std::string_view path_Trophy_Image = "Prefabs/Trophy/Images/{0}";
    static constexpr std::string_view path_Adventure_Prefab = "Prefabs/Adventure/Adventure";
};
