// Composite formats and numbers as the game's texts, keys and file names use them.
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/DateTime.h"
#include "foundation/CSVReader.h"
#include "foundation/CsvValue.h"
#include "foundation/EventDefine.h"
#include "foundation/GlobalDefine.h"
#include "tests/support/TestEngine.h"

namespace {

// Checks how numbers and composite patterns become text: placeholders with index, width and number
// format, rounding, and the shortest form of a decimal. Tables of value, format and expected text
// cover the number formats one kind at a time. The last two tests switch the process to a language
// with a decimal comma, first in the C++ library and then in the C library, and run the same set
// of checks under both. A guard restores both settings, as they are global to the process.
class FormatTest : public EngineTest {};

TEST_F(FormatTest, CompositeFormatsOfTheGame) {
    EXPECT_EQ(Format(GlobalDefine::formatLevelName, 12), "LevelData_12");
    // The patterns come from the game's own constants, so a change to a resource name or stored
    // key shows up here.
    EXPECT_EQ(Format(GlobalDefine::resBackground, 7), "Prefabs/Background/Background_Game_007");
    EXPECT_EQ(Format(GlobalDefine::resTutorialBubble, 3, 4), "Prefabs/Tutorial/Images/Bubble_3_04");
    EXPECT_EQ(Format(EventDefine::key_eventInfo_Daily_Level, 2024, 5), "EventInfo_Daily_202405_Level");
    EXPECT_EQ(Format(EventDefine::formatDailySummary, 987, 12), "098712");
    EXPECT_EQ(Format("[{0}] : {1} + {2} = {3}", "COIN", 100, -15, 85), "[COIN] : 100 + -15 = 85");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("Title Loading Complete : {0:0.00} ms ({1})", 12.3456, 3),
              "Title Loading Complete : 12.35 ms (3)");
    // Arguments 0 and 1 are passed but not used by the pattern, which is allowed.
    EXPECT_EQ(Format("({2}/{3} : {4:0.0}%)", 0, 0, 3, 8, 37.5f), "(3/8 : 37.5%)");
    EXPECT_EQ(Format("{0} {1}", true, 'x'), "True x");
    EXPECT_EQ(Format("{0}", std::string("text")), "text");
    EXPECT_EQ(Format("{1}{0}", "a", "b"), "ba");
}

TEST_F(FormatTest, BracesAndAlignment) {
    EXPECT_EQ(Format("{{0}} = {0}", 5), "{0} = 5");
    EXPECT_EQ(Format("[{0,4}] [{0,-4}]", 7), "[   7] [7   ]");
    // The first closing brace ends the placeholder, and the remaining pair writes a single brace.
    EXPECT_EQ(Format("{0:00}}}", 3), "03}");
}

TEST_F(FormatTest, AMistypedPatternIsWrittenAsItStands) {
    // Index 1 has no argument, so its placeholder stays in the text while {0} beside it is still
    // filled in. A wrong pattern shows on screen and does not stop the game.
    EXPECT_EQ(Format("{1} and {0}", "only"), "{1} and only");
    EXPECT_EQ(Format("{x} {0", 1), "{x} {0");
    EXPECT_EQ(Format("lone } brace"), "lone } brace");
    EXPECT_EQ(Format("{-1}", 1), "{-1}");
}

// One value with its format and expected text, for integers and decimals alike.
template <class T>
struct NumberCase {
    T value;
    const char* format;
    const char* expected;
};

// Type and length both follow from the array, so the tables need no count.
template <class T, size_t N>
void ExpectFormats(const NumberCase<T> (&cases)[N]) {
    for (const NumberCase<T>& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST_F(FormatTest, IntegersWithEachFormat) {
    // Up to three parts split by ';' serve positive, negative and zero values. A comma after the
    // last digit divides by a thousand: 1234567 becomes 1234.567 and is written as 1,235. The
    // value -1 gives eight hexadecimal digits although it is held in 64 bits. INT64_MIN is there
    // because its positive counterpart does not fit the type, so a plain change of sign would
    // overflow.
    const NumberCase<int64_t> cases[] = {
        {7, "", "7"},          {7, "000", "007"},         {12345, "0000", "12345"},  {-5, "000", "-005"},
        {5, "00000000", "00000005"},                      {0, "0", "0"},             {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},                  {-1234567, "N0", "-1,234,567"},
        {1234, "N2", "1,234.00"},  {42, "D5", "00042"},   {-42, "D5", "-00042"},     {255, "X", "FF"},
        {255, "x4", "00ff"},       {-1, "X", "FFFFFFFF"}, {12, "F1", "12.0"},        {3, "0.00", "3.00"},
        {1, "0%", "100%"},         {1500, "#,#", "1,500"}, {-3, "#;(#)", "(3)"},     {0, "#;(#);zero", "zero"},
        {5, "'No.'0", "No.5"},     {5, "\\#0", "#5"},     {123, "00-0", "12-3"},     {1234567, "#,##0,", "1,235"},
        {INT64_MIN, "", "-9223372036854775808"},
    };
    ExpectFormats(cases);
}

TEST_F(FormatTest, DecimalsRoundHalfAwayFromZero) {
    // 1.005 is held in binary as slightly less than that, yet must give 1.01, so rounding goes by
    // the decimal digits and not by the binary value. 99.95 carries through to 100.0, and -0.001
    // loses its sign once nothing but zeros remain.
    const NumberCase<double> cases[] = {
        {0.125, "0.00", "0.13"},   {-0.125, "0.00", "-0.13"}, {1.005, "0.00", "1.01"},  {2.5, "0", "3"},
        {0.5, "#.##", ".5"},       {12.3456, "0.0000", "12.3456"}, {99.95, "0.0", "100.0"},
        {-0.001, "0.00", "0.00"},  {0.256, "0.0%", "25.6%"},  {1234.5, "N0", "1,235"},   {1234.5, "N", "1,234.50"},
        {0.5, "F0", "1"},          {1.25, "F1", "1.3"},       {0.12345, "P1", "12.3 %"}, {1e20, "0", "100000000000000000000"},
        {123.456, "G4", "123.5"},  {0.0000123, "G2", "1.2E-05"}, {12.0, "#.##", "12"},
    };
    ExpectFormats(cases);
}

TEST_F(FormatTest, FloatsTakeSevenSignificantDigitsBeforeRounding) {
    // 0.1f really holds about 0.1000000015; without the cut to seven digits the stray end would
    // show.
    EXPECT_EQ(FormatNumber(0.1f, "0.0000000000"), "0.1000000000");
    EXPECT_EQ(FormatNumber(12.345f, "0.0"), "12.3");
    // The float lies just below 2.675. Seven digits make it 2.675000 first, and that rounds up to
    // 2.68.
    EXPECT_EQ(FormatNumber(2.675f, "0.00"), "2.68");
}

// A float and the shortest text that stands for it.
struct ShortestCase {
    float value;
    const char* expected;
};

TEST_F(FormatTest, ShortestTextOfADecimal) {
    // 10000000 switches to exponent form, while 16777216 stays plain because all eight of its
    // digits are needed. At the small end 0.0001 is plain and 0.00001 is not. Negative zero is
    // written without its sign.
    const ShortestCase cases[] = {
        {1.5f, "1.5"},        {0.1f, "0.1"},           {-2.5f, "-2.5"},         {0.0f, "0"},
        {-0.0f, "0"},         {100.0f, "100"},         {1234567.0f, "1234567"}, {16777216.0f, "16777216"},
        {1e7f, "1E+07"},      {1e20f, "1E+20"},        {0.0001f, "0.0001"},     {0.00001f, "1E-05"},
        {2147483648.0f, "2.1474836E+09"},              {3.4028235e38f, "3.4028235E+38"},
        {1.0f / 3.0f, "0.33333334"},
    };
    for (const ShortestCase& c : cases) EXPECT_EQ(FloatToString(c.value), c.expected) << c.expected;
    EXPECT_EQ(DoubleToString(0.1), "0.1");
    // For a double the exponent form begins later than for a float: 1e15 has it, while a number of
    // fifteen full digits is still plain.
    EXPECT_EQ(DoubleToString(1e15), "1E+15");
    EXPECT_EQ(DoubleToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(DoubleToString(1.0 / 0.0), "Infinity");
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
}

// A language that writes one and a half as "1,5" and a thousand as "1.000".
struct CommaDecimal final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A character of value 3, not the digit: groups of three, repeated towards the left.
    std::string do_grouping() const override { return "\3"; }
};

// Puts the locale back however the test ends.
class GlobalLocaleGuard {
public:
    GlobalLocaleGuard() {
        // With a null name setlocale only reports the current setting. Its text may be overwritten
        // by a later call, so it is copied.
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        savedNumeric = numeric ? numeric : "C";
    }
    ~GlobalLocaleGuard() {
        // Setting a named global locale also resets the C library's locale, so LC_NUMERIC has to
        // be restored after it and not before.
        std::locale::global(savedGlobal);
        std::setlocale(LC_NUMERIC, savedNumeric.c_str());
    }

private:
    // A default-constructed locale is a copy of the global one, so the guard must be created
    // before the test installs another.
    std::locale savedGlobal;
    std::string savedNumeric;
};

// Every way numbers enter and leave the game's texts and files: stored keys and level files must not
// change with the player's language.
void ExpectNumbersInTheCLocale() {
    EXPECT_EQ(Format("{0} {1:0.00} {2:N1} {3:000}", 1.5f, 2.25, 1234.5, 7), "1.5 2.25 1,234.5 007");
    EXPECT_EQ(FloatToString(0.25f), "0.25");
    EXPECT_EQ(DoubleToString(1234.5), "1234.5");

    CsvValue decimal = CsvValue::Parse("1.5");
    EXPECT_TRUE(decimal.IsFloat());
    EXPECT_FLOAT_EQ(decimal.ToFloat(), 1.5f);
    EXPECT_EQ(decimal.ToString(), "1.5");
    // A comma is never a decimal sign, even where the language in force would read it as one.
    EXPECT_TRUE(CsvValue::Parse("1,5").IsText());
    EXPECT_TRUE(CsvValue::Parse("1.000").IsFloat());
    // Read as one with three decimals; under the comma language the same text could mean a
    // thousand.
    EXPECT_EQ(CsvValue::Parse("1.000").ToString(), "1");
    float rate = 0;
    EXPECT_TRUE(CsvValue::TryParseFloat("0.75", rate));
    EXPECT_FLOAT_EQ(rate, 0.75f);

    // The quotes keep 2,5 together as one field, which then stays text like the bare value above.
    CsvRows rows = CSVReader::ReadText("MATCH_RATE,STAR_MAX,NOTE\n0.85,12000,\"2,5\"\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].at("MATCH_RATE").IsFloat());
    EXPECT_FLOAT_EQ(rows[0].at("MATCH_RATE").ToFloat(), 0.85f);
    EXPECT_EQ(rows[0].at("STAR_MAX").ToInt(), 12000);
    EXPECT_TRUE(rows[0].at("NOTE").IsText());

    engine::DateTime date;
    EXPECT_TRUE(ParseDate("2024-05-09 15:04:07", EventDefine::formatStartTime, date));
    EXPECT_EQ(FormatDate(date, EventDefine::formatStartTime), "2024-05-09 15:04:07");
}

TEST_F(FormatTest, NumbersIgnoreTheStreamLanguage) {
    // The C++ global locale, as a library or a device setting may install it: always available.
    GlobalLocaleGuard guard;
    // The new locale takes ownership of the facet, so it is not deleted here.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A stream takes the global locale when it is created, so the probe has to come after the
    // switch.
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5") << "the comma locale must be in force for this test to mean anything";
    ExpectNumbersInTheCLocale();
}

TEST_F(FormatTest, NumbersIgnoreTheDeviceLanguage) {
    // The C library's locale, as the device's language sets it: only when such a locale is installed.
    GlobalLocaleGuard guard;
    bool switched = false;
    // Systems spell the names differently and install different sets; the first one accepted stays
    // in force.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    // Without such a locale the checks would pass without testing anything, so the test is
    // reported as skipped.
    if (!switched) GTEST_SKIP() << "no comma-decimal locale installed (locale -a)";
    char probe[16];
    // snprintf follows LC_NUMERIC, so it shows that the switch took effect before FileIO's number
    // code is judged by it.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
    ExpectNumbersInTheCLocale();
}

}  // namespace
