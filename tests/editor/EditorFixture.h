/*
 * The constructor readies everything, so a test body starts with an active editor and an empty
 * level folder. Tests then fill the editor's fields, save or load through it, and can read the
 * written level file back by its path.
 */
#pragma once
// An editor test: an EditorManager whose shipped-data and project folders are fresh folders of the build.
#include <filesystem>
#include <string>

#include "editor/EditorManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "tests/support/TestEngine.h"

class EditorTest : public EngineTest {
protected:
    EditorTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/editor-tests/" + info->test_suite_name() + "." + info->name();
        // Suite and test name make the path, so a rerun would otherwise find its own earlier
        // levels.
        std::filesystem::remove_all(root);
        dataFolder = root + "/StreamingAssets";
        projectFolder = root + "/project";
        engine::Files::CreateDirectories(dataFolder + "/LevelData");
        engine::GameObject* object = engine::GameObject::Create("EditorManager");
        // Inactive until both folders are set, so activation never runs with them unset.
        object->SetActive(false);
        editor = object->AddComponent<EditorManager>();
        editor->dataFolder = dataFolder;
        editor->projectFolder = projectFolder;
        object->SetActive(true);
    }

    std::string LevelPath(int level) const { return dataFolder + "/LevelData/LevelData_" + std::to_string(level) + ".csv"; }

    // Fields that pass every check.
    void FillFields(const std::string& level = "12") {
        editor->dataInputField = {level, "25", "1000", "2000", "3000", "4000", "0", "3", "0.5"};
        editor->gridSizeX = 11;
        editor->gridSizeY = 64;
        // 11 x 64 gives 704 blank cells, matching the grid size above.
        editor->cellData.assign(11 * 64, CellCode{});
    }

    std::string root, dataFolder, projectFolder;
    EditorManager* editor = nullptr;
};
