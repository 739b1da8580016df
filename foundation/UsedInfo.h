#pragma once
// Reservations: a level, a jigsaw picture or a jigsaw theme that was used recently and stays out of the
// random picks until its end time. Plain value records, copied into the player data store's lists.
#include <string>
#include <utility>

struct UsedInfo_Level {
    int level = 0;
    std::string startTime;  // "yyyy-MM-dd HH:mm:ss"
    std::string endTime;    // "yyyy-MM-dd 00:00:00"

    UsedInfo_Level() = default;
    UsedInfo_Level(int level, std::string start, std::string end)
        : level(level), startTime(std::move(start)), endTime(std::move(end)) {}
};

struct UsedInfo_Jigsaw {
    int index = 0;  // the picture's gallery number
    std::string theme;
    std::string startTime;
    std::string endTime;

    UsedInfo_Jigsaw() = default;
    UsedInfo_Jigsaw(int index, std::string start, std::string end, std::string theme)
        : index(index), theme(std::move(theme)), startTime(std::move(start)), endTime(std::move(end)) {}
};

struct UsedInfo_Theme {
    int index = 0;  // the theme's place among the jigsaw themes
    std::string theme;
    std::string startTime;
    std::string endTime;

    UsedInfo_Theme() = default;
    UsedInfo_Theme(int index, std::string start, std::string end, std::string theme)
        : index(index), theme(std::move(theme)), startTime(std::move(start)), endTime(std::move(end)) {}
};
