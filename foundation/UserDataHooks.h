#pragma once
// The call the player data store makes into the content client, which is not in the game yet: the
// start-up waits until the client has read its catalogue. Until the client is in the game it reports
// ready at once.
#include <functional>
#include <utility>

struct UserDataHooks {
    // ServerClient.isInitialized: the picture catalogue has been read (online or offline).
    std::function<bool()> serverClientIsInitialized = [] { return true; };
};

// Calls a hook that a test may have emptied.
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
