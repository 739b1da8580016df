// How a field becomes an integer, a decimal or a text, and how each reads back.
#include "foundation/CsvValue.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestEngine.h"

namespace {

// Checks how a CSV field is sorted into integer, float or text, and what the value gives back when
// read as a number or as text. The detection test starts from raw field text through Parse. The
// conversion tests build values directly, so they do not rest on detection, and the last test
// reads columns through a row.
class CsvValueTest : public EngineTest {};

enum class Kind { Int, Float, Text };

struct DetectCase {
    const char* field;
    Kind kind;
    const char* text;  // the value's text form
};

TEST_F(CsvValueTest, DetectsIntegerDecimalOrText) {
    // A number does not keep its spelling: "1.50" comes back as "1.5" and " 12 " as "12", while a
    // text keeps even its spaces. An integer outside the 32-bit range becomes a float, so
    // 2147483648 reads back with eight digits as "2.1474836E+09".
    const DetectCase cases[] = {
        {"007", Kind::Int, "7"},
        {"x0100", Kind::Text, "x0100"},
        {"1.5", Kind::Float, "1.5"},
        {"1e3", Kind::Float, "1000"},
        {"2147483647", Kind::Int, "2147483647"},
        {"-2147483648", Kind::Int, "-2147483648"},
        {"2147483648", Kind::Float, "2.1474836E+09"},
        {"-2147483649", Kind::Float, "-2.1474836E+09"},
        {" 12 ", Kind::Int, "12"},
        {"\t-3\r\n", Kind::Int, "-3"},
        {"+5", Kind::Int, "5"},
        {"-0", Kind::Int, "0"},
        {"", Kind::Text, ""},
        {" ", Kind::Text, " "},
        {"1.50", Kind::Float, "1.5"},
        {".5", Kind::Float, "0.5"},
        {"5.", Kind::Float, "5"},
        {"-2.5E-1", Kind::Float, "-0.25"},
        {"1e", Kind::Text, "1e"},
        {"1,5", Kind::Text, "1,5"},       // no thousands or decimal comma, whatever the device's language
        {"1 000", Kind::Text, "1 000"},
        {"0x10", Kind::Text, "0x10"},
        {"NaN", Kind::Text, "NaN"},
        {"Infinity", Kind::Text, "Infinity"},
        {"1e39", Kind::Text, "1e39"},     // too large for a decimal: kept as written
        {"12abc", Kind::Text, "12abc"},
        {"X-1-10x", Kind::Text, "X-1-10x"},
        {"--1", Kind::Text, "--1"},
        {"١٢", Kind::Text, "١٢"},          // only ASCII digits make numbers
    };
    for (const DetectCase& c : cases) {
        CsvValue value = CsvValue::Parse(c.field);
        // All three questions are asked for each case, so a value that answers yes to two kinds
        // fails as well.
        EXPECT_EQ(value.IsInt(), c.kind == Kind::Int) << '"' << c.field << '"';
        EXPECT_EQ(value.IsFloat(), c.kind == Kind::Float) << '"' << c.field << '"';
        EXPECT_EQ(value.IsText(), c.kind == Kind::Text) << '"' << c.field << '"';
        EXPECT_EQ(value.ToString(), c.text) << '"' << c.field << '"';
    }
}

// The argument of ToInt and ToFloat is the fallback, returned when the text form is not such a
// number. The fallbacks used here differ from the value held, so the two cannot be confused.
TEST_F(CsvValueTest, ToIntAndToFloatReadTheTextForm) {
    EXPECT_EQ(CsvValue(42).ToInt(), 42);
    EXPECT_EQ(CsvValue(3.0f).ToInt(-1), 3);    // "3"
    EXPECT_EQ(CsvValue(1.5f).ToInt(-1), -1);   // "1.5" is no integer
    EXPECT_EQ(CsvValue("x0100").ToInt(-1), -1);
    EXPECT_EQ(CsvValue("12").ToInt(), 12);
    // A value built from nothing has no number to read, so the fallback 9 comes back.
    EXPECT_EQ(CsvValue().ToInt(9), 9);
    EXPECT_FLOAT_EQ(CsvValue(4).ToFloat(), 4.0f);
    EXPECT_FLOAT_EQ(CsvValue(0.25f).ToFloat(), 0.25f);
    EXPECT_FLOAT_EQ(CsvValue("0.75").ToFloat(), 0.75f);
    EXPECT_FLOAT_EQ(CsvValue("abc").ToFloat(2.0f), 2.0f);
}

TEST_F(CsvValueTest, TextIsHeldWithoutCopyAndNumbersHaveNone) {
    CsvValue text("O-1-12x;X-1-10x");
    EXPECT_EQ(text.Text(), "O-1-12x;X-1-10x");
    // Text() gives only text that is held as such. For the text form of a number, use ToString().
    EXPECT_EQ(CsvValue(5).Text(), "");
}

TEST_F(CsvValueTest, MissingColumnReadsAsEmptyText) {
    CsvRow row{{"LEVEL", CsvValue(3)}};
    EXPECT_EQ(CsvField(row, "LEVEL").ToInt(), 3);
    // An absent column gives a value that can be read like any other, so callers need not look for
    // the column first.
    EXPECT_TRUE(CsvField(row, "CELL").IsText());
    EXPECT_EQ(CsvField(row, "CELL").ToString(), "");
}

}  // namespace
