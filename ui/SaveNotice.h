#pragma once
// The main screen's plain notice that the player's progress is not being saved (the save is read-only,
// the disk takes no writes, there is no usable save file): shown while the preference store says so, and
// gone as soon as it saves again. A save that another program holds only for a while is not announced:
// its writes wait and land.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SaveNotice final : public engine::Component {
public:
    engine::Ref<engine::GameObject> notice;  // the plate with its text, off while the store saves

    void Start() override { Update(); }
    void Update() override;
};
