#pragma once
// The seven-day jigsaw event: three pictures of one theme, uncovered piece by piece; the second opens once
// the first is whole, the third once the second is.
//
// Stored form "EventInfo_Jigsaw", 12 texts: start, end, theme, the three picture numbers, the uncovered
// pieces of each picture, their sum (the event is won when it is above 104), the page shown, and the
// colour index of the jigsaw button's theme. Each picture's levels and piece flags are stored apart as
// "EventInfo_Jigsaw_{0}_Level" and "EventInfo_Jigsaw_{0}_Clear" (16, 25 and 64 numbers).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "meta/JigsawPlate.h"

class EventInfo_Jigsaw {
public:
    static constexpr std::size_t kStoredLength = 12;

    bool cleared = false;
    int currentPage = 0;  // 0..2
    std::string theme;
    std::vector<int> imageList;           // the three picture numbers
    std::vector<JigsawPlate> jigsawPlate;  // one per picture, in imageList order
    int themeColorIndex = 0;              // which jigsaw button theme the event wears
    std::string startTime, endTime;

    EventInfo_Jigsaw() = default;
    EventInfo_Jigsaw(bool cleared, int currentPage, std::string theme, std::vector<int> imageList, std::string startTime,
                     std::string endTime);

    void AddJigsawPlate(JigsawPlate plate) { jigsawPlate.push_back(std::move(plate)); }
    void CheckClear();
    // Uncovered pieces of all three pictures.
    int TotalClearCount() const;

    // The record from its list and each picture's level and flag lists; none when any of them is short or
    // does not read, or a picture's lists do not hold one number per piece.
    static std::optional<EventInfo_Jigsaw> FromStored(const std::vector<std::string>& list,
                                                      const std::array<std::vector<int>, 3>& levelLists,
                                                      const std::array<std::vector<int>, 3>& clearLists);
    std::vector<std::string> ToStored() const;
};
