#pragma once
// The secret level: opened by the first three daily goals, won once a day.
//
// Stored form "EventInfo_Secret", 5 texts: start, end, level, cleared flag, pixel-art flag.
#include <optional>
#include <string>
#include <vector>

class EventInfo_Secret {
public:
    static constexpr std::size_t kStoredLength = 5;

    bool cleared = false;
    int level = 0;
    bool isPixelLevel = false;
    std::string startTime, endTime;

    EventInfo_Secret() = default;
    EventInfo_Secret(bool cleared, int level, bool isPixelLevel, std::string startTime, std::string endTime);

    void SetClear();

    static std::optional<EventInfo_Secret> FromStored(const std::vector<std::string>& list);
    std::vector<std::string> ToStored() const;
};
