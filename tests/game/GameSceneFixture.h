#pragma once
// A game test on the board part of "02.GameScene": the scene is loaded as the game loads it, and the
// cell store can be built by stepping frames of the manual clock until every block has arrived.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
        scenes::SkipNextGameSceneStartUp();
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        maker = engine::FindObjectOfType<CellMaker>(true);
        pool = engine::FindObjectOfType<PoolManager>(true);
    }

    ~GameSceneTest() override {
        CSVReader::levelFolder = "LevelData";
        std::error_code ignored;
        if (!fixtureRoot.empty()) std::filesystem::remove_all(fixtureRoot, ignored);
    }

    // Plays the given level files (level number, file text) in place of the shipped levels: the test gets a
    // resource folder of its own that links every shipped resource and holds a level folder of these files.
    void UseLevelFiles(const std::vector<std::pair<int, std::string>>& files) {
        namespace fs = std::filesystem;
        constexpr const char* kFolder = "FixtureLevels";
        fixtureRoot = fs::path(PLIMBERRY_TEST_BINARY_DIR) / ("level-fixture-" + std::to_string(::getpid()));
        fs::remove_all(fixtureRoot);
        fs::create_directories(fixtureRoot / kFolder);
        for (const fs::directory_entry& entry : fs::directory_iterator(PLIMBERRY_SOURCE_DIR "/Resources"))
            fs::create_symlink(entry.path(), fixtureRoot / entry.path().filename());
        for (const auto& [number, text] : files)
            std::ofstream(fixtureRoot / kFolder / ("LevelData_" + std::to_string(number) + ".csv")) << text;
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/game-scene-data", fixtureRoot.string(),
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::levelFolder = kFolder;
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
    std::filesystem::path fixtureRoot;
};
