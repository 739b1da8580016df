#pragma once
// A game scene holding only the player data store, on the fresh engine of EngineTest. The store's
// start-up runs in the first frame; tests that want to steer it set the hooks before calling Step.
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/UserData.h"
#include "tests/support/TestEngine.h"

class UserDataTest : public EngineTest {
protected:
    UserDataTest() { userData = engine::GameObject::Create("UserData")->AddComponent<UserData>(); }

    // The raw preference store, to check how a value was written.
    static engine::PrefStore& Raw() { return engine::PlayerPrefs::Store(); }

    UserData* userData = nullptr;
};
