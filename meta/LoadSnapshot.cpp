/*
 * Fills the level picture for the current level and keeps the two bookmark buttons in step with
 * the bookmark collection. Initialize copies the level number, and the button handlers then act on
 * that copy. Each handler changes the collection first and calls RefreshButtons afterwards,
 * because that method reads the state back from the collection instead of tracking it here.
 */
#include "meta/LoadSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "meta/CollectionManager.h"
#include "services/ServerClient.h"

namespace {

constexpr std::string_view kTutorialFlag = "TUTORIAL_BOOKMARK";

}  // namespace

void LoadSnapshot::Start() { Initialize(); }

void LoadSnapshot::Initialize() {
    // While no flag has been saved the default false is used, so the hint shows.
    if (engine::GameObject* tooltip = bookmarkTooltip.Get()) tooltip->SetActive(!UserData::LoadData(kTutorialFlag, false));
    level = GameManager::Instance()->level;
    // The board's picture, once the level has one; until then the frame keeps its stand-in.
    if (level > 0) ServerClient::Instance()->LoadSnapshot(level, imageScreen.Get(), {});
    RefreshButtons();
}

void LoadSnapshot::RefreshButtons() {
    const bool bookmarked = CollectionManager::Instance()->IsBookmarked(level);
    if (engine::GameObject* add = bookmarkObject.Get()) add->SetActive(!bookmarked);
    if (engine::GameObject* remove = bookmarkedObject.Get()) remove->SetActive(bookmarked);
}

void LoadSnapshot::OnClick_AddBookmark() {
    CollectionManager& collections = *CollectionManager::Instance();
    // A repeated press ends here, without a second entry.
    if (collections.IsBookmarked(level)) return;
    collections.AddCollectionModule_Bookmark(level, false);
    RefreshButtons();
    if (engine::GameObject* tooltip = bookmarkTooltip.Get()) tooltip->SetActive(false);
    UserData::SaveData(kTutorialFlag, true);
}

void LoadSnapshot::OnClick_RemoveBookmark() {
    CollectionManager& collections = *CollectionManager::Instance();
    if (!collections.IsBookmarked(level)) return;
    collections.RemoveCollectionModule_Bookmark(level);
    RefreshButtons();
}
