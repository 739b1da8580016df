#pragma once
// The animation pass of an Engine: a service whose late hook steps every live, enabled animator and
// particle emitter in the order they were first enabled.
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class Engine;
class AnimTicked;

class AnimSystem final {
public:
    explicit AnimSystem(Engine& engine);
    ~AnimSystem();
    AnimSystem(const AnimSystem&) = delete;
    AnimSystem& operator=(const AnimSystem&) = delete;

    static AnimSystem& Of(Engine& engine);

    void Add(AnimTicked* ticked);
    void TickAll(float scaledDelta, float unscaledDelta);

private:
    Engine& owner;
    int hookId = 0;
    std::vector<Tracked<AnimTicked>> entries;
};

}  // namespace engine
