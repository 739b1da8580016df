#pragma once
// A game test on the board part of "02.GameScene": the scene is loaded as the game loads it, and the
// cell store can be built by stepping frames of the manual clock until every block has arrived.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/AddressableLoader.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/LevelFields.h"
#include "game/PoolManager.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

class GameSceneTest : public EngineTest {
protected:
    // Every block of the build arrives well within this (16 blocks at 50 and 100 ms, the gauge after).
    static constexpr int kBuildFrameLimit = 3000;

    GameSceneTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/game-scene-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        maker = engine::FindObjectOfType<CellMaker>(true);
        pool = engine::FindObjectOfType<PoolManager>(true);
    }

    // Builds the 64 x 64 store and steps until it is complete (and the title part is over).
    void BuildStore() {
        ASSERT_NE(maker, nullptr);
        maker->CreateGrid(64, 64);
        for (int frame = 0; frame < kBuildFrameLimit && (maker->isLoading || maker->isGridLoading); ++frame) Step();
        ASSERT_FALSE(maker->isGridLoading);
        ASSERT_FALSE(maker->isLoading);
    }

    CellControl& Cell(int number) { return *pool->cellControlPool.at(static_cast<std::size_t>(number)); }

    CellMaker* maker = nullptr;
    PoolManager* pool = nullptr;
    LevelFields level;
    ShooterLevelFields shooter;
};
