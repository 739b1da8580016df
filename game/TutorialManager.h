#pragma once
// The gate every level start goes through. Until the player has cleared the first `tutorialCount` levels,
// whatever is tapped plays the next uncleared level, so the levels that teach the game come in order; a
// calendar or daily-challenge day already won still replays its own level. The gate also asks for a rating
// at fixed play counts, and writes a substituted level back into the calendar day and the daily challenge
// when that day is won, so the calendar shows the level that was really played.
#include "foundation/SingletonMono.h"

class TutorialManager final : public SingletonMono<TutorialManager> {
public:
    int tutorialCount = 190;  // cleared levels after which levels are no longer substituted

    void CheckTutorialAndPlayGame(int level);
    // Stops at the rating popup at the fixed play counts, else starts the level.
    void PlayGame(int level);
    void RealPlay(int level);
    // The first `tutorialCount` levels are cleared: levels are played as asked.
    bool TutorialCleared() const;
    // The level the gate substitutes: the next uncleared one, at most the last level.
    int GetNextTutorialLevel() const;

    void OverrideCalendarLevel(int level);
    void OverrideDailyLevel(int level);
};
