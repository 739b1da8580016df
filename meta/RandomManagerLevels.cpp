// Level draws: fresh normal levels, then fresh pixel-art levels, then used normal levels when fresh ones
// run short, shuffled together.
#include <algorithm>
#include <unordered_set>

#include "foundation/EventDefine.h"
#include "meta/RandomManager.h"

std::vector<int> RandomManager::GetRandomLevelList_NormalOnly(int count) { return ShuffledFirst(FreshLevels(false), count); }

std::vector<int> RandomManager::GetRandomLevelList_PixelOnly(int count) { return ShuffledFirst(FreshLevels(true), count); }

std::vector<int> RandomManager::GetRandomLevelList_Used_NormalOnly(const std::vector<int>& excludeList, int addCount) {
    const std::unordered_set<int> reserved = ReservedLevels();
    const std::unordered_set<int> excluded(excludeList.begin(), excludeList.end());
    std::vector<int> used;
    // Levels are numbered from 1 to levelCount() inclusive.
    for (int level = 1; level <= levelCount(); ++level)
        if (reserved.contains(level) && !IsPixelLevel(level) && !excluded.contains(level)) used.push_back(level);
    return ShuffledFirst(std::move(used), addCount);
}

std::vector<int> RandomManager::GetRandomLevelList(int count, int pixelCount) {
    RefreshSeed();
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A
    // pixelCount of 15 for a count of 10 becomes 10, leaving no normal levels to draw.
    pixelCount = std::clamp(pixelCount, 0, std::max(count, 0));
    std::vector<int> levels = GetRandomLevelList_NormalOnly(count - pixelCount);
    const std::vector<int> pixel = GetRandomLevelList_PixelOnly(pixelCount);
    levels.insert(levels.end(), pixel.begin(), pixel.end());
    // Missing pixel-art levels are replaced by used normal ones. For 20 levels with 5 pixel-art,
    // 15 normal and 3 pixel-art found leave 2 to add. The list stays short if the used ones run
    // out too.
    if (static_cast<int>(levels.size()) < count) {
        // The levels drawn so far are excluded, so none of them is added a second time.
        const std::vector<int> used = GetRandomLevelList_Used_NormalOnly(levels, count - static_cast<int>(levels.size()));
        levels.insert(levels.end(), used.begin(), used.end());
    }
    Shuffle(levels);
    return levels;
}

std::vector<int> RandomManager::GetRandomAdventureList() {
    // Reads the pixel-art count as the last refresh left it; CanCreateAdventureSet does such a
    // refresh.
    return GetRandomLevelList(EventDefine::Adventure_LevelCount_Total, std::min(playableLevelCount_Pixel, EventDefine::Adventure_LevelCount_Pixel));
}
