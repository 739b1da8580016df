#pragma once
// The trophy shelf: one trophy per stored calendar month, newest first, each filled by the share of the
// month's days cleared. Built once per run, after the events have loaded; a month begun later in the run
// gets its trophy at the next start.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/SingletonMono.h"

namespace engine {
class GameObject;
}

class TrophySetter;

class TrophyManager final : public SingletonMono<TrophyManager> {
public:
    std::vector<engine::Ref<TrophySetter>> trophyList;
    engine::Ref<engine::GameObject> trophyParent;  // the shelf
    bool isInitialized = false;

    void Initialize();
    void CreateTrophy();
    // The trophy of that month shows its new share; nothing when the month has no trophy yet.
    void SetClearPercent(const std::string& monthName, float percent);
};
