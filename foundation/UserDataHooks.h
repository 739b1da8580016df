#pragma once
// The call the player data store makes into the content client, which is not in the game yet: the
// start-up waits until the client has read its catalogue. Until the client is in the game it reports
// ready at once.
#include <utility>

#include "foundation/Seam.h"

struct UserDataHooks {
    // ServerClient.isInitialized: the picture catalogue has been read (online or offline).
    Seam<bool()> serverClientIsInitialized{"UserData.hooks.serverClientIsInitialized", [] { return true; }};
};

// Calls a callback that may be empty (a seam is called as it is: an unfilled one reports itself).
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
