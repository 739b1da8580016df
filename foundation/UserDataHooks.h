#pragma once
// The calls the player data store makes into managers that are not in the game yet. Each member names
// its target; when that manager lands, the call site in UserData calls it directly and the member goes.
// Until then the store carries on as if the call had nothing to do, except the content client, which
// reports ready at once, and the theme index, which is the theme's place among the jigsaw themes.
#include <functional>
#include <string>
#include <utility>

struct UserDataHooks {
    // ServerClient.isInitialized: the picture catalogue has been read (online or offline).
    std::function<bool()> serverClientIsInitialized = [] { return true; };

    // CollectionManager.AddCollectionModule_PixelArt / _Jigsaw / _Bookmark (number, firstLoad).
    std::function<void(int, bool)> collectionManagerAddCollectionModule_PixelArt = [](int, bool) {};
    std::function<void(int, bool)> collectionManagerAddCollectionModule_Jigsaw = [](int, bool) {};
    std::function<void(int, bool)> collectionManagerAddCollectionModule_Bookmark = [](int, bool) {};

    // RandomManager.Initialize, RandomManager.RefreshPlayableLevels, RandomManager.GetThemeIndex.
    std::function<void()> randomManagerInitialize = [] {};
    std::function<void()> randomManagerRefreshPlayableLevels = [] {};
    std::function<int(const std::string&)> randomManagerGetThemeIndex = DefaultThemeIndex;

    // EventManager.Initialize; EventManager.currentEvent == JIGSAW_PUZZLE; EventManager.SaveEventInfo_Jigsaw.
    std::function<void()> eventManagerInitialize = [] {};
    std::function<bool()> eventManagerCurrentEventIsJigsawPuzzle = [] { return false; };
    std::function<void()> eventManagerSaveEventInfo_Jigsaw = [] {};

    // TrophyManager.Initialize.
    std::function<void()> trophyManagerInitialize = [] {};

    // The theme's place among the jigsaw themes, -1 when it is none of them.
    static int DefaultThemeIndex(const std::string& theme);
};

// Calls a hook that a test may have emptied.
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
