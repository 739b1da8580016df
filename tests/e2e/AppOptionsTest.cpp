// The game program as the player (and CI) starts it: its command line and a headless run with a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/render/PixelImage.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/Format.h"
#include "tests/e2e/GameProgram.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using e2e::Outcome;
using e2e::RunGame;

// The start that makes a headless run draw the same pictures on every day it runs.
constexpr const char* kFixedClock = "2024-05-10 12:00";

TEST(AppOptionsTest, AnUnknownOptionIsNamedWithTheUsageAndExitsWithTwo) {
    const Outcome outcome = RunGame({"--headless", "--fly"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.errors.find("--fly"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("usage: plimberry"), std::string::npos) << outcome.errors;
}

TEST(AppOptionsTest, BadOptionValuesAreRefused) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--frames", "ten"}, {"--frames", "-3"},
                                                 {"--screen", "720by1280"}, {"--screen", "0x1280"}, {"--frames"},
                                                 {"--level", "0"}, {"--level", "one"}, {"--level", "99999"},
                                                 {"--clock", "tomorrow"}, {"--clock", "2024-02-30 12:00"}, {"--clock"},
                                                 // a window keeps the device's own clock
                                                 {"--clock", kFixedClock}}) {
        const Outcome outcome = RunGame(args);
        EXPECT_EQ(outcome.exitCode, 2) << args.front();
        EXPECT_NE(outcome.errors.find(args.front()), std::string::npos) << outcome.errors;
    }
}

TEST(AppOptionsTest, AHeadlessRunWritesTheScreenAsAPortraitPng) {
    enginetest::TempFolder folder;
    const std::string shot = folder / "title.png";
    const Outcome outcome =
        RunGame({"--headless", "--clock", kFixedClock, "--frames", "5", "--screenshot", shot, "--data-dir", folder / "data"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto image = engine::LoadImageFile(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    // Something was drawn: the screen is not one flat colour.
    const auto corner = image->At(0, 0);
    int differing = 0;
    for (int y = 0; y < image->height; y += 40)
        for (int x = 0; x < image->width; x += 40) differing += image->At(x, y) == corner ? 0 : 1;
    EXPECT_GT(differing, 10);
}

TEST(AppOptionsTest, TheScreenOptionSetsTheHeadlessScreenSize) {
    enginetest::TempFolder folder;
    const std::string shot = folder / "tablet.png";
    const Outcome outcome = RunGame(
        {"--headless", "--clock", kFixedClock, "--frames", "1", "--screen", "300x400", "--screenshot", shot, "--data-dir",
         folder / "data"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto image = engine::LoadImageFile(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 300);
    EXPECT_EQ(image->height, 400);
}

TEST(AppOptionsTest, TheLevelOptionPlaysThatLevelStraightAway) {
    enginetest::TempFolder folder;
    const Outcome outcome =
        RunGame({"--headless", "--clock", kFixedClock, "--level", "2", "--frames", "300", "--data-dir", folder / "data"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    std::ifstream log(folder / "data/plimberry.log");
    const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("===== GAME START : 2 ====="), std::string::npos) << written;
}

// A headless run on a data folder dates what it stores by the real day, unless its clock is fixed. The
// first launch stores the install date once the title has handed over to the game.
TEST(AppOptionsTest, AHeadlessRunDatesWhatItStoresByTheRealDayUnlessTheClockIsFixed) {
    struct Case {
        std::vector<std::string> clock;
        bool today;
    };
    for (const Case& c : {Case{{}, true}, Case{{"--clock", kFixedClock}, false}}) {
        enginetest::TempFolder folder;
        std::vector<std::string> args{"--headless", "--frames", "200", "--data-dir", folder / "data"};
        args.insert(args.end(), c.clock.begin(), c.clock.end());
        const std::string before = FormatDate(engine::SystemClock::ReadLocalTime(), "yyyyMMdd");
        const Outcome outcome = RunGame(args);
        const std::string after = FormatDate(engine::SystemClock::ReadLocalTime(), "yyyyMMdd");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        const std::string installed =
            engine::MakeFilePrefStore(folder / "data/prefs.sqlite")->GetString("FIRST_INSTALL_DATE", "-1");
        if (c.today)
            EXPECT_TRUE(installed == before || installed == after) << installed << ", today " << before;
        else
            EXPECT_EQ(installed, "20240510");
    }
}

}  // namespace
