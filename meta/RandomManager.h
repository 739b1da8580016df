#pragma once
// The meta-game's content picker: the levels of the calendar months, the secret level, the jigsaw pictures
// and the adventure path, the jigsaw theme and pictures, and the two drawn kinds of the daily goals. Every
// draw is a uniform shuffle that leaves out what was used in the last 30 days (the player data store's
// reservations) and mixes normal and pixel-art levels in fixed shares; a draw that finds too few fresh
// levels is filled with used normal levels. Its operations live in files named by concern:
//   RandomManager.cpp        start, counts, seed, shuffle, the localised theme name
//   RandomManagerLevels.cpp  level draws and the adventure path
//   RandomManagerJigsaw.cpp  themes, pictures and whether a jigsaw or an adventure can be made
//   RandomManagerGoals.cpp   the daily goals' drawn kinds
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"

class RandomManager final : public SingletonMono<RandomManager> {
public:
    std::vector<int> pixelLevels;
    int playableLevelCount_Total = 0;   // levels not reserved
    int playableLevelCount_Pixel = 0;   // pixel-art levels not reserved
    int playableLevelCount_Normal = 0;  // total minus pixel
    int currentJigsawThemeIndex = 0;
    std::string currentJigsawTheme;
    std::string currentJigsawTheme_Localized = "Hobby";
    bool isInitialized = false;
    engine::WaitRealSeconds waitDelay{0.5};

    RandomManager();

    void Initialize();
    void RefreshPlayableLevels();
    // Seeds the engine's generator from the clock; two draws in one moment still differ.
    void RefreshSeed();
    bool IsPixelLevel(int level) const;

    // count levels, pixelCount of them pixel-art while fresh ones last, in random order; shorter only when
    // the game has too few levels.
    std::vector<int> GetRandomLevelList(int count, int pixelCount);
    std::vector<int> GetRandomLevelList_NormalOnly(int count);
    std::vector<int> GetRandomLevelList_PixelOnly(int count);
    std::vector<int> GetRandomLevelList_Used_NormalOnly(const std::vector<int>& excludeList, int addCount);
    std::vector<int> GetRandomAdventureList();

    bool CanCreateJigsawSet();
    bool CanCreateAdventureSet();
    // Chooses a playable theme (it becomes the current one) and returns three of its fresh pictures.
    std::vector<int> GetRandomJigsawList();
    std::vector<std::string> GetPlayableThemes() const;
    std::vector<std::string> playableThemes() const { return GetPlayableThemes(); }
    std::string GetRandomJigsawTheme();
    std::vector<int> GetImageList(const std::string& theme);
    // The theme's place among the 17 jigsaw themes (compared in lower case); -1 when it is none of them.
    static int GetThemeIndex(std::string_view theme);
    // The current theme becomes the theme at `index`, with its name in the player's language.
    void SetCurrentJigsawTheme(int index);

    // `pick` goal kinds below `count` that the next `checkCount` levels and the running event can serve.
    std::vector<int> GetRandomGoalsList(int count, int pick, int checkCount);

    void RefreshLocalizedText();
    int levelCount() const;

private:
    int seedDraws = 0;

    std::unordered_set<int> ReservedLevels() const;
    // Unreserved levels of one kind (pixel-art or normal), in level order.
    std::vector<int> FreshLevels(bool pixel) const;
    template <class T>
    void Shuffle(std::vector<T>& list);
    template <class T>
    std::vector<T> ShuffledFirst(std::vector<T> candidates, int count);
};
