#pragma once
// The jigsaw event: a theme, three of its pictures, and 16, 25 and 64 levels behind their pieces.
#include <array>
#include <string>
#include <vector>

#include "meta/EventItem.h"

class EventItem_Jigsaw final : public EventItem {
public:
    EventItem_Jigsaw() : EventItem(EventItemType::JIGSAW_PUZZLE) {}

    void CreateEvent(int days);
    bool LoadEvent(const std::vector<std::string>& list);
    bool StartEvent(const std::vector<std::string>& list, const std::array<std::vector<int>, 3>& levelLists,
                    const std::array<std::vector<int>, 3>& clearLists);
    // The event's progress and the page shown; with a picture slot also that picture's piece flags.
    void SaveEvent();
    void SaveEvent(int jigsawIndex);
};
