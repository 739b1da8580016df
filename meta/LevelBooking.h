#pragma once
// What a level was started for, taken when it starts: its game type, the calendar day and whether that day
// was the daily challenge, and which events were running (each known by its start time). The level's clear
// is booked into these, even when midnight or an expiry has replaced the events since; what is no longer
// there is dropped rather than booked into its successor.
#include <string>

#include "game/GameType.h"
#include "meta/EventTypes.h"

struct LevelBooking {
    bool taken = false;
    GameType type = GameType::Normal;
    int year = 0, month = 0, day = 0;  // the selected calendar day
    bool dailyChallenge = false;       // that day was the daily challenge
    std::string goalsStart;            // the day's goals
    std::string dailyStart;            // the daily challenge
    std::string secretStart;           // the secret level
    SpecialEventType special = SpecialEventType::NONE;
    std::string specialStart;          // the jigsaw or adventure event
    int jigsawPage = -1, jigsawPiece = -1;  // the piece a jigsaw level uncovers
    int adventureStep = 0;                  // the step an adventure level wins
};
