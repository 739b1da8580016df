/*
 * Moves one daily goal towards its target, latching and logging it when met.
 */
#include "meta/Event_Goal.h"

#include "foundation/Debug.h"
#include "meta/EventTypes.h"

Event_Goal::Event_Goal(int index, int type, int clearCount, int goalCount)
    : index(index), type(type), clearCount(clearCount), goalCount(goalCount), cleared(clearCount >= goalCount) {}

void Event_Goal::CountUp() {
    // With a target of 2, the second call sets cleared and logs; a third returns here.
    if (cleared) return;
    if (clearCount < goalCount) ++clearCount;
    cleared = IsCleared();
    if (cleared) Debug::Log("Goal [{0}] Clear : {1}", index, NameOf(static_cast<GoalEventType>(type)));
}
