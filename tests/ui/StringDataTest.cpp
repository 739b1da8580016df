// The string table as the game reads it: every row holds a text in every language, nothing turns into a
// number, and a row that ends early shows English rather than nothing.
#include <gtest/gtest.h>

#include <cstdio>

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

TEST_F(StringDataTest, AShortRowShowsEnglishAndALineWithoutKeyTakesNoIndex) {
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
    EXPECT_EQ(manager->gameString, (std::vector<std::string>{"ก", "B", "ค", ""}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "line 4 (T001) has 3 of 4 fields"));

    manager->LanguageSet(0);
    EXPECT_EQ(manager->gameString, (std::vector<std::string>{"가", "나", "다", "라"}));
}

TEST_F(StringDataTest, AMissingTableIsLoggedAndLeavesNoTexts) {
    UseResources(PLIMBERRY_TEST_BINARY_DIR "/no-such-resources");
    manager->Initialize();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "lines : Empty !!"));
    EXPECT_EQ(manager->localizingCount, 0);
    EXPECT_TRUE(manager->languageReady);
    EXPECT_THROW(manager->GetText(0), std::out_of_range);
}

}  // namespace
