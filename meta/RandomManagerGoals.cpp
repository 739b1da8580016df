// The two drawn kinds of the daily goals: a kind is left out when the coming levels or the running event
// could not serve it today.
#include <algorithm>

#include "foundation/EventDefine.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "meta/EventManager.h"
#include "meta/EventTypes.h"
#include "meta/RandomManager.h"

namespace {

int TargetOf(GoalEventType type) { return EventDefine::Goals_GoalCount[static_cast<std::size_t>(type)]; }

bool IsRewardLevel(const LevelSummary& summary) { return summary.rewardCoin != 0 || summary.rewardItem != "x0000"; }

// The running event has fewer than a goal's worth of levels left to win.
bool EventNearlyDone(const EventManager& events) {
    // Both events compare what is cleared with the total minus this target. With a total of 30 and
    // a target of 7, 23 cleared levels leave exactly 7 and the goal can still be met; 24 count as
    // nearly done.
    const int need = TargetOf(GoalEventType::CLEAR_EVENT_7);
    if (!events.onSpecialEvent) return true;
    if (events.currentEvent == SpecialEventType::ADVENTURE)
        return events.eventInfo_Adventure.clearedLevel > EventDefine::Adventure_LevelCount_Total - need;
    if (events.currentEvent == SpecialEventType::JIGSAW_PUZZLE)
        return events.eventInfo_Jigsaw.TotalClearCount() > EventDefine::Jigsaw_LevelCount_Total - need;
    return true;
}

}  // namespace

std::vector<int> RandomManager::GetRandomGoalsList(int count, int pick, int checkCount) {
    RefreshSeed();
    const int cleared = UserData::LoadCount("CLEAR_LEVEL");
    // The window starts after the cleared levels: 40 cleared and a checkCount of 10 give levels 41
    // to 50, cut off at the last existing level. The saturating sums keep large counts from
    // overflowing.
    const int first = SaturatingAdd(cleared, 1);
    const int last = std::min(SaturatingAdd(cleared, checkCount), levelCount());
    int listed = 0, rewards = 0, hard = 0;
    for (const LevelSummary& summary : GameManager::Instance()->levelSummaries) {
        if (summary.level < first || summary.level > last) continue;
        ++listed;
        if (IsRewardLevel(summary)) ++rewards;
        if (summary.difficulty != 0) ++hard;
    }
    std::vector<int> kinds;
    for (int kind = 0; kind < count; ++kind) {
        const auto type = static_cast<GoalEventType>(kind);
        if (type == GoalEventType::CLEAR_EVENT_7 && EventNearlyDone(*EventManager::Instance())) continue;
        // The test for listed drops the kind when no level lies ahead, even if its target were 0.
        if (type == GoalEventType::GET_REWARD_2 && (listed == 0 || rewards < TargetOf(type))) continue;
        if (type == GoalEventType::CLEAR_HARD_1 && (listed == 0 || hard < TargetOf(type))) continue;
        kinds.push_back(kind);
    }
    // Fewer than pick kinds come back when too few passed the tests.
    return ShuffledFirst(std::move(kinds), pick);
}
