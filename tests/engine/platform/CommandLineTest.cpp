// The command line is read against one table, which also writes the usage line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace {

using engine::CommandLine;

const CommandLine kLine({
    {"--headless", "", "no window"},
    {"--frames", "N", "stop after N frames"},
    {"--data-dir", "DIR", "saves go to DIR"},
    {"--help", "", "this help", "-h"},
});

struct GoodCase {
    const char* name;
    std::vector<std::string_view> arguments;
    CommandLine::Given given;
};

TEST(CommandLineTest, ValuesFollowTheirOptionOrComeAfterAnEqualsSign) {
    const GoodCase cases[] = {
        {"nothing", {}, {}},
        {"a switch", {"--headless"}, {{"--headless", ""}}},
        {"separate value", {"--frames", "10"}, {{"--frames", "10"}}},
        {"attached value", {"--frames=10"}, {{"--frames", "10"}}},
        {"an equals sign inside the value", {"--data-dir=a=b"}, {{"--data-dir", "a=b"}}},
        {"a value that begins with one dash", {"--frames", "-3"}, {{"--frames", "-3"}}},
        {"short name", {"-h"}, {{"--help", ""}}},
        {"in the order given", {"--frames", "1", "--headless", "--frames=2"},
         {{"--frames", "1"}, {"--headless", ""}, {"--frames", "2"}}},
    };
    for (const GoodCase& c : cases) {
        std::string error;
        const auto given = kLine.Parse(c.arguments, error);
        ASSERT_TRUE(given.has_value()) << c.name << ": " << error;
        EXPECT_EQ(*given, c.given) << c.name;
    }
}

struct BadCase {
    std::vector<std::string_view> arguments;
    const char* named;  // what the message must name
};

TEST(CommandLineTest, EachMistakeIsRefusedNamingTheOption) {
    const BadCase cases[] = {
        {{"--fly"}, "\"--fly\""},
        {{"-x"}, "\"-x\""},
        {{"--frame=3"}, "\"--frame=3\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", ""}, "--frames needs a value, not an empty text"},
        {{"--data-dir="}, "--data-dir needs a value, not an empty text"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},  // not a folder called "--headless"
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "stray"}, "\"stray\""},
    };
    for (const BadCase& c : cases) {
        std::string error;
        EXPECT_FALSE(kLine.Parse(c.arguments, error).has_value()) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(CommandLineTest, TheUsageAndTheHelpListEveryOptionOfTheTable) {
    EXPECT_EQ(kLine.Usage("game"), "usage: game [--headless] [--frames N] [--data-dir DIR] [-h|--help]");
    const std::string help = kLine.Help("game");
    EXPECT_EQ(help.rfind(kLine.Usage("game") + "\n", 0), 0u) << help;
    EXPECT_NE(help.find("  --frames N      stop after N frames\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  -h|--help       this help\n"), std::string::npos) << help;
}

}  // namespace
