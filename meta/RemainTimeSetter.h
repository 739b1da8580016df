#pragma once
// A countdown label: the time left to the day's events or to the special event, in its two largest units
// ("1d 2h", "2h 3m", "0m 59s"), written once a second of real time once the player data has loaded.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "meta/EventTypes.h"
#include "meta/RemainTime.h"

namespace engine {
class Text;
}

class RemainTimeSetter final : public engine::Component {
public:
    EventTimeType eventTimeType = EventTimeType::DAILY;
    engine::Ref<engine::Text> printText;
    engine::WaitRealSeconds waitDelay{0.5};
    engine::WaitRealSeconds oneSecond{1};

    void OnEnable() override { Initialize(); }
    void Initialize();
    // The label's text for a time left.
    static std::string TextOf(const RemainTime& remain);

private:
    engine::Routine Co_Refresh();
};
