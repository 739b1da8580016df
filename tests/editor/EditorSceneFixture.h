#pragma once
// The level editor as the author opens it: "00.LevelEditor" loaded on a 1600 x 900 screen (nothing is
// drawn; the canvases fit its size), on a scratch level folder of the test's own, stepped until level 1 is
// loaded. The author acts through scripted clicks, presses and keys on what the screen shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/CellControl_Editor.h"
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorStatic.h"
#include "editor/LevelFileWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "scenes/Scenes.h"
#include "tests/ui/ScreenFixture.h"

class EditorSceneTest : public ScreenTest {
protected:
    static constexpr int kWidth = 1600, kHeight = 900;
    static constexpr int kFrameLimit = 600;

    EditorSceneTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/editor-scene/" + info->test_suite_name() + "." + info->name();
        std::filesystem::remove_all(root);
        levels = root + "/Resources/LevelData";
        engine::Files::CreateDirectories(levels);
        // The game scene of a test play shows the string table's texts.
        std::filesystem::copy_file(PLIMBERRY_SOURCE_DIR "/Resources/StringData.csv", root + "/Resources/StringData.csv");
        // The editor works on the resources' levels: the folder it saves into is the one the game reads.
        engine::Application::SetPaths({root + "/data", root + "/Resources", root + "/Resources"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        EditorStatic::Reset();
        SetScreen(kWidth, kHeight);
        engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
        WriteLevel(1, {{0, CellCode{true, -1, -1, 1, -1}}, {1, CellCode{true, -1, -1, 1, -1}}, {12, CellCode{true, -1, -1, 0, -1}}});
        WriteLevel(2, {{3, CellCode{true, 0, -1, 0, -1}}});
    }
    ~EditorSceneTest() override {
        CSVReader::isLevelEditor = false;
        EditorStatic::Reset();
    }

    // A level file of `columns` x 64 cells with the given cells.
    void WriteLevel(int number, const std::vector<std::pair<int, CellCode>>& cells, int columns = 11) {
        LevelData level;
        level.level = number;
        level.gridX = columns;
        level.cells.assign(static_cast<std::size_t>(columns) * 64, CellCode{});
        for (const auto& [index, code] : cells) level.cells[static_cast<std::size_t>(index)] = code;
        level.bubbleCount = 20;
        level.launchColors = {0, 1};
        level.starScore = {100, 200, 300};
        level.starMax = 400;
        std::string error;
        ASSERT_TRUE(LevelFileWriter::Write(LevelPath(number), level, error)) << error;
    }
    std::string LevelPath(int number) const { return levels + "/LevelData_" + std::to_string(number) + ".csv"; }

    // Opens the editor and waits until it has loaded its first level.
    void Open(bool preload = false) {
        // The game scene comes in behind the editor only where a test asks for it.
        UserData::SaveData("UsePreload", preload);
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_EDITOR));
        Step();
        ASSERT_TRUE(StepUntil([this] { return Editor() && Editor()->status.text.find("로드 성공") != std::string::npos; }))
            << "the editor never loaded its first level";
        Step(2);
    }

    EditorManager* Editor() const { return engine::FindObjectOfType<EditorManager>(true); }
    CellControl_Editor* Cell(int index) const { return Editor()->cellControlPool.at(static_cast<std::size_t>(index)); }

    bool StepUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Where the screen shows cell `index`, plus an offset in world units.
    engine::Vector2 ScreenOf(int index, engine::Vector2 offset = {}) const {
        const engine::Vector3 world = Cell(index)->transform()->position();
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x + offset.x, world.y + offset.y, 0});
        return {screen.x, screen.y};
    }
    static engine::Vector2 CentreOf(engine::GameObject* object) {
        return engine::UiGeometry::ScreenBounds(*dynamic_cast<engine::RectTransform*>(object->transform())).Center();
    }

    // A click of the left button (or another) on a cell, as the author gives it.
    void ClickCell(int index, int button = 0) {
        engine::ScriptedInput::PointerMove(ScreenOf(index));
        Step();
        engine::ScriptedInput::PointerDown(ScreenOf(index), -1, button);
        Step();
        engine::ScriptedInput::PointerUp(ScreenOf(index), -1, button);
        Step(2);
    }
    void Click(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->activeInHierarchy()) << control->name << " is not shown";
        engine::ScriptedInput::PointerMove(CentreOf(control));
        Step();
        engine::ScriptedInput::Click(CentreOf(control));
        Step(3);
    }
    void Key(engine::KeyCode key) {
        engine::ScriptedInput::KeyPress(key);
        Step(2);
    }
    // Typed into a field as the author types: a click on it (its text is then selected), then the text.
    void TypeInto(engine::GameObject* field, const std::string& text) {
        Click(field);
        engine::ScriptedInput::Text(text);
        Step(2);
    }
    // The grid's size typed into its two inputs, then Return, which presses the size button.
    void TypeGridSize(const std::string& columns, const std::string& rows) {
        TypeInto(Control("Columns"), columns);
        TypeInto(Control("Rows"), rows);
        Key(engine::KeyCode::Return);
    }
    // The control named `name` anywhere in the editor's scene.
    engine::GameObject* Control(const std::string& name) const {
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(std::string(GlobalDefine::SCENE_EDITOR))->GetRootGameObjects())
            if (engine::GameObject* found = FindNamed(root, name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindNamed(engine::GameObject* object, const std::string& name) {
        if (object->name == name) return object;
        for (const auto& child : object->children())
            if (engine::GameObject* found = FindNamed(child.get(), name)) return found;
        return nullptr;
    }

    std::string root, levels;
};
