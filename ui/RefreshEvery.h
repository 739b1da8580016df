#pragma once
// A popup's own clock: `refresh` at once and then after every `wait` of real time, so the popup's time left
// and buttons follow the countdowns while the game stands paused under it. It runs as long as the component
// that starts it is alive and shown.
#include <functional>

#include "engine/core/Routine.h"

inline engine::Routine RefreshEvery(engine::WaitRealSeconds wait, std::function<void()> refresh) {
    while (true) {
        refresh();
        co_await wait;
    }
}
