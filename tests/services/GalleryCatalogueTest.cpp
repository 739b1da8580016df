// The catalogue's texts become folder names, file names and request addresses: a catalogue is taken only
// when every row is a gallery picture in its place, and what it says reaches the log only escaped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/GalleryCatalogue.h"

namespace {

TEST(GalleryCatalogueTest, ARowInItsPlaceWithAKnownThemeIsAllItTakes) {
    const GalleryCatalogue::Parsed parsed =
        GalleryCatalogue::Parse("\xEF\xBB\xBFNo,Theme,Video,Note\r\n1,hobby,0,x\r\n2,\"garden life\",1,\"a, b\"\r\n3,fruits\r\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.rows.size(), 3u);
    EXPECT_EQ(CsvField(parsed.rows[1], "No").ToInt(), 2);
    EXPECT_EQ(CsvField(parsed.rows[1], "Theme").ToString(), "garden life");
    EXPECT_EQ(CsvField(parsed.rows[1], "Video").ToString(), "1");
    EXPECT_EQ(CsvField(parsed.rows[1], "Note").ToString(), "a, b") << "other columns are carried";
    EXPECT_FALSE(parsed.rows[2].contains("Video")) << "a short row sets the columns it has";
    // The columns may stand in any order.
    EXPECT_TRUE(GalleryCatalogue::Parse("Video,Theme,No\n0,money,1\n").error.empty());
}

// One bad row refuses the whole catalogue: the rows after it would move to other indexes.
TEST(GalleryCatalogueTest, OneBadRowRefusesTheWhole) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::string good = "No,Theme,Video\n1,hobby,0\n";
    const std::vector<Case> cases = {
        {"empty", ""},
        {"header only", "No,Theme,Video\n"},
        {"no picture", "No,Theme,Video\n\n"},
        {"an HTML page", "<html><body><h1>Service Unavailable</h1></body></html>\n<p>try later</p>\n"},
        {"no Theme column", "No,Video\n1,0\n"},
        {"the header in quotes", "\"No\",\"Theme\",\"Video\"\n1,hobby,0\n"},
        {"a climbing theme", good + "2,..,0\n"},
        {"a theme with a separator", good + "2,hobby/../../etc,0\n"},
        {"a rooted theme", good + "2,/tmp,0\n"},
        {"a theme with control characters", good + "2,hob\x1b[31mby,0\n"},
        {"a theme in other letters", good + "2,Hobby,0\n"},
        {"an unknown theme", good + "2,dinosaurs,0\n"},
        {"no theme", good + "2,,0\n"},
        {"a number out of place", good + "3,hobby,0\n"},
        {"a repeated number", good + "1,hobby,0\n"},
        {"a huge number", "No,Theme,Video\n99999999999999999999,hobby,0\n"},
        {"a number above 9999", "No,Theme,Video\n10000,hobby,0\n"},
        {"zero", "No,Theme,Video\n0,hobby,0\n"},
        {"a negative number", "No,Theme,Video\n-1,hobby,0\n"},
        {"a decimal", "No,Theme,Video\n1.5,hobby,0\n"},
        {"too large", "No,Theme,Video\n" + std::string(GalleryCatalogue::kMaxBytes, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GalleryCatalogue::Parsed parsed = GalleryCatalogue::Parse(c.text);
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_TRUE(parsed.rows.empty());
        for (char ch : parsed.error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "the refusal is fit for the log";
    }
}

// A long line of garbage is read in one linear pass (no backtracking pattern, no deep recursion).
TEST(GalleryCatalogueTest, ALongGarbageLineIsRefusedQuietly) {
    std::string line;
    for (int i = 0; i < 200000; ++i) line += i % 3 ? "\"," : "a";
    const GalleryCatalogue::Parsed parsed = GalleryCatalogue::Parse("No,Theme,Video\n" + line + "\n");
    EXPECT_FALSE(parsed.error.empty());
}

TEST(GalleryCatalogueTest, TextInTheLogIsEscapedAndShortened) {
    EXPECT_EQ(ForLog("garden life"), "garden life");
    EXPECT_EQ(ForLog("a\nFAKE [Complete] b"), "a\\x0AFAKE [Complete] b");
    EXPECT_EQ(ForLog("\x1b[2J\\"), "\\x1B[2J\\\\");
    EXPECT_EQ(ForLog("caf\xC3\xA9"), "caf\\xC3\\xA9");
    const std::string shortened = ForLog(std::string(1000, 'x'), 40);
    EXPECT_EQ(shortened, std::string(40, 'x') + "...");
}

}  // namespace
