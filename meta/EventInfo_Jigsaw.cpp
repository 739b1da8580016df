/*
 * Holds the event's pictures as JigsawPlate records and converts them to and from stored lists.
 * FromStored reads the single texts first, then each picture's level and flag lists, and adds the
 * plates in picture order, the order in which ToStored writes their counts. The total is summed
 * from the plates at each call. CheckClear looks at the plates only when called, so it has to
 * follow a change to them.
 */
#include "meta/EventInfo_Jigsaw.h"

#include <algorithm>

#include "foundation/EventDefine.h"
#include "meta/EventStoredForm.h"

namespace {
// Images take texts 3 to 5 and counts 6 to 8, so picture i is found at the first index plus i.
constexpr std::size_t kTheme = 2, kFirstImage = 3, kFirstCount = 6, kTotal = 9, kPage = 10, kColor = 11;
}  // namespace

EventInfo_Jigsaw::EventInfo_Jigsaw(bool cleared, int currentPage, std::string theme, std::vector<int> imageList,
                                   std::string startTime, std::string endTime)
    : cleared(cleared), currentPage(currentPage), theme(std::move(theme)), imageList(std::move(imageList)),
      startTime(std::move(startTime)), endTime(std::move(endTime)) {}

void EventInfo_Jigsaw::CheckClear() {
    // all_of is true for an empty list, hence the test that there are plates at all.
    if (!jigsawPlate.empty() && std::all_of(jigsawPlate.begin(), jigsawPlate.end(), [](const JigsawPlate& p) { return p.cleared; }))
        cleared = true;
}

int EventInfo_Jigsaw::TotalClearCount() const {
    int total = 0;
    for (const JigsawPlate& plate : jigsawPlate) total += plate.clearCount;
    return total;
}

std::optional<EventInfo_Jigsaw> EventInfo_Jigsaw::FromStored(const std::vector<std::string>& list,
                                                             const std::array<std::vector<int>, 3>& levelLists,
                                                             const std::array<std::vector<int>, 3>& clearLists) {
    if (list.size() < kStoredLength || !EventStoredForm::IsTime(list, 0) || !EventStoredForm::IsTime(list, 1) || list[kTheme].empty())
        return std::nullopt;
    std::array<int, 3> images{}, counts{};
    int total = 0, page = 0, color = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (!EventStoredForm::ReadInt(list, kFirstImage + i, images[i]) || !EventStoredForm::ReadInt(list, kFirstCount + i, counts[i]))
            return std::nullopt;
    if (!EventStoredForm::ReadInt(list, kTotal, total) || !EventStoredForm::ReadInt(list, kPage, page) ||
        !EventStoredForm::ReadInt(list, kColor, color) || page < 0 || page > 2 || color < 0)
        return std::nullopt;
    // The event's own flag comes from the stored total, so 16 + 25 + 64 = 105 pieces mean won;
    // each plate's flag comes from its own count below.
    EventInfo_Jigsaw record(total > EventDefine::Jigsaw_LevelCount_Total - 1, page, list[kTheme], {images.begin(), images.end()}, list[0],
                            list[1]);
    record.themeColorIndex = color;
    for (std::size_t i = 0; i < 3; ++i) {
        const int pieces = EventDefine::Jigsaw_PieceCount_Total[i];
        const auto size = static_cast<std::size_t>(pieces);
        // A picture of 25 pieces needs 25 levels, 25 flags and a count from 0 to 25.
        if (levelLists[i].size() != size || clearLists[i].size() != size || counts[i] < 0 || counts[i] > pieces ||
            !EventStoredForm::AllWithin(clearLists[i], 0, 1))
            return std::nullopt;
        record.AddJigsawPlate(JigsawPlate(counts[i] >= pieces, counts[i], pieces, levelLists[i], clearLists[i]));
    }
    return record;
}

std::vector<std::string> EventInfo_Jigsaw::ToStored() const {
    std::vector<std::string> list{startTime, endTime, theme};
    // A picture or plate that is not there is written as 0, which keeps the later texts at their
    // fixed indexes.
    for (std::size_t i = 0; i < 3; ++i) list.push_back(std::to_string(i < imageList.size() ? imageList[i] : 0));
    for (std::size_t i = 0; i < 3; ++i) list.push_back(std::to_string(i < jigsawPlate.size() ? jigsawPlate[i].clearCount : 0));
    list.push_back(std::to_string(TotalClearCount()));
    list.push_back(std::to_string(currentPage));
    list.push_back(std::to_string(themeColorIndex));
    return list;
}
