#pragma once
// One of the four daily goals: its place, its kind, how far it has come and its target.
class Event_Goal {
public:
    int index = 0;  // 0..3
    int type = 0;   // a GoalEventType
    int clearCount = 0;
    int goalCount = 0;
    bool cleared = false;

    Event_Goal() = default;
    Event_Goal(int index, int type, int clearCount, int goalCount);

    // One more towards the target; a met goal does not move.
    void CountUp();
    bool IsCleared() const { return clearCount >= goalCount; }
};
