/*
 * Counts the day's events against a list of goals and works out from them whether the record is
 * won. Event_Goal holds each goal's own count; CheckCompleteCount recounts the met ones after
 * construction and after a CountUp that finds its goal, so completeCount is derived from the
 * goals. It can set cleared but does not take it back. FromStored reads the texts into three
 * parallel lists, which the constructor joins by position.
 */
#include "meta/EventInfo_Goals.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "meta/EventStoredForm.h"

namespace {
constexpr std::size_t kFirstGoal = 2;
constexpr std::size_t kPerGoal = 3;
// Four goals of three texts follow the two times, so the number of goals met sits at 2 + 4 * 3 =
// 14.
constexpr std::size_t kMetCount = 14;
constexpr int kSecretGoal = 3;
}  // namespace

EventInfo_Goals::EventInfo_Goals(bool cleared, const std::vector<int>& types, const std::vector<int>& clearCounts,
                                 const std::vector<int>& goalCounts, std::string startTime, std::string endTime)
    : cleared(cleared), startTime(std::move(startTime)), endTime(std::move(endTime)) {
    // The shortest list sets the number of goals, so no index runs past an end.
    const std::size_t count = std::min({types.size(), clearCounts.size(), goalCounts.size()});
    for (std::size_t i = 0; i < count; ++i)
        goals.emplace_back(static_cast<int>(i), types[i], clearCounts[i], goalCounts[i]);
    CheckCompleteCount();
}

void EventInfo_Goals::CountUp(GoalEventType type) {
    const auto goal = std::find_if(goals.begin(), goals.end(), [type](const Event_Goal& g) { return g.type == static_cast<int>(type); });
    if (goal == goals.end()) return;
    if (!goal->cleared) {
        Debug::Log("{0}", NameOf(type));
        goal->CountUp();
    }
    CheckCompleteCount();
}

void EventInfo_Goals::CheckCompleteCount() {
    completeCount = static_cast<int>(std::count_if(goals.begin(), goals.end(), [](const Event_Goal& g) { return g.IsCleared(); }));
    // An empty list would match a count of 0, so it is kept from marking the record won.
    if (!goals.empty() && completeCount == static_cast<int>(goals.size())) cleared = true;
}

bool EventInfo_Goals::CanPlaySecret() const {
    // Goal 3 is read below, so a record with fewer than four goals answers no.
    if (goals.size() <= static_cast<std::size_t>(kSecretGoal)) return false;
    for (int i = 0; i < kSecretGoal; ++i)
        if (!goals[static_cast<std::size_t>(i)].IsCleared()) return false;
    return !goals[static_cast<std::size_t>(kSecretGoal)].IsCleared();
}

// The pointer leads into goals, so it must not be kept across a change to that vector.
const Event_Goal* EventInfo_Goals::Find(GoalEventType type) const {
    for (const Event_Goal& goal : goals)
        if (goal.type == static_cast<int>(type)) return &goal;
    return nullptr;
}

std::optional<EventInfo_Goals> EventInfo_Goals::FromStored(const std::vector<std::string>& list) {
    if (list.size() < kStoredLength || !EventStoredForm::IsTime(list, 0) || !EventStoredForm::IsTime(list, 1)) return std::nullopt;
    std::vector<int> types, counts, targets;
    for (std::size_t goal = 0; goal < static_cast<std::size_t>(EventDefine::Goals_ItemCount); ++goal) {
        int type = 0, count = 0, target = 0;
        const std::size_t at = kFirstGoal + goal * kPerGoal;
        if (!EventStoredForm::ReadInt(list, at, type) || !EventStoredForm::ReadInt(list, at + 1, count) ||
            !EventStoredForm::ReadInt(list, at + 2, target) || !IsGoalEventType(type) || count < 0 || target < 1)
            return std::nullopt;
        types.push_back(type);
        counts.push_back(count);
        targets.push_back(target);
    }
    int met = 0;
    if (!EventStoredForm::ReadInt(list, kMetCount, met)) return std::nullopt;
    // A stored 4 gives a won record; completeCount itself is recounted by the constructor and not
    // taken from this text.
    return EventInfo_Goals(met > 3, types, counts, targets, list[0], list[1]);
}

std::vector<std::string> EventInfo_Goals::ToStored() const {
    std::vector<std::string> list{startTime, endTime};
    for (const Event_Goal& goal : goals) {
        list.push_back(std::to_string(goal.type));
        list.push_back(std::to_string(goal.clearCount));
        list.push_back(std::to_string(goal.goalCount));
    }
    list.push_back(std::to_string(completeCount));
    return list;
}
