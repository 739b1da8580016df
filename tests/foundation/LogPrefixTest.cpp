// The log prefix as the game writes it: CodeManager::GetMethodName and the Debug facade.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/CodeManager.h"
#include "foundation/Debug.h"
#include "tests/support/TestEngine.h"

namespace probe {

// Calls the prefix function and the Debug facade from methods whose names are known, then compares
// the text with the prefix expected for that caller. The probe's methods hand the prefix back to
// the test, keep it in a field or leave it in the engine's log, where the tests look it up. Names
// are part of the expected strings, so renaming the probe, its namespace, its methods or the free
// function changes the results.
class LevelProbe final : public engine::Component {
public:
    std::string LevelSet(int) { return CodeManager::GetMethodName(); }
    std::string WithFlags(bool time, bool nameSpace, bool className, bool params, int index = 0) {
        return CodeManager::GetMethodName(time, nameSpace, className, params, index);
    }
    std::string InLambda() {
        // The call stands in the lambda's own body, yet the expected name is that of the enclosing
        // method.
        auto later = [] { return CodeManager::GetMethodName(); };
        return later();
    }
    engine::Routine Co_Wait() {
        // Runs before the first suspension, so the test can read the field right after
        // StartCoroutine, without a Step. The log line below is written on a later frame, after
        // the routine has been resumed.
        inRoutineBefore = CodeManager::GetMethodName();
        co_await engine::WaitFrame{};
        Debug::Log("after a frame");
    }
    void LogAll(int level) {
        Debug::Log("===== GAME START : {0} =====", level);
        Debug::LogWarning("Unexpected : {0} {{braces}}", "no cell");
        Debug::LogError("plain {0} text");
        // Written without a prefix, so the fourth entry begins with "Destroy".
        Debug::LogRaw("Destroy : [Popup]");
    }

    std::string inRoutineBefore;
};

}  // namespace probe

namespace {

class LogPrefixTest : public EngineTest {
protected:
    probe::LevelProbe* MakeProbe() {
        return engine::GameObject::Create("probe")->AddComponent<probe::LevelProbe>();
    }
};

TEST_F(LogPrefixTest, IsClassAndMethodOfTheCaller) {
    probe::LevelProbe* p = MakeProbe();
    EXPECT_EQ(p->LevelSet(3), "[LevelProbe.LevelSet] ");
    EXPECT_EQ(p->InLambda(), "[LevelProbe.InLambda] ");
}

TEST_F(LogPrefixTest, InsideARoutineNamesTheRoutine) {
    probe::LevelProbe* p = MakeProbe();
    p->StartCoroutine(p->Co_Wait());
    EXPECT_EQ(p->inRoutineBefore, "[LevelProbe.Co_Wait] ");
    Step(2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "[LevelProbe.Co_Wait] after a frame"));
}

TEST_F(LogPrefixTest, FlagsShapeThePrefix) {
    probe::LevelProbe* p = MakeProbe();
    EXPECT_EQ(p->WithFlags(false, false, false, false), "[WithFlags] ");
    EXPECT_EQ(p->WithFlags(false, true, true, false), "[probe::LevelProbe.WithFlags] ");
    // Types are listed without parameter names, and the defaulted index counts too: five types for
    // a call with four arguments.
    EXPECT_EQ(p->WithFlags(false, false, true, true), "[LevelProbe.WithFlags(bool, bool, bool, bool, int)] ");
    // The test clock starts at 2024-05-10 12:00:00.
    EXPECT_EQ(p->WithFlags(true, false, true, false), "<PM 12:00:00.000> [LevelProbe.WithFlags] ");
}

TEST_F(LogPrefixTest, FramesAboveTheCallerAreOutOfSight) {
    probe::LevelProbe* p = MakeProbe();
    // Index 0 is the calling method itself. Index 1 asks for the frame above it and gets a warning
    // text in place of a prefix, not the name of this test.
    EXPECT_EQ(p->WithFlags(false, false, true, false, 1), "[Warning] StackTrace.FrameCount = 1");
    EXPECT_EQ(p->WithFlags(false, false, true, false, -1),
              "[CodeManager] [GetMethodName] Failed. (The index is unvaliable.)");
}

TEST_F(LogPrefixTest, DebugWritesEachLevelWithThePrefix) {
    MakeProbe()->LogAll(7);
    const auto& entries = engine::Log::Entries();
    // Exactly four entries: the indexing below needs them, and a line logged while the probe was
    // made would fail here.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[0].text, "[LevelProbe.LogAll] ===== GAME START : 7 =====");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[1].text, "[LevelProbe.LogAll] Unexpected : no cell {braces}");
    // Without arguments a text is written as it stands, braces and all.
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[2].text, "[LevelProbe.LogAll] plain {0} text");
    EXPECT_EQ(entries[3].text, "Destroy : [Popup]");
}

// Belongs to no class, so the file's name without its extension takes the place of the class name.
void FreeLogger() { Debug::Log("from a helper"); }

TEST_F(LogPrefixTest, AFreeFunctionIsNamedAfterItsFile) {
    FreeLogger();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "[LogPrefixTest.FreeLogger] from a helper"));
}

}  // namespace
