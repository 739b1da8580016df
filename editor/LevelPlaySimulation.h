#pragma once
// A good player's play of a level, played out on a model of the board, so that the level set can be
// checked for what its numbers promise: the level can be cleared within its shots, and the star scores
// are within a good player's reach.
//
// The model keeps the rules that decide a clear: same-coloured groups of three or more pop (a two-colour
// bubble joins by either colour), peelable overlays (chains, webs, ice and their combinations) lose one
// layer instead of popping, whatever loses its link to the roof drops, stone and iron never pop, a shot
// beside a black hole is swallowed, a shot beside a mask is taken by the mask, a shot beside a cloud pops
// it, broken ice freezes its neighbours, webs grow after a shot that hits nothing, counters count down
// into iron, curtains open and close, morphs change colour. It leaves out what only helps the player
// (boosters, lights' row blasts, bombs' turn-end actions, the item gauges' free shots) and, the other way,
// the glue's first search; the shipped levels keep the slack that covers it. The player sees the board from below and lands a shot in any
// empty cell that a straight path through open space reaches; it takes the shot (current or swapped next
// colour) that removes the most goal bubbles, else the one that best builds a group.
#include <cstdint>

#include "game/LevelData.h"

struct SimulatedPlay {
    bool cleared = false;
    int shotsUsed = 0;    // shots fired until the clear (or until the limit)
    int score = 0;        // the score at the end, with the clear bonus of the shots left
    int goalsLeft = 0;
};

class LevelPlaySimulation final {
public:
    LevelPlaySimulation() = delete;

    // Plays `level` with the shooter's colours drawn from `seed`, for at most `shotLimit` shots (the
    // level's own shots when 0). The score counts the shots left of the level's BUBBLE_COUNT.
    static SimulatedPlay Play(const LevelData& level, uint64_t seed, int shotLimit = 0);
};
