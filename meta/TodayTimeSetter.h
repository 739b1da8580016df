#pragma once
// A date label: today as "May 10" followed by a text of the string table, rewritten when the day changes
// or the language does.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class TodayTimeSetter final : public engine::Component {
public:
    static constexpr int kSuffixText = 242;

    engine::Ref<engine::Text> printText;
    int day = 0;  // the day of the month last written
    engine::WaitRealSeconds waitDelay{0.5};
    engine::WaitRealSeconds oneSecond{1};

    void OnEnable() override { Initialize(); }
    void Initialize();
    void RefreshLocalizedText();

private:
    engine::Routine Co_Refresh();
    void Write();
};
