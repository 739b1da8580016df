#pragma once
// A developer overlay that measures how long a shot's pops take: from the landing to the end of the pop
// routine, with the rings popped in that shot, the average per ring and the rate it amounts to. The ring
// count is kept even while the overlay is off, because the pop routine picks its waits by it. The game
// manager's developer switch turns it on; it shows the manager's hits since the last turn end.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PopTimeLog final : public engine::Component {
public:
    static constexpr int second = 1000;
    static constexpr float divide = 0.0001f;  // ticks of 100 ns to milliseconds
    static constexpr std::string_view textFormat =
        "Total Pop Count : {0}\nOne Time Pop Count : {1}\nTotal Pop Time : {2:0.0000} ms\nAverage Pop Time : "
        "{3:0.0000} ms\nFPS : {4:0.0}";

    engine::GameObject* popTimeUI = nullptr;  // the overlay, shown only with the developer switch
    engine::Text* popTimeText = nullptr;
    double popTime = 0;          // milliseconds
    double popTime_Average = 0;  // milliseconds a ring
    std::array<int64_t, 2> popTime_Total{};  // start and end, in ticks of 100 ns
    int oneTimePopCount = 0;  // rings popped in the present shot

    // Shows the overlay only with the developer switch on; run when the overlay is created.
    void Initialize();
    // Stores the present time in ticks into `resultTick` (only while the overlay is on).
    void SetPopTime(int64_t& resultTick);
    void OneTimePopCountReset();
    void OneTimePopCountAdd();
    // Ends the measure of the present shot and writes the overlay text.
    void LogPopTime();

private:
    bool Measuring() const;
};
