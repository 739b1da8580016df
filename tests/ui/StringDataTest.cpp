// The string table as the game reads it: every row holds a text in every language, nothing turns into a
// number, and a row that ends early shows English rather than nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/CsvValue.h"
#include "tests/ui/LanguageTestFixture.h"
#include "ui/StringData.h"

namespace {

class StringDataTest : public LanguageTest {};

TEST_F(StringDataTest, EveryShippedRowHasAllEighteenLanguagesAsTexts) {
    const StringData table = StringData::Load();
    ASSERT_EQ(table.rowCount(), 253) << "the placeholder row and 252 texts";
    std::vector<int> columns;
    for (const std::string& name : manager->oLanguages) {
        columns.push_back(table.ColumnIndex(name));
        EXPECT_GE(columns.back(), 0) << "no column " << name;
    }
    EXPECT_EQ(table.Row(0).front(), "LANGUAGE");
    for (int row = 0; row < table.rowCount(); ++row) {
        const std::vector<std::string>& fields = table.Row(row);
        SCOPED_TRACE(fields.front());
        if (row > 0) {
            char key[16];
            std::snprintf(key, sizeof key, "T%03d", row - 1);
            EXPECT_EQ(fields.front(), key) << "text index " << row - 1 << " is keyed by its number";
        }
        ASSERT_EQ(fields.size(), table.columns().size());
        for (size_t language = 0; language < columns.size(); ++language) {
            const std::string& cell = fields[static_cast<size_t>(columns[language])];
            EXPECT_FALSE(cell.empty()) << manager->oLanguages[language];
            // The typed reader's view of the cell: a number there would be a number for any tool that reads
            // the table the way level files are read.
            EXPECT_TRUE(CsvValue::Parse(cell).IsText()) << manager->oLanguages[language] << ": " << cell;
        }
    }
}

// With LANGUAGE as row 0, T000 is row 1. Cells that look like numbers keep their spelling, such as
// the zeros of 007. Quotes keep the comma in 1,5 from splitting the cell, a doubled quote reads as
// one, and a backslash followed by n becomes a line break.
TEST_F(StringDataTest, CellsStayTheTextsTheyAre) {
    const StringData table = StringData::Parse(
        "KEY,영어,한국어\n"
        "LANGUAGE,English,한국어\n"
        "T000,100,\"1,5\"\n"
        "T001,007,-2.5e3\n"
        "T002,\"Say \"\"hi\"\"\",Two\\nlines\n");
    ASSERT_EQ(table.rowCount(), 4);
    const int english = table.ColumnIndex("영어"), korean = table.ColumnIndex("한국어");
    EXPECT_EQ(table.Cell(1, english, english), "100");
    EXPECT_EQ(table.Cell(1, korean, english), "1,5");
    EXPECT_EQ(table.Cell(2, english, english), "007");
    EXPECT_EQ(table.Cell(2, korean, english), "-2.5e3");
    EXPECT_EQ(table.Cell(3, english, english), "Say \"hi\"");
    EXPECT_EQ(table.Cell(3, korean, english), "Two\nlines");
}

TEST_F(StringDataTest, AShortRowShowsEnglishOrItsKeyAndALineWithoutKeyTakesNoIndex) {
    UseTable(
        "KEY,한국어,영어,태국어\n"
        "LANGUAGE,한국어,English,ไทย\n"
        "T000,가,A,ก\n"
        "T001,나,B\n"
        ",skipped,row,x\n"
        "T002,다,C,ค\n"
        "T003,라\n");
    SetDeviceLocale("th_TH.UTF-8");
    FirstStart();
    manager->Initialize();
    ASSERT_EQ(manager->currentLanguage, LanguageManager::kThai);
    EXPECT_EQ(manager->localizingCount, 4);
    EXPECT_EQ(manager->gameString, (std::vector<std::string>{"ก", "B", "ค", "T003"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "line 4 (T001) has 3 of 4 fields"));

    manager->LanguageSet(0);
    EXPECT_EQ(manager->gameString, (std::vector<std::string>{"가", "나", "다", "라"}));
}

// A table the game cannot read its texts from: the file is named once in the log, every text shows its key
// (or, for a row that ends early, its English or its key), and nothing stops.
TEST_F(StringDataTest, AMissingEmptyOrShortTableShowsKeysAndIsNamedOnce) {
    const std::string header = "KEY,한국어,영어\n";
    const struct {
        const char* name;
        std::optional<std::string> table;  // none: no file
        const char* logged;                // in the one error, which names the file
        std::vector<std::string> texts;    // texts 0 to 2
    } cases[] = {
        {"missing", std::nullopt, "StringData.csv (no such file)", {"T000", "T001", "T002"}},
        {"empty", "", "StringData.csv (empty)", {"T000", "T001", "T002"}},
        {"header only", header, "StringData.csv (holds no text row)", {"T000", "T001", "T002"}},
        {"header without a line break", "KEY,한국어,영어", "StringData.csv (holds only its header line)", {"T000", "T001", "T002"}},
        {"language row only", header + "LANGUAGE,한국어,English\n", "StringData.csv (holds no text row)", {"T000", "T001", "T002"}},
        {"short", header + "LANGUAGE,한국어,English\nT000,가,A\nT001,나\n", "StringData.csv has 2 texts, none for T002",
         {"A", "T001", "T002"}},
        {"a row that ends at its key", header + "LANGUAGE,한국어,English\nT000\nT001,나,B\nT002,다,C\n",
         "StringData.csv has 3 texts, none for T150", {"T000", "B", "C"}},
        {"too large", header + std::string(engine::Resources::kMaxTextBytes, 'x'), "bytes, more than the", {"T000", "T001", "T002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = PLIMBERRY_TEST_BINARY_DIR "/language-test-resources";
        engine::Files::Delete(folder + "/StringData.csv");
        if (c.table) UseTable(*c.table);
        else UseResources(folder);
        engine::Log::ClearEntries();
        manager->Initialize();
        EXPECT_TRUE(manager->languageReady);
        for (int i = 0; i < static_cast<int>(c.texts.size()); ++i) EXPECT_EQ(manager->GetText(i), c.texts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(manager->GetText(150), "T150");
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, c.logged), 1);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, folder + "/StringData.csv"), 1) << "the file is named";
    }
}

}  // namespace
