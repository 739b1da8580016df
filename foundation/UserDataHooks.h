#pragma once
// Calls through an optional hook.
#include <utility>

// Calls a hook that a test may have emptied.
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
