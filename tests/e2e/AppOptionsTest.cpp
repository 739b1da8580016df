// The game program as the player (and CI) starts it: its command line and a headless run with a screenshot.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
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

TEST(AppOptionsTest, BadOptionValuesAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames=ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--screen", "720by1280"}, "--screen"},
        {{"--screen", "0x1280"}, "--screen"},
        // Shapes the screen fit is not made for: a strip, a landscape screen, one too tall for a phone, and
        // a tablet shape too large to draw in a frame's time.
        {{"--screen", "16384x1"}, "from 4:3 (a tablet) to 21:9 (a phone)"},
        {{"--screen", "1280x720"}, "--screen"},
        {{"--screen", "720x1700"}, "--screen"},
        {{"--screen=12288x16384"}, "at most 4096 pixels a side"},
        {{"--level", "0"}, "--level"},
        {{"--level", "one"}, "--level"},
        {{"--level", "99999"}, "--level"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--resources="}, "--resources needs a value"},
        {{"--resources", "/no/such/folder"}, "--resources names no folder: \"/no/such/folder\""},
        {{"--clock", "tomorrow"}, "--clock"},
        {{"--clock", "2024-02-30 12:00"}, "--clock"},
        {{"--clock"}, "--clock"},
        {{"--clock", kFixedClock}, "--clock fixes the clock of a --headless run only"},  // a window keeps the device's own
        // The editor's window may be landscape, but not beyond what the renderer draws.
        {{"--editor", "--screen", "8192x4096"}, "--screen needs at most 4096 pixels a side"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunGame(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.args.front();
        EXPECT_NE(outcome.errors.find(c.named), std::string::npos) << outcome.errors;
    }
}

TEST(AppOptionsTest, HelpAndVersionAnswerOnStandardOutputAndExitWithZero) {
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = RunGame({help});
        EXPECT_EQ(outcome.exitCode, 0) << help << outcome.errors;
        EXPECT_EQ(outcome.output.rfind("usage: plimberry [--headless]", 0), 0u) << outcome.output;
        EXPECT_NE(outcome.output.find("--level N"), std::string::npos) << outcome.output;
    }
    const Outcome version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.errors;
    EXPECT_EQ(version.output, "plimberry " + engine::Application::version() + "\n");
}

// What stands at the screenshot's path and is not a file stays as it was, and the run says it failed.
TEST(AppOptionsTest, AScreenshotIsNotWrittenOverAFifoOrALink) {
    enginetest::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("elsewhere.png", (folder / "link.png").c_str()), 0);
    for (const char* name : {"pipe", "link.png"}) {
        const std::string shot = folder / name;
        const Outcome outcome =
            RunGame({"--headless", "--clock", kFixedClock, "--frames", "1", "--screenshot", shot, "--data-dir", folder / "data"});
        EXPECT_EQ(outcome.exitCode, 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find("the screenshot could not be written to " + shot), std::string::npos) << outcome.errors;
        EXPECT_NE(outcome.errors.find("not a regular file"), std::string::npos) << outcome.errors;
    }
    struct stat info {};
    ASSERT_EQ(::lstat((folder / "pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat((folder / "link.png").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_FALSE(engine::Files::Exists(folder / "elsewhere.png"));
}

// The log file is appended to only when it is a file of its own: a FIFO in its place would hold the game
// until something reads it, a link would add the log to another file.
TEST(AppOptionsTest, TheLogIsNotWrittenThroughAFifoOrALinkInItsPlace) {
    enginetest::TempFolder folder;
    ASSERT_TRUE(engine::Files::WriteAllText(folder / "other.txt", "kept"));
    for (const char* kind : {"fifo", "link"}) {
        const std::string data = folder / kind;
        ASSERT_TRUE(engine::Files::CreateDirectories(data));
        const std::string log = data + "/plimberry.log";
        ASSERT_EQ(std::string(kind) == "fifo" ? ::mkfifo(log.c_str(), 0600) : ::symlink((folder / "other.txt").c_str(), log.c_str()), 0);
        const Outcome outcome = RunGame({"--headless", "--clock", kFixedClock, "--frames", "1", "--data-dir", data});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_NE(outcome.errors.find("cannot open the log file " + log + " as a regular file"), std::string::npos)
            << outcome.errors;
    }
    EXPECT_EQ(engine::Files::ReadAllText(folder / "other.txt"), "kept");
}

TEST(AppOptionsTest, AHeadlessRunWritesTheScreenAsAPortraitPng) {
    enginetest::TempFolder folder;
    const std::string shot = folder / "title.png";
    // "--opt=value" reads as "--opt value".
    const Outcome outcome =
        RunGame({"--headless", "--clock=" + std::string(kFixedClock), "--frames=5", "--screenshot=" + shot, "--data-dir", folder / "data"});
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
