#pragma once
// An empty component: its start and frame hooks do nothing.
#include "engine/core/Component.h"

class TestCompression final : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
