#pragma once
// A scripted player for whole-level runs. It plays as a player does: it waits until the shooter is ready,
// reads the board off the cells, holds the pointer on the board and sweeps it across a fan of aims, noting
// the landing cell the game outlines at each one, picks the landing that does the most (with a look at what
// the next bubble could do after it), drags back to that aim and releases. Everything goes through the
// scripted pointer and the game's own guide and landing prediction.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tests/e2e/AimingPlayerBoard.h"

class GameManager;

class AimingPlayer {
public:
    // What the game predicts at one aim of the sweep: the landing cell's number, -1 for none.
    struct Aim {
        float degrees = 0;
        int cell = -1;
    };
    struct Choice {
        float degrees = 0;
        int cell = -1;   // the store's cell number
        int index = -1;  // the board's index of it
        int worth = 0;   // the landing's own worth and the look ahead together
        AimingPlayerBoard::Landing landing;
    };

    // The fan swept before each shot: degrees from the shooter's right, counter-clockwise.
    static constexpr float kFanFrom = 7;
    static constexpr float kFanTo = 173;
    static constexpr float kFanStep = 1;
    // Frames a turn (flight, pops, drops, the camera and the next bubble) may take before the player gives up.
    static constexpr int kTurnFrameLimit = 1800;

    AimingPlayer(GameManager& game, std::function<void()> step);

    // The best shot of `current` among the landings of a sweep, looking at the best landing of `next` after
    // it among the same cells; its aim is the middle of the longest run of aims that reach its cell. No
    // choice (cell -1) when the sweep found no landing.
    static Choice Choose(const AimingPlayerBoard& board, const std::vector<Aim>& fan, int current, int next);

    // Steps until the shooter takes a shot, the level is cleared, or the turn has ended with no shot left.
    // False when none of these came within the turn's frames.
    bool WaitForTurn();
    // The shooter may fire now.
    bool Ready() const;
    // Reads the board, sweeps, chooses and fires. False (with `failure` saying why) when no shot left the
    // shooter.
    bool TakeShot();

    // After the turn of the last shot: where the shot came to rest and how the board differs from what the
    // player foresaw (the first cell that differs), or the empty text when all went as foreseen. The turn-end
    // specials are not foreseen, so this holds on boards without them.
    std::string Unforeseen() const;
    // The board as the last shot saw it, with its landing cell marked, and why the last shot failed.
    std::string LastShotText() const;
    std::string failure;
    int shotsFired = 0;
    // One line a shot fired: its colour, the next one, its cell and its worth, and the goal bubbles it saw.
    std::string history;

private:
    GameManager& game;
    std::function<void()> step;
    AimingPlayerBoard lastBoard{0, 0};
    AimingPlayerBoard foreseen{0, 0};
    Choice lastChoice;
    int lastColor = -1;

    // The screen point six units from the shooter along `degrees`.
    engine::Vector2 ScreenAt(float degrees) const;
    // Presses on the board and drags across the fan; the pointer is still held afterwards.
    std::vector<Aim> Sweep();
    int PredictedCell() const;
};
