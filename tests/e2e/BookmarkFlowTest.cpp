// The bookmark on the level-clear popup as a player meets it: the pale ribbon over the picture of the level
// just won adds it to the bookmarks (its tile first in the collections' Bookmark tab, the list stored at
// once), the gold ribbon takes it out again, and the hint beside the ribbon shows only until the first
// bookmark, in later runs too.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/UserData.h"
#include "meta/CollectionManager.h"
#include "meta/LoadSnapshot.h"
#include "tests/e2e/GameFlowFixture.h"
#include "ui/ClearPopupSetter.h"

namespace {

constexpr int kLevel = 3;  // it and the next pay no first-clear reward: their wins go straight to the clear popup

class BookmarkFlow : public GameFlowTest {
protected:
    LoadSnapshot* WinAndFindThePicture() {
        PressPlay();
        ClearPopupSetter* popup = ClearLevel();
        if (!popup) return nullptr;
        Step(30);  // the contents come in after the stars
        return popup->gameObject()->GetComponentInChildren<LoadSnapshot>(true);
    }
    static engine::GameObject* FirstBookmarkTile() {
        engine::GameObject* tab = CollectionManager::Instance()->tabParentArray[2].Get();
        if (!tab || tab->transform()->childCount() == 0) return nullptr;
        return tab->transform()->GetChild(0)->gameObject();
    }
};

TEST_F(BookmarkFlow, TheRibbonAddsAndRemovesTheBookmarkAndItsHintGoesWithTheFirstBookmark) {
    LaunchReturning(kLevel - 1, MarkTutorialsSeen);
    ASSERT_TRUE(WaitForWindow("main"));
    LoadSnapshot* picture = WinAndFindThePicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->level, kLevel);
    EXPECT_TRUE(picture->bookmarkTooltip->activeInHierarchy());
    ASSERT_TRUE(picture->bookmarkObject->activeInHierarchy());
    EXPECT_FALSE(picture->bookmarkedObject->activeInHierarchy());

    Tap(picture->bookmarkObject.Get());
    EXPECT_TRUE(CollectionManager::Instance()->IsBookmarked(kLevel));
    EXPECT_EQ(UserData::LoadListInt("Collection_Bookmark"), (std::vector<int>{kLevel}));
    ASSERT_NE(FirstBookmarkTile(), nullptr);
    EXPECT_EQ(FirstBookmarkTile()->name, "Module.Image.3");
    EXPECT_FALSE(picture->bookmarkTooltip->activeInHierarchy());
    EXPECT_FALSE(picture->bookmarkObject->activeInHierarchy());
    ASSERT_TRUE(picture->bookmarkedObject->activeInHierarchy());

    // The gold ribbon takes the level out of the list and its tile out of the tab.
    Tap(picture->bookmarkedObject.Get());
    Step();  // the tile goes at the end of the frame
    EXPECT_FALSE(CollectionManager::Instance()->IsBookmarked(kLevel));
    EXPECT_TRUE(UserData::LoadListInt("Collection_Bookmark").empty());
    EXPECT_EQ(FirstBookmarkTile(), nullptr);
    EXPECT_TRUE(picture->bookmarkObject->activeInHierarchy());
    EXPECT_FALSE(picture->bookmarkTooltip->activeInHierarchy());

    // Bookmarked again, the level is found bookmarked in the next run, and the hint stays away.
    Tap(picture->bookmarkObject.Get());
    Relaunch();
    ASSERT_TRUE(WaitForWindow("main"));
    ASSERT_NE(FirstBookmarkTile(), nullptr);
    EXPECT_EQ(FirstBookmarkTile()->name, "Module.Image.3");
    picture = WinAndFindThePicture();  // the next level, not bookmarked
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->level, kLevel + 1);
    EXPECT_FALSE(picture->bookmarkTooltip->activeInHierarchy());
    EXPECT_TRUE(picture->bookmarkObject->activeInHierarchy());
    EXPECT_FALSE(picture->bookmarkedObject->activeInHierarchy());
}

}  // namespace
