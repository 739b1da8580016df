// The meta-game's start-up through the player data store: the collections' tiles and the reservations are
// back before the picker counts, the events start on that picker, the trophies on those events, and only
// then does the store say it has loaded. And the one value written only when the app goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/UserData.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"
#include "meta/TrophyManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using MetaStartUpTest = MetaTest;

TEST_F(MetaStartUpTest, TilesReservationsPickerEventsAndTrophiesComeUpInOrder) {
    engine::Templates::Register(collections->imageModulePrefab,
                                [](engine::GameObject* parent) { return engine::GameObject::Create("Tile", parent, true); });
    UserData::SaveList("Collection_PixelArt", std::vector<int>{10, 30});
    UserData::SaveList("Usedinfo_Level_Summary", std::vector<int>{1, 2});
    UserData::SaveList("Usedinfo_Level_1", std::vector<std::string>{"2024-04-01 10:00:00", "2024-05-02 00:00:00"});  // expired
    UserData::SaveList("Usedinfo_Level_2", std::vector<std::string>{"2024-05-01 10:00:00", "2024-06-01 00:00:00"});
    StartRun();
    EXPECT_EQ(collections->tabParentArray[0]->childCount(), 2);
    EXPECT_TRUE(picker->isInitialized);
    // Only level 2 stayed reserved before the events drew their levels, so level 1 could be drawn again.
    EXPECT_EQ(std::count(user->usedinfo_LevelSummary.begin(), user->usedinfo_LevelSummary.end(), 2), 1);
    EXPECT_FALSE(events->eventInfo_Goals.goals.empty());
    EXPECT_EQ(trophies->trophyList.size(), 1u);
    EXPECT_TRUE(user->loadComplete);
}

TEST_F(MetaStartUpTest, TheJigsawsPageIsStoredWhenTheAppGoesToTheBackground) {
    StartRun();
    ASSERT_EQ(events->currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    events->eventInfo_Jigsaw.currentPage = 2;
    engine::Engine::Current().SetApplicationPaused(false);
    EXPECT_EQ(Stored("EventInfo_Jigsaw").at(10), "0") << "nothing on the way back";
    engine::Engine::Current().SetApplicationPaused(true);
    EXPECT_EQ(Stored("EventInfo_Jigsaw").at(10), "2");
}

}  // namespace
