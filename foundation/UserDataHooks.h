#pragma once
// The calls the player data store makes into managers that are not in the game yet. Each member names
// its target; when that manager lands, the call site in UserData calls it directly and the member goes.
// Until then the store carries on as if the call had nothing to do, except the content client, which
// reports ready at once, and the theme index, which is the theme's place among the jigsaw themes.
#include <string>
#include <utility>

#include "foundation/Seam.h"

struct UserDataHooks {
    // ServerClient.isInitialized: the picture catalogue has been read (online or offline).
    Seam<bool()> serverClientIsInitialized{"UserData.hooks.serverClientIsInitialized", [] { return true; }};

    // CollectionManager.AddCollectionModule_PixelArt / _Jigsaw / _Bookmark (number, firstLoad).
    Seam<void(int, bool)> collectionManagerAddCollectionModule_PixelArt{"UserData.hooks.collectionManagerAddCollectionModule_PixelArt"};
    Seam<void(int, bool)> collectionManagerAddCollectionModule_Jigsaw{"UserData.hooks.collectionManagerAddCollectionModule_Jigsaw"};
    Seam<void(int, bool)> collectionManagerAddCollectionModule_Bookmark{"UserData.hooks.collectionManagerAddCollectionModule_Bookmark"};

    // RandomManager.Initialize, RandomManager.RefreshPlayableLevels, RandomManager.GetThemeIndex.
    Seam<void()> randomManagerInitialize{"UserData.hooks.randomManagerInitialize"};
    Seam<void()> randomManagerRefreshPlayableLevels{"UserData.hooks.randomManagerRefreshPlayableLevels"};
    Seam<int(const std::string&)> randomManagerGetThemeIndex{"UserData.hooks.randomManagerGetThemeIndex", DefaultThemeIndex};

    // EventManager.Initialize; EventManager.currentEvent == JIGSAW_PUZZLE; EventManager.SaveEventInfo_Jigsaw.
    Seam<void()> eventManagerInitialize{"UserData.hooks.eventManagerInitialize"};
    Seam<bool()> eventManagerCurrentEventIsJigsawPuzzle{"UserData.hooks.eventManagerCurrentEventIsJigsawPuzzle"};
    Seam<void()> eventManagerSaveEventInfo_Jigsaw{"UserData.hooks.eventManagerSaveEventInfo_Jigsaw"};

    // TrophyManager.Initialize.
    Seam<void()> trophyManagerInitialize{"UserData.hooks.trophyManagerInitialize"};

    // The theme's place among the jigsaw themes, -1 when it is none of them.
    static int DefaultThemeIndex(const std::string& theme);
};

// Calls a callback that may be empty (a seam is called as it is: an unfilled one reports itself).
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
