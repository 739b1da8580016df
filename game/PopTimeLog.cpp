#include "game/PopTimeLog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "game/GameManager.h"

bool PopTimeLog::Measuring() const { return GameManager::Instance()->showPopTimeUI; }

void PopTimeLog::Initialize() {
    if (popTimeUI) popTimeUI->SetActive(Measuring());
}

void PopTimeLog::SetPopTime(int64_t& resultTick) {
    if (!Measuring()) return;
    resultTick = static_cast<int64_t>(std::llround(engine::Time::realtimeSinceStartup() * 1e7));
}

void PopTimeLog::OneTimePopCountReset() { oneTimePopCount = 0; }

void PopTimeLog::OneTimePopCountAdd() { ++oneTimePopCount; }

void PopTimeLog::LogPopTime() {
    if (!Measuring()) return;
    SetPopTime(popTime_Total[1]);
    popTime = static_cast<double>(popTime_Total[1] - popTime_Total[0]) * static_cast<double>(divide);
    // A shot that popped no ring has no average; showing it as 0 keeps the overlay free of "inf".
    popTime_Average = oneTimePopCount > 0 ? popTime / oneTimePopCount : 0.0;
    const double framesPerSecond = popTime_Average > 0 ? second / popTime_Average : 0.0;
    if (popTimeText)
        popTimeText->text =
            Format(textFormat, GameManager::Instance()->popCount, oneTimePopCount, popTime, popTime_Average, framesPerSecond);
}
