#pragma once
// A game test with a shooter ready to shoot over a bare 64 x 64 cell store (no scene, no geometry): for
// the queue and the boosters, which need no aim.
#include "engine/core/GameObject.h"
#include "game/BubbleShooter.h"
#include "tests/game/BoardFixture.h"

class ShooterBoardTest : public BoardTest {
protected:
    ShooterBoardTest() {
        shooter = engine::GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
        shooter->poolManager = pool;
        shooter->shootAble = true;
    }

    BubbleShooter* shooter = nullptr;
};
