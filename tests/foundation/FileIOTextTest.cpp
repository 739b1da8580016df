// The section/key text store's operations on a whole string: what a settings text becomes after each
// edit, what a read finds, and the edits it refuses because they would break the file apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/FileIO.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Feeds whole settings texts to FileIO's string operations and compares the complete result, so a
// lost blank line or a changed neighbour fails as surely as a wrong value. Edits exist in two
// forms, one changing the string in place and one returning a changed copy. Reading and setting
// match names without regard to letter case, while the existence, count and delete calls are
// exact. Refusals are reported through the log, which is shared, so a loop over refusals clears it
// on each turn. The last test covers the CSV readers, which take the header separately from the
// rows.
class FileIOTextTest : public EngineTest {};

// One edit with the full text before and after it. The edit is a function, so that calls with
// different arguments can share one table and one loop.
struct EditCase {
    const char* name;
    std::string before;
    std::function<void(std::string&)> edit;
    std::string after;
};

// Setting replaces a value and, when the key or section is missing, adds it; adding never
// replaces. The rows also fix the blank lines: one stands before each section, and deleting a
// section takes its spacing along.
TEST_F(FileIOTextTest, EditsGiveTheTextTheFileWillHold) {
    // Some rows deserve a closer look. In "k=1=extra" only the piece between the first two
    // separators is the value, so setting 2 gives "k=2=extra". In the Windows file the sections
    // are rewritten with "\n", while the text before the first section keeps its "\r\n". Three
    // blank lines at the end of a section become one before the new entry and one after it.
    const std::vector<EditCase> cases = {
        {"a first value makes its section", "",
         [](std::string& t) { FileIO::SetValue(t, "SOUND", "volume", "0.8"); }, "\n#SOUND\nvolume=0.8\n"},
        {"a value read with a tab is written back with '='", "\n#SOUND\nvolume\t0.5\nmute=False\n",
         [](std::string& t) { FileIO::SetValue(t, "SOUND", "volume", "0.8"); }, "\n#SOUND\nvolume=0.8\nmute=False\n"},
        {"names match ignoring case when setting", "\n#sound\nVolume=1\n",
         [](std::string& t) { FileIO::SetValue(t, "SOUND", "volume", "2"); }, "\n#sound\nVolume=2\n"},
        {"a missing key goes into the section found ignoring case", "\n#sound\nvolume=1\n",
         [](std::string& t) { FileIO::SetValue(t, "SOUND", "mute", "True"); }, "\n#sound\nvolume=1\nmute=True\n"},
        {"only the value is replaced, the rest of the line stays", "#A\nk=1=extra\n",
         [](std::string& t) { FileIO::SetValue(t, "A", "k", "2"); }, "#A\nk=2=extra\n"},
        {"a line of a Windows file", "\r\n#A\r\nk=1\r\nj=2\r\n",
         [](std::string& t) { FileIO::SetValue(t, "A", "j", "3"); }, "\r\n#A\nk=1\nj=3\n"},
        {"an entry added to a middle section keeps the blank line before the next", "\n#A\nk=v\n\n#B\nx=y\n",
         [](std::string& t) { FileIO::AddKeyValue(t, "A", "k2", "v2"); }, "\n#A\nk=v\nk2=v2\n\n#B\nx=y\n"},
        {"blank lines at the end of a section shrink before the new entry", "\n#A\nk=v\n\n\n\n#B\n",
         [](std::string& t) { FileIO::AddKeyValue(t, "A", "k2", "v2"); }, "\n#A\nk=v\n\nk2=v2\n\n#B\n"},
        {"an entry added after a last line without its line end", "#A\nk=v",
         [](std::string& t) { FileIO::AddKeyValue(t, "A", "k2", "v2"); }, "#A\nk=v\nk2=v2\n"},
        {"adding a key that is there keeps its value", "\n#A\nk=v\n",
         [](std::string& t) { FileIO::AddKeyValue(t, "A", "k", "other"); }, "\n#A\nk=v\n"},
        {"adding to a missing section makes it", "\n#A\nk=v\n",
         [](std::string& t) { FileIO::AddKeyValue(t, "B", "x", "y"); }, "\n#A\nk=v\n\n#B\nx=y\n"},
        {"adding a section that is there changes nothing", "\n#A\n",
         [](std::string& t) { FileIO::AddSection(t, " A "); }, "\n#A\n"},
        {"deleting the last section", "\n#A\nk=v\n\n#B\nx=y\n",
         [](std::string& t) { FileIO::DelSection(t, "B", false); }, "\n#A\nk=v\n"},
        {"deleting a section keeps the notes before the first section", "; settings of the sound\n#A\nk=v\n\n#B\nx=y\n",
         [](std::string& t) { FileIO::DelSection(t, "A", false); }, "; settings of the sound\n#B\nx=y\n"},
        {"deleting the only section leaves no text", "\n#A\nk=v\n",
         [](std::string& t) { FileIO::DelSection(t, "A", false); }, ""},
        {"deleting the only section keeps a note", "note\n\n#A\nk=v\n",
         [](std::string& t) { FileIO::DelSection(t, "A", false); }, "note\n"},
        {"deleting only the entries keeps the name", "\n#A\nk=v\nj=w\n\n#B\nx=y\n",
         [](std::string& t) { FileIO::DelSection(t, "A", true); }, "\n#A\n\n#B\nx=y\n"},
        {"deleting is exact about letter case", "\n#A\nk=v\n",
         [](std::string& t) { FileIO::DelSection(t, "a", false); }, "\n#A\nk=v\n"},
        {"deleting an entry", "\n#A\nk=v\nj=w\n",
         [](std::string& t) { FileIO::DelKeyValue(t, "A", "k"); }, "\n#A\nj=w\n"},
        {"deleting a missing entry changes nothing", "\n#A\nk=v\n",
         [](std::string& t) { FileIO::DelKeyValue(t, "A", "K"); }, "\n#A\nk=v\n"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const, so the edit works on a copy.
        std::string text = c.before;
        c.edit(text);
        EXPECT_EQ(text, c.after);
    }
}

TEST_F(FileIOTextTest, ReturningFormsLeaveTheirInputAlone) {
    // Being const, the text cannot bind to the in-place forms, so each call below picks the form
    // that returns a copy.
    const std::string text = "\n#A\nk=v\n\n#B\nx=y\n";
    EXPECT_EQ(FileIO::SetValue(text, "A", "k", "w"), "\n#A\nk=w\n\n#B\nx=y\n");
    // The new section brings its own blank line, hence "\n#C\n" after a text that already ends its
    // last line.
    EXPECT_EQ(FileIO::AddSection(text, "C"), text + "\n#C\n");
    EXPECT_EQ(FileIO::AddKeyValue(text, "B", "z", "1"), "\n#A\nk=v\n\n#B\nx=y\nz=1\n");
    // Without the third argument the section name goes along with its entries, and the blank line
    // that opened the text still opens it.
    EXPECT_EQ(FileIO::DelSection(text, "A"), "\n#B\nx=y\n");
    // Removing the last entry leaves the section behind, empty but still present.
    EXPECT_EQ(FileIO::DelKeyValue(text, "B", "x"), "\n#A\nk=v\n\n#B\n");
    EXPECT_EQ(text, "\n#A\nk=v\n\n#B\nx=y\n");
}

// One read from a text: the section and key asked for, and the value the returning form of
// GetValue should give.
struct ReadCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    std::string value;  // NOT_FOUND_KEY when the read fails
};

TEST_F(FileIOTextTest, ReadsFindTheFirstMatchingEntry) {
    // The returning form has no flag for failure; it hands back this marker instead, so a caller
    // must compare with it before using the result.
    const std::string missing(FileIO::NOT_FOUND_KEY);
    // Only the first section of a name is searched: with "#A\nk=1\n#A\nj=2\n", asking for j fails
    // although a later A holds it. Likewise k wins over a later K when K is asked for. An entry
    // "k=" counts as having no value, so it gives the marker and not an empty string.
    const std::vector<ReadCase> cases = {
        {"names ignore case", "\n#sound\nvolume=1\n", "SOUND", "VOLUME", "1"},
        {"white space around the section name", "#  SOUND \t\nvolume=1", "SOUND", "volume", "1"},
        {"tab separator", "#A\nkey\tvalue\n", "A", "key", "value"},
        {"tab-colon-tab separator", "#A\nkey\t:\tvalue\n", "A", "key", "value"},
        {"Windows line ends", "#A\r\nkey=value\r\n", "A", "key", "value"},
        {"blank and separator-only lines are skipped", "#A\n\n=\n\t\nkey=value\n", "A", "key", "value"},
        {"the first section of a name is the only one searched", "#A\nk=1\n#A\nj=2\n", "A", "j", missing},
        {"the first matching key wins", "#A\nk=1\nK=2\n", "A", "K", "1"},
        {"a missing section", "#A\nk=1\n", "B", "k", missing},
        {"an entry with nothing after the separator", "#A\nk=\n", "A", "k", missing},
        {"no text at all", "", "A", "k", missing},
        {"text before the first section is no section", "k=1\n#A\n", "A", "k", missing},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileIO::GetValue(c.text, c.section, c.key), c.value);
    }
}

TEST_F(FileIOTextTest, AFailedReadLeavesTheOutValueAndSaysWhy) {
    // The form with an out parameter reports failure by its result and must not touch the
    // variable, so callers can put a default in it first.
    std::string value = "kept";
    EXPECT_FALSE(FileIO::GetValue("#A\nk=\n", "A", "k", value));
    EXPECT_EQ(value, "kept");
    // The key is there but has no value, which is logged as an error; a key that is not there at
    // all is only a warning, as the next check shows.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "[FileIO] GetValue : Get Value Failed (A, k) : 1 : "));
    EXPECT_FALSE(FileIO::GetValue("#A\nk=1\n", "A", "j", value));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] GetValue : Failed to find the key (A, j) : 1"));
    // A section name of white space only counts as empty and is refused before any search.
    EXPECT_FALSE(FileIO::GetValue("#A\nk=1\n", " ", "k", value));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] GetValue : thisSection is empty ( )"));
    EXPECT_EQ(value, "kept");
}

TEST_F(FileIOTextTest, ExistenceAndCountsAreExact) {
    // The lone "=" is a separator without a key, and the tab-colon-tab line is a normal entry, so
    // the section holds two entries.
    const std::string text = "\n#sound\nvolume=1\n\n=\nmute\t:\tTrue\n";
    EXPECT_TRUE(FileIO::SectionIsExist(text, "sound"));
    // Stricter than GetValue, which would find the same section: a false answer here does not mean
    // that a read would fail.
    EXPECT_FALSE(FileIO::SectionIsExist(text, "SOUND"));
    EXPECT_TRUE(FileIO::KeyIsExist(text, "sound", "mute"));
    EXPECT_FALSE(FileIO::KeyIsExist(text, "SOUND", "mute"));
    EXPECT_FALSE(FileIO::KeyIsExist(text, "sound", "Mute"));
    EXPECT_EQ(FileIO::GetCountKeyValuePair(text, "sound"), 2);
    // An unknown section counts as zero entries, and only the warning tells it from an empty one.
    EXPECT_EQ(FileIO::GetCountKeyValuePair(text, "SOUND"), 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] GetCountKeyValuePair : wholeString has no section : SOUND"));
}

TEST_F(FileIOTextTest, EmptyArgumentsChangeNothing) {
    const std::string text = "\n#A\nk=v\n";
    std::string edited = text;
    // White space counts as empty, so a value cannot be blanked out through SetValue. This fits
    // the reader, which treats an entry without a value as a failed read.
    FileIO::SetValue(edited, "A", "k", "  ");
    FileIO::AddKeyValue(edited, "A", "", "v");
    FileIO::AddSection(edited, "");
    EXPECT_EQ(edited, text);
    // The refused argument is quoted as it was given, both blanks included.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] SetValue : newValue is empty (  )"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] AddKeyValue : thisKey is empty ()"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] AddSection : thisSection is empty ()"));
}

TEST_F(FileIOTextTest, StructuralCharactersAreRefused) {
    // One set of arguments of which a single part holds a character the format needs for itself.
    struct Refusal {
        std::string section;
        std::string key;
        std::string value;
    };
    // '=' and tab separate key from value, '#' opens a section, and "\r" or "\n" ends a line.
    // Stored inside a name or value they would change how the file is read back: the value
    // "v\r\nw", for example, would put w on a line of its own.
    const std::vector<Refusal> refusals = {
        {"A", "k=j", "v"},    {"A", "k#j", "v"},    {"A", "k\tj", "v"},     {"A", "k\nj", "v"}, {"A", "k\rj", "v"},
        {"A", "k", "v=w"},    {"A", "k", "v#w"},    {"A", "k", "v\tw"},     {"A", "k", "v\r\nw"},
        {"A#B", "k", "v"},    {"A\nB", "k", "v"},   {"NEW#", "k", "v"},
    };
    const std::string text = "\n#A\nk=v\n";
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.section + "|" + r.key + "|" + r.value);
        // Without this, the warnings of an earlier row would satisfy the two checks below.
        Log::ClearEntries();
        std::string edited = text;
        FileIO::SetValue(edited, r.section, r.key, r.value);
        // For the existing key k the text would stay the same even without a refusal, so the
        // warning below is what proves it.
        FileIO::AddKeyValue(edited, r.section, r.key, r.value);
        EXPECT_EQ(edited, text);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] SetValue : "));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] AddKeyValue : "));
    }
    std::string edited = text;
    // AddSection does its own checking, so it is tried apart from the entry calls.
    FileIO::AddSection(edited, "B#C");
    FileIO::AddSection(edited, "B\r\nC");
    EXPECT_EQ(edited, text);
    // A section name may hold what only entries must not.
    FileIO::SetValue(edited, "a=b", "k", "v");
    EXPECT_EQ(FileIO::GetValue(edited, "a=b", "k"), "v");
}

TEST_F(FileIOTextTest, TheAddedValueIsNotLogged) {
    std::string text;
    FileIO::SetValue(text, "ACCOUNT", "token", "s3cr3t-t0ken");
    EXPECT_EQ(FileIO::GetValue(text, "ACCOUNT", "token"), "s3cr3t-t0ken");
    // The expected text ends just where the value would follow.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[FileIO] SetValue : Add Section and Key-Value (ACCOUNT, token, "));
    // Values can be account data, so the search covers every entry at every level and not just the
    // message above.
    for (const engine::LogEntry& entry : Log::Entries()) EXPECT_EQ(entry.text.find("s3cr3t"), std::string::npos);
}

TEST_F(FileIOTextTest, WithoutAutoAddingAMissingKeyIsOnlyReported) {
    // With this off, SetValue may change an existing entry but creates neither a key nor a
    // section.
    FileIO::useAutoAddingMode = false;
    std::string text = "\n#A\nk=v\n";
    // The first call lacks only the key and the second lacks the section too; each has its own
    // warning.
    FileIO::SetValue(text, "A", "j", "w");
    FileIO::SetValue(text, "B", "j", "w");
    // The flag is static and would carry over into later tests, so it is put back before the
    // checks.
    FileIO::useAutoAddingMode = true;
    EXPECT_EQ(text, "\n#A\nk=v\n");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] SetValue : Failed to find the key (A, j) : 1"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO] SetValue : Failed to find the section (B) : 1"));
}

TEST_F(FileIOTextTest, CsvReadersTakeTheHeaderApart) {
    // The first row has a comma inside quotes and a backslash followed by n, two characters that
    // become one line break. The second row starts with an empty field and is dropped. The last
    // shows that the doubled quotes around x are stripped, not kept as quotes. Both kinds of line
    // end occur.
    CsvRows rows = FileIO::CSVRead("ID,NAME,TEXT", "1,\"Ann, B\",a\\nb\r\n,skipped\n2,Cy,\"\"\"x\"\"\"\n");
    // Two rows remain of three, so rows[1] is the one with ID 2. The assertion also keeps the
    // indexing below within range.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(CsvField(rows[0], "ID"), CsvValue(1));
    EXPECT_EQ(CsvField(rows[0], "NAME"), CsvValue("Ann, B"));
    EXPECT_EQ(CsvField(rows[0], "TEXT"), CsvValue("a\nb"));
    EXPECT_EQ(CsvField(rows[1], "TEXT"), CsvValue("x"));
    // Only the first line is read; the second is there to show that it is ignored.
    std::optional<CsvRow> one = FileIO::CSVReadOneLine("A,B", "1.5,x\n2,y");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(CsvField(*one, "A"), CsvValue(1.5f));
    // An empty first field makes the line no row, and the reader does not move on to the next line
    // in search of one.
    EXPECT_EQ(FileIO::CSVReadOneLine("A,B", ",x\n2,y"), std::nullopt);
}

}  // namespace
