// Reading the game's CSV files: the dialect, its edge cases, long CELL lines and where files come from.
#include "foundation/CSVReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "tests/support/TestEngine.h"

namespace {

class CsvReaderTest : public EngineTest {
protected:
    void TearDown() override {
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        engine::Application::SetPaths(savedPaths);
        if (!root.empty()) std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }

    // A Resources/ and StreamingAssets/ pair of our own for the test.
    void UseFolders() {
        root = std::filesystem::path(PLIMBERRY_TEST_BINARY_DIR) / ("csv_reader_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Resources");
        std::filesystem::create_directories(root / "StreamingAssets");
        engine::AppPaths paths;
        paths.persistentDataPath = (root / "data").string();
        paths.resourcesPath = (root / "Resources").string();
        paths.streamingAssetsPath = (root / "StreamingAssets").string();
        engine::Application::SetPaths(paths);
    }
    void Put(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream((root / relative), std::ios::binary) << text;
    }

    static bool ErrorLogged() { return engine::Log::Count(engine::LogLevel::Error, "lines : Empty !!") > 0; }

    std::filesystem::path root;
    engine::AppPaths savedPaths{engine::Application::persistentDataPath(), engine::Application::resourcesPath(),
                                engine::Application::streamingAssetsPath()};
};

TEST_F(CsvReaderTest, QuotedCommaStaysInOneField) {
    CsvRows rows = CSVReader::ReadText("A,B\n1,\"x,y\"\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].at("A").IsInt());
    EXPECT_EQ(rows[0].at("A").ToInt(), 1);
    EXPECT_EQ(rows[0].at("B").ToString(), "x,y");
}

struct FieldCase {
    const char* field;  // as it stands in the file
    const char* text;   // what the game reads
};

TEST_F(CsvReaderTest, FieldsReadAsTheWriterWroteThem) {
    const FieldCase cases[] = {
        {"plain", "plain"},
        {"\"x,y\"", "x,y"},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},         // doubled quotes read as one, the enclosing pair removed
        {"\"\"\"quoted\"\"\"", "\"quoted\""},
        {"\"\"", ""},
        {"\"\"\"\"", "\""},
        {"a\\nb", "a\nb"},                             // backslash + n is the string table's line break
        {"a\\b", "ab"},                                // any other backslash is dropped
        {"\"a\\nb,c\"", "a\nb,c"},
        {"\"a\\\"\"b\"", "a\"b"},                       // the backslash rules apply after unquoting
        {"tail\\", "tail"},
        {"\"x\"tail", "x\"tail"},                      // not enclosed: only the quotes at the ends go
        {"\"\"x\"tail", "x\"tail"},
        {"half\"", "half"},
        {"\"open", "open"},
        {"5\" tall", "5\" tall"},
        {"a\"b\"c", "a\"b\"c"},
    };
    for (const FieldCase& c : cases) {
        // One column, so that the field's own quotes decide nothing about where it ends.
        CsvRows rows = CSVReader::ReadText(std::string("V\n") + c.field + "\n");
        ASSERT_EQ(rows.size(), 1u) << c.field;
        EXPECT_EQ(rows[0].at("V").ToString(), c.text) << c.field;
    }
}

TEST_F(CsvReaderTest, AQuotedLineBreakBelongsToTheField) {
    CsvRows rows = CSVReader::ReadText(
        "KEY,V,W\r\nk,\"two\r\nlines\",after\r\nnext,\"a\nb\"\"\n\r\",1\r\nlast,\"\r\",\"\n\"\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("V").ToString(), "two\r\nlines");
    EXPECT_EQ(rows[0].at("W").ToString(), "after");
    EXPECT_EQ(rows[1].at("V").ToString(), "a\nb\"\n\r");
    EXPECT_EQ(rows[1].at("W").ToInt(), 1);
    EXPECT_EQ(rows[2].at("V").ToString(), "\r");
    EXPECT_EQ(rows[2].at("W").ToString(), "\n");
}

TEST_F(CsvReaderTest, AStrayQuoteDoesNotSwallowTheNextLines) {
    // A quote inside an unquoted text opens nothing. Its line splits as the comma rule says: the one quote
    // after the comma keeps that comma, so KEY takes the whole line.
    CsvRows rows = CSVReader::ReadText("KEY,V\nk,5\" tall\nm,2\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("KEY").ToString(), "k,5\" tall");
    EXPECT_EQ(rows[0].count("V"), 0u);
    EXPECT_EQ(rows[1].at("KEY").ToString(), "m");
    EXPECT_EQ(rows[1].at("V").ToInt(), 2);

    // A quoted field that never closes reads as if its opening quote were a plain character.
    // (The doubled quotes after it would not close it either, and still read as a quoted quote.)
    rows = CSVReader::ReadText("KEY,V\nk,\"open\nm,2\nn,\"\"\"\"\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("KEY").ToString(), "k,\"open");
    EXPECT_EQ(rows[1].at("V").ToInt(), 2);
    EXPECT_EQ(rows[2].at("V").ToString(), "\"");
    EXPECT_EQ(CSVReader::SplitLines("A\n\"").size(), 2u);
}

TEST_F(CsvReaderTest, SplitsAtCommasOutsideQuotes) {
    // The comma splits when an even number of quotes follows it to the end of the line.
    auto fields = CSVReader::SplitFields("a,\"b,c\",\"d\"\"e,f\",,g");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], "a");
    EXPECT_EQ(fields[1], "\"b,c\"");
    EXPECT_EQ(fields[2], "\"d\"\"e,f\"");
    EXPECT_EQ(fields[3], "");
    EXPECT_EQ(fields[4], "g");
    // An odd number of quotes after a comma keeps it: the line's one stray quote joins what comes before it.
    auto stray = CSVReader::SplitFields("a,b\"c");
    ASSERT_EQ(stray.size(), 1u);
    EXPECT_EQ(stray[0], "a,b\"c");
}

// The pattern our files were first split with: a comma followed by an even number of quotes to the end of
// the record. The reader splits by hand (the pattern's engine overflows its stack on long CELL lines); on
// short lines the pattern still serves as the judge of where the splits fall.
std::vector<std::string> SplitByPattern(const std::string& line) {
    static const std::regex comma(",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))");
    std::vector<std::string> fields;
    size_t start = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), comma); it != std::sregex_iterator(); ++it) {
        size_t at = static_cast<size_t>(it->position());
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

TEST_F(CsvReaderTest, SplitsWhereTheCommaPatternSplits) {
    // Every line of up to seven characters made of a letter, commas and quotes.
    const char alphabet[] = {'a', ',', '"'};
    for (int length = 0; length <= 7; ++length) {
        int count = 1;
        for (int k = 0; k < length; ++k) count *= 3;
        for (int n = 0; n < count; ++n) {
            std::string line;
            for (int k = 0, rest = n; k < length; ++k, rest /= 3) line.push_back(alphabet[rest % 3]);
            std::vector<std::string> expected = SplitByPattern(line);
            std::vector<std::string_view> fields = CSVReader::SplitFields(line);
            ASSERT_EQ(std::vector<std::string>(fields.begin(), fields.end()), expected) << line;
        }
    }
}

TEST_F(CsvReaderTest, SkipsEmptyLinesAndLinesBeginningWithAComma) {
    CsvRows rows = CSVReader::ReadText("A,B\n1,2\n\n,3\n4,5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("A").ToInt(), 1);
    EXPECT_EQ(rows[1].at("A").ToInt(), 4);
    EXPECT_FALSE(ErrorLogged());
}

TEST_F(CsvReaderTest, HeaderAloneGivesNoRowsAndNoError) {
    EXPECT_TRUE(CSVReader::ReadText("A,B\n").empty());
    EXPECT_FALSE(ErrorLogged());
}

TEST_F(CsvReaderTest, OneLineWithoutBreakGivesTheError) {
    EXPECT_TRUE(CSVReader::ReadText("A,B").empty());
    EXPECT_TRUE(ErrorLogged());
    engine::Log::ClearEntries();
    EXPECT_TRUE(CSVReader::ReadText("").empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "[CSVReader.ReadText] lines : Empty !!"));
}

TEST_F(CsvReaderTest, ColumnsAndFieldsOfDifferentCounts) {
    CsvRows rows = CSVReader::ReadText("A,B,A\n1,2,3,4\n5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0].at("A").ToInt(), 3);  // a later column of the same name wins
    EXPECT_EQ(rows[0].at("B").ToInt(), 2);
    EXPECT_EQ(rows[1].size(), 1u);          // fewer fields: the missing columns are absent
    EXPECT_EQ(rows[1].count("B"), 0u);
}

TEST_F(CsvReaderTest, HeaderNamesAreTakenAsTheyStand) {
    CsvRows rows = CSVReader::ReadText("\"A\", B\n1,2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].count("\"A\""), 1u);
    EXPECT_EQ(rows[0].count(" B"), 1u);
}

TEST_F(CsvReaderTest, AByteOrderMarkIsNotPartOfTheFirstName) {
    CsvRows rows = CSVReader::ReadText("\xEF\xBB\xBFLEVEL,CELL\n1,X-1-10x\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("LEVEL").ToInt(), 1);
}

TEST_F(CsvReaderTest, EveryLineEndingReadsTheSame) {
    for (const char* end : {"\r\n", "\n", "\r", "\n\r"}) {
        std::string e = end;
        CsvRows rows = CSVReader::ReadText("A,B" + e + "1,x" + e + "2,y" + e);
        ASSERT_EQ(rows.size(), 2u) << "ending of " << e.size() << " characters";
        EXPECT_EQ(rows[0].at("B").ToString(), "x");
        EXPECT_EQ(rows[1].at("A").ToInt(), 2);
        EXPECT_EQ(rows[1].at("B").ToString(), "y");
    }
    // Two breaks in a row make an empty line, which is skipped.
    EXPECT_EQ(CSVReader::SplitLines("a\r\n\rb").size(), 3u);
}

TEST_F(CsvReaderTest, ReadsALineOfFortyKilobytes) {
    // A 64 x 64 field of cell codes: 4096 codes of 7 characters joined by ';', and more.
    std::string cell;
    for (int i = 0; i < 5120; ++i) cell += (i ? ";" : "") + std::string(i % 3 ? "X-1-10x" : "O-1-12x");
    ASSERT_GT(cell.size(), 40000u);
    std::string text = "LEVEL,CELL,GRID_X\n12," + cell + ",64\n";
    CsvRows rows = CSVReader::ReadText(text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("CELL").ToString(), cell);
    EXPECT_EQ(rows[0].at("GRID_X").ToInt(), 64);
    // Quotes all along the line cost no more.
    std::string quoted = "\"" + std::string(40000, 'q') + "\"\"" + std::string(100, ',') + "\"";
    rows = CSVReader::ReadText("A,B\n" + quoted + ",2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("A").ToString().size(), 40101u);
    EXPECT_EQ(rows[0].at("B").ToInt(), 2);
    // And so does a quote that opens 40 KB of text and never closes.
    std::string open = "\"";
    for (int i = 0; i < 20000; ++i) open += "a,";
    rows = CSVReader::ReadText("A,B\n" + open + "\nnext,2\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("A").ToString(), "a");
    EXPECT_EQ(rows[1].at("B").ToInt(), 2);
}

TEST_F(CsvReaderTest, LevelFilesComeFromTheLevelFolderOfTheResources) {
    UseFolders();
    Put("Resources/LevelData/B/LevelData_3.csv", "LEVEL,BUBBLE_COLOR\n3,x012345\n");
    Put("Resources/StringData.csv", "KEY,영어\n0,\n1,Play\n");
    CSVReader::levelFolder = "LevelData/B";
    CsvRows level = CSVReader::Read("LevelData_3");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].at("BUBBLE_COLOR").ToString(), "x012345");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "[CSVReader.Read] Resources/LevelData/B/LevelData_3.csv"));

    CsvRows strings = CSVReader::Read("StringData", true);
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[1].at("영어").ToString(), "Play");
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Info, "StringData"));
}

TEST_F(CsvReaderTest, InsideTheEditorLevelFilesComeFromTheShippedData) {
    UseFolders();
    Put("StreamingAssets/LevelData/LevelData_5.csv", "LEVEL\n5\n");
    Put("StreamingAssets/LevelData/Summary/LevelSummary_Editor.csv", "LEVEL\n9\n");
    Put("Resources/LevelData/LevelData_5.csv", "LEVEL\n500\n");
    CSVReader::isLevelEditor = true;
    CsvRows rows = CSVReader::Read("LevelData_5");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("LEVEL").ToInt(), 5);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "StreamingAssets/LevelData/LevelData_5.csv"));
    CsvRows summary = CSVReader::Read("LevelSummary_Editor", false, "Summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].at("LEVEL").ToInt(), 9);
}

TEST_F(CsvReaderTest, AMissingSourceIsEmptyWithTheError) {
    UseFolders();
    EXPECT_TRUE(CSVReader::Read("LevelData_404").empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "[CSVReader.Read] lines : Empty !!"));
    EXPECT_TRUE(CSVReader::ReadFile((root / "nothing.csv").string()).empty());
}

TEST_F(CsvReaderTest, ANameCannotLeaveItsFolder) {
    UseFolders();
    Put("secret.csv", "A\n1\n");
    CSVReader::isLevelEditor = true;
    EXPECT_TRUE(CSVReader::Read("../../secret_Level").empty());
    EXPECT_TRUE(CSVReader::Read("LevelData_1", false, "../..").empty());
    EXPECT_TRUE(engine::Log::Count(engine::LogLevel::Warning, "Refused") >= 2);
}

TEST_F(CsvReaderTest, ReadsAFileByPath) {
    UseFolders();
    Put("tool/LevelSummary_9.csv", "LEVEL,REWARD_ITEM\n9,x0100\n");
    CsvRows rows = CSVReader::ReadFile((root / "tool/LevelSummary_9.csv").string());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("REWARD_ITEM").ToString(), "x0100");
}

}  // namespace
