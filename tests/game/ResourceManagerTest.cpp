/*
 * Fills the sprite tables of the resource manager from an atlas by name and then asks for sprites
 * by table and index. Initialize builds the tables through SetSprites, and SpriteOf and
 * CounterSprite read them, answering null and logging a warning for an entry that is not there.
 * The warnings are counted by their text, so a test that adds a further miss changes the counts.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/GlobalDefine.h"
#include "game/ResourceManager.h"
#include "scenes/BoardSprites.h"
#include "tests/game/BoardResources.h"
#include "tests/support/TestEngine.h"

namespace {

using Table = CellSpriteLayer::Table;

class ResourceManagerTest : public EngineTest {
protected:
    // The tables are not filled yet: each test calls Initialize itself, and one takes the atlas
    // away first.
    void SetUp() override { resources = MakeBoardResources(false); }

    ResourceManager* resources = nullptr;
};

TEST_F(ResourceManagerTest, EveryTableEntryIsTheAtlasSpriteOfItsName) {
    resources->Initialize();
    struct TableCase {
        const char* what;
        const ResourceManager::SpriteTable& table;
        std::span<const std::string_view> names;
    };
    const TableCase tables[] = {
        {"bubbles", resources->cellTexCurrent_Bubble, GlobalDefine::atlasBubble_Default},
        {"duet halves", resources->cellTexCurrent_Duet, GlobalDefine::atlasBubble_Duet},
        {"base kinds", resources->cellTexCurrent_Special_0, GlobalDefine::atlasBubble_Special_0},
        {"overlay kinds", resources->cellTexCurrent_Special_1, GlobalDefine::atlasBubble_Special_1},
        {"curtain and mask states", resources->cellTexCurrent_Special_2, GlobalDefine::atlasBubble_Special_2},
    };
    for (const TableCase& t : tables) {
        SCOPED_TRACE(t.what);
        // The sizes are asserted before the loop, which indexes the table by the length of the
        // name list.
        ASSERT_EQ(t.table.size(), t.names.size());
        for (std::size_t i = 0; i < t.names.size(); ++i) {
            ASSERT_NE(t.table[i], nullptr) << t.names[i];
            EXPECT_EQ(t.table[i]->name, t.names[i]);
        }
    }
    // The counters' numbers are the painted "Bubble_Counter_{n}" pictures.
    ASSERT_EQ(resources->cellTexCurrent_Counter.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        ASSERT_NE(resources->CounterSprite(n), nullptr);
        EXPECT_EQ(resources->CounterSprite(n)->name, scenes::BoardSpriteNames::Counter(n));
    }
    EXPECT_EQ(WarningsMentioning("No sprite"), 0);
}

TEST_F(ResourceManagerTest, AMissingNameLeavesItsEntryEmpty) {
    engine::SpriteAtlas atlas("partial");
    // Borrows one real sprite under its own name, so that of the two names asked for only the
    // first can be found.
    atlas.Add("Bubble_A", resources->atlasBubble->GetSprite(GlobalDefine::atlasBubble_Default[0]));
    const std::vector<std::string_view> names{"Bubble_A", "Bubble_Missing"};
    ResourceManager::SpriteTable table;
    ResourceManager::SetSprites(&atlas, table, names);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_NE(table[0], nullptr);
    EXPECT_EQ(table[1], nullptr);

    // The table still holds the sprite of the first call. Without an atlas it keeps its size, but
    // the old entry has to be emptied.
    ResourceManager::SetSprites(nullptr, table, names);
    EXPECT_EQ(table, (ResourceManager::SpriteTable{nullptr, nullptr}));
}

TEST_F(ResourceManagerTest, KindsAndColoursWithoutAnEntryShowNothingAndAreLoggedOnce) {
    resources->Initialize();
    // Each index lies outside its table, either below zero or past the end: the six plain colours
    // are 0 to 5, so 6 is the first one too many.
    const CellSpriteLayer unknown[] = {
        {Table::Bubble, 6}, {Table::Bubble, -1}, {Table::Duet, 9}, {Table::Base, 5}, {Table::Overlay, 30}, {Table::Overlay, -7},
    };
    for (const CellSpriteLayer& layer : unknown) {
        SCOPED_TRACE(layer.index);
        EXPECT_EQ(resources->SpriteOf(layer), nullptr);
        // The second call for the same layer still answers null but must not log again, as a board
        // would ask for the same sprite over and over.
        EXPECT_EQ(resources->SpriteOf(layer), nullptr);
    }
    EXPECT_EQ(resources->CounterSprite(10), nullptr);
    // Six unknown layers and the counter 10, one warning each.
    EXPECT_EQ(WarningsMentioning("No sprite"), 7);
    EXPECT_EQ(resources->SpriteOf({}), nullptr);  // an empty layer is no miss
    EXPECT_EQ(WarningsMentioning("No sprite"), 7);
}

TEST_F(ResourceManagerTest, TablesWithoutAnAtlasStayEmptyWithoutFailing) {
    resources->atlasBubble = nullptr;
    resources->Initialize();
    // The table is sized by its list of names and not by what was found, so an index within it
    // still reads an empty entry.
    EXPECT_EQ(resources->cellTexCurrent_Bubble.size(), 6u);
    EXPECT_EQ(resources->SpriteOf({Table::Bubble, 0}), nullptr);
    // The warning names the table and the index, and the lookup above must not add a second one
    // for the same entry.
    EXPECT_EQ(WarningsMentioning("cellTexCurrent_Bubble[0]"), 1);
}

}  // namespace
