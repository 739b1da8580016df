#pragma once
// Holds the board as a shot left it: every turn end the game manager begins is counted and stopped in the
// next frame, as the level reset stops one, long before its first wait is over (so before its drops, bombs
// and camera move). A test of what the shot itself does adds one to the scene.
#include "engine/core/Component.h"
#include "game/GameManager.h"

class TurnEndHold final : public engine::Component {
public:
    int begun = 0;  // turn ends begun (and stopped) so far

    void Update() override { Hold(); }

    // Counts and stops the turn end that has begun, if one has.
    void Hold() {
        GameManager* game = GameManager::Instance();
        if (!game->nextTurning) return;
        ++begun;
        game->StopCoroutine(game->ieNextTurn);
        game->nextTurning = false;
    }
};
