// Writing CSV rows, and reading back what was written.
#include "foundation/CsvFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/CSVReader.h"
#include "tests/support/TestEngine.h"

namespace {

// Writes rows through CsvFileWriter, to a string stream or to a file, and compares the exact
// output or reads it back with CSVReader. In each test the rows come first, then Dispose, and only
// then is the result examined. Dispose also reports whether the writing succeeded.
class CsvWriterTest : public EngineTest {};

TEST_F(CsvWriterTest, QuotesOnlyFieldsThatNeedIt) {
    std::ostringstream out;
    {
        // The stream is declared outside this block, so it outlives the writer that refers to it.
        CsvFileWriter writer(out);
        writer.WriteRow({"word", "with,comma", "say \"hi\""});
        writer.WriteRow(std::vector<std::string>{"two\nlines", "", "cr\rhere"});
        EXPECT_TRUE(writer.Dispose());
    }
    // A comma, a quote, a line feed or a carriage return puts a field in quotes, and quotes inside
    // it are doubled. An empty field is written as nothing between its delimiters, and a row ends
    // with a single line feed.
    EXPECT_EQ(out.str(), "word,\"with,comma\",\"say \"\"hi\"\"\"\n\"two\nlines\",,\"cr\rhere\"\n");
}

TEST_F(CsvWriterTest, AChangedDelimiterOrQuoteIsTheOneEscaped) {
    std::ostringstream out;
    CsvFileWriter writer(out);
    // Set before the first row. With ';' as delimiter the comma in "a,b" is an ordinary character,
    // so that field stays unquoted.
    writer.Delimiter = ';';
    writer.Quote = '\'';
    writer.WriteRow({"a,b", "c;d", "it's"});
    writer.Dispose();
    EXPECT_EQ(out.str(), "a,b;'c;d';'it''s'\n");
}

TEST_F(CsvWriterTest, WritesAFileAndReportsOneThatCannotBeOpened) {
    // The process id in the name keeps test runs going on at the same time from writing to the
    // same file.
    std::filesystem::path path =
        std::filesystem::path(PLIMBERRY_TEST_BINARY_DIR) / ("csv_writer_" + std::to_string(::getpid()) + ".csv");
    {
        CsvFileWriter writer(path.string());
        ASSERT_TRUE(writer.IsOpen());
        writer.WriteRow({"LEVEL", "REWARD_ITEM"});
        writer.WriteRow({"3", "x0100"});
        EXPECT_TRUE(writer.Dispose());
        writer.WriteRow({"4", "x0000"});  // too late: refused, and the answer says so
        EXPECT_FALSE(writer.Dispose());
    }
    CsvRows rows = CSVReader::ReadFile(path.string());
    // Removed before the checks, so a failing one does not leave the file behind. The one row read
    // also shows that the refused row never reached the file.
    std::filesystem::remove(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("LEVEL").ToInt(), 3);
    EXPECT_EQ(rows[0].at("REWARD_ITEM").ToString(), "x0100");

    // A file that cannot be opened raises no exception: IsOpen tells it at once, and Dispose again
    // at the end, even after a row was offered.
    CsvFileWriter nowhere("/nonexistent-folder/LevelData_1.csv");
    EXPECT_FALSE(nowhere.IsOpen());
    nowhere.WriteRow({"x"});
    EXPECT_FALSE(nowhere.Dispose());
}

TEST_F(CsvWriterTest, WhatIsWrittenReadsBackTheSame) {
    // Every text without a backslash comes back whole (texts that read as numbers come back as numbers).
    const std::vector<std::string> texts = {
        "plain",
        "a,b,c",
        "\"",
        "\"quoted\"",
        "\"\"",
        "5\" tall",
        "a\"b\"c",
        "\n\r",
        "\r\n\r\n",
        "say \"hi\", then go",
        "ends with quote\"",
        "two\nlines",
        "windows\r\nbreak",
        "\r",
        ",",
        "",
        "  padded  ",
        "x0100",
        "x007",
        "O-1-12x;X-1-10x;O00-13x",
        "한국어, 日本語 \"引用\"",
        "emoji 🎈,\n\"🫧\"",
    };
    std::ostringstream out;
    CsvFileWriter writer(out);
    writer.WriteRow({"KEY", "TEXT", "AFTER", "LAST"});
    // Each text stands once between other fields and once at the end of the record, where a line
    // break follows it instead of a comma. The key in front keeps a record from beginning with a
    // comma, which the reader would skip.
    for (size_t i = 0; i < texts.size(); ++i) writer.WriteRow({"k" + std::to_string(i), texts[i], "end", texts[i]});
    writer.Dispose();

    CsvRows rows = CSVReader::ReadText(out.str());
    // A line break taken for the end of a record would change the number of rows, and the loop
    // below would then index wrongly, so the test stops here.
    ASSERT_EQ(rows.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(rows[i].at("KEY").ToString(), "k" + std::to_string(i));
        EXPECT_TRUE(rows[i].at("TEXT").IsText()) << texts[i];
        EXPECT_EQ(rows[i].at("TEXT").ToString(), texts[i]);
        EXPECT_EQ(rows[i].at("AFTER").ToString(), "end") << texts[i];
        EXPECT_EQ(rows[i].at("LAST").ToString(), texts[i]);  // at the end of the record too
    }
}

}  // namespace
