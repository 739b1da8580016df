// The collections: ids above 0, each once, stored as they come and shown newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/UserData.h"
#include "meta/CollectionManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

class CollectionManagerTest : public MetaTest {
protected:
    // Registered before any test calls StartRun, which builds tiles from this template.
    CollectionManagerTest() {
        // The gallery tile stands for itself here: an empty tile object.
        engine::Templates::Register(collections->imageModulePrefab,
                                    [](engine::GameObject* parent) { return engine::GameObject::Create("Tile", parent, true); });
    }
    std::vector<std::string> Tiles(CollectionType type) const {
        std::vector<std::string> names;
        // A destroyed object stays among the children until the frame ends, so tiles already
        // marked for destruction are left out.
        for (const auto& child : collections->tabParentArray[static_cast<std::size_t>(type)]->children())
            if (!child->IsDestroyRequested()) names.push_back(child->name);
        return names;
    }
};

// The stored {10, 20, 20, -3} shows as 20, 10: the repeat and the negative id get no tile, yet the
// stored list keeps them and only gains 30 at its end.
TEST_F(CollectionManagerTest, NewTilesComeFirstAndAnIdIsAddedOnceAndOnlyAbove0) {
    UserData::SaveList("Collection_PixelArt", std::vector<int>{10, 20, 20, -3});  // a damaged list
    StartRun();
    EXPECT_EQ(Tiles(CollectionType::PixelArt), (std::vector<std::string>{"Module.Image.20", "Module.Image.10"}));
    // Only the first 30 gets through; the second 30 and the 10 are already shown, and 0 and -5 are
    // not above 0.
    for (int level : {30, 30, 10, 0, -5}) collections->AddCollectionModule_PixelArt(level, false);
    EXPECT_EQ(Tiles(CollectionType::PixelArt), (std::vector<std::string>{"Module.Image.30", "Module.Image.20", "Module.Image.10"}));
    EXPECT_EQ(UserData::LoadListInt("Collection_PixelArt"), (std::vector<int>{10, 20, 20, -3, 30}));

    collections->AddCollectionModule_Bookmark(7, false);
    collections->AddCollectionModule_Bookmark(8, false);
    EXPECT_TRUE(collections->IsBookmarked(7));
    collections->RemoveCollectionModule_Bookmark(7);
    collections->RemoveCollectionModule_Bookmark(9);  // not bookmarked
    Step();
    EXPECT_EQ(Tiles(CollectionType::Bookmark), std::vector<std::string>{"Module.Image.8"});
    EXPECT_EQ(UserData::LoadListInt("Collection_Bookmark"), std::vector<int>{8});
    EXPECT_FALSE(collections->IsBookmarked(7));

    collections->AddCollectionModule_Jigsaw(4, false);
    // After the restart the tiles can only come from the stored lists, which shows that both
    // additions were saved.
    RestartAt({2024, 5, 11, 9, 0, 0});
    EXPECT_EQ(Tiles(CollectionType::JigsawPuzzle), std::vector<std::string>{"Module.Image.4"});
    EXPECT_EQ(Tiles(CollectionType::Bookmark), std::vector<std::string>{"Module.Image.8"});
}

// Level 40 is won twice to show that a repeat adds nothing, and 41, not a pixel-art level, must
// stay out of the list.
TEST_F(CollectionManagerTest, AWonPixelArtLevelJoinsItsCollectionOnce) {
    StartRun();
    for (int round = 0; round < 2; ++round) WinLevel(40);
    WinLevel(41);
    EXPECT_EQ(UserData::LoadListInt("Collection_PixelArt"), std::vector<int>{40});
    EXPECT_FALSE(collections->clearedPixelLevel) << "the last level won was a normal one";
}

}  // namespace
