#pragma once
// The text store on folders of its own: the player's folder, Resources and the shipped data below a
// fresh temporary folder, and a cipher key and vector for tests only.
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/FileIO.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestEngine.h"

class TextStoreTest : public EngineTest {
protected:
    static constexpr const char* kKey = "plimberry-test-key-0123456789abc";  // 32 bytes
    static constexpr const char* kIv = "test-iv-16-bytes";                   // 16 bytes

    TextStoreTest() {
        saved = {engine::Application::persistentDataPath(), engine::Application::resourcesPath(),
                 engine::Application::streamingAssetsPath()};
        engine::Application::SetPaths({folder / "data", folder / "Resources", folder / "StreamingAssets"});
        for (const char* name : {"data", "Resources", "StreamingAssets"}) {
            engine::Files::CreateDirectories(folder / name);
        }
        FileIO::UseKeys(kKey, kIv);
    }
    ~TextStoreTest() override {
        engine::Application::SetPaths(saved);
        FileIO::useRecoveryMode = false;
        FileIO::useEncrypt = false;
    }

    // Full paths of a store path in the player's folder and in Resources.
    static std::string Persistent(const std::string& path) { return FileIO::Application().persistentDataPath + path; }
    static std::string Resource(const std::string& path) { return engine::Application::resourcesPath() + path; }
    static std::string Read(const std::string& fullPath) {
        return engine::Files::ReadAllText(fullPath).value_or("<none>");
    }
    static void Write(const std::string& fullPath, const std::string& text) {
        engine::Files::CreateDirectories(engine::Files::ParentPath(fullPath));
        ASSERT_TRUE(engine::Files::WriteAllText(fullPath, text));
    }

    enginetest::TempFolder folder;
    engine::AppPaths saved;
};
