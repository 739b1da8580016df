// The seams' list: a seam is listed from its making to its end (with its owner's object, copies on their own),
// it is unfilled until something fills it, and a call through an unfilled one reports it once and answers
// its fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Seam.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Log;
using engine::LogLevel;

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A scene object that reaches another part of the game through a seam.
class Caller final : public engine::Component {
public:
    Seam<int(int)> twice{"Caller.twice"};
};

using SeamTest = EngineTest;

TEST_F(SeamTest, ASeamIsListedUnfilledUntilFilledAndLeavesTheListWithItsOwner) {
    std::optional<Seam<void()>> seam;
    seam.emplace("SeamTest.open");
    EXPECT_TRUE(Listed(SeamBase::Registered(), "SeamTest.open"));
    EXPECT_TRUE(Listed(SeamBase::Unfilled(), "SeamTest.open"));

    *seam = [] {};
    EXPECT_TRUE(*seam);
    EXPECT_FALSE(Listed(SeamBase::Unfilled(), "SeamTest.open"));
    *seam = nullptr;
    EXPECT_TRUE(Listed(SeamBase::Unfilled(), "SeamTest.open"));

    {
        // A copy is a seam of its own: filled as the original was, and still listed after the original goes.
        *seam = [] {};
        Seam<void()> copy = *seam;
        seam.reset();
        EXPECT_TRUE(Listed(SeamBase::Registered(), "SeamTest.open"));
        EXPECT_FALSE(Listed(SeamBase::Unfilled(), "SeamTest.open"));
        // Any one unfilled seam of a name keeps the name on the unfilled list.
        Seam<void()> another{"SeamTest.open"};
        EXPECT_TRUE(Listed(SeamBase::Unfilled(), "SeamTest.open"));
    }
    EXPECT_FALSE(Listed(SeamBase::Registered(), "SeamTest.open"));
}

TEST_F(SeamTest, ASeamOfASceneObjectGoesWithTheObject) {
    Caller* caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    EXPECT_TRUE(Listed(SeamBase::Unfilled(), "Caller.twice"));
    caller->twice = [](int value) { return value * 2; };
    EXPECT_EQ(caller->twice(21), 42);

    engine::GameObject::Create("Caller")->AddComponent<Caller>();
    EXPECT_TRUE(Listed(SeamBase::Unfilled(), "Caller.twice"));
    ShutDownEngine();
    EXPECT_FALSE(Listed(SeamBase::Registered(), "Caller.twice"));
}

TEST_F(SeamTest, ACallThroughAnUnfilledSeamReportsItOnceAndAnswersItsFallback) {
    Seam<int(int)> bare{"SeamTest.count"};
    Seam<bool()> ready{"SeamTest.ready", [] { return true; }};
    Log::ClearEntries();

    EXPECT_EQ(bare(5), 0);
    EXPECT_EQ(bare(6), 0);
    EXPECT_TRUE(ready());
    EXPECT_EQ(Log::Count(LogLevel::Error, "SeamTest.count"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "SeamTest.ready"), 1);

    bare = [](int value) { return value + 1; };
    ready = [] { return false; };
    EXPECT_EQ(bare(5), 6);
    EXPECT_FALSE(ready());
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
}

}  // namespace
