// Dates as the game writes and reads them: stored keys, reservation times, labels and the log clock.
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "tests/support/TestEngine.h"

namespace {

// Checks FormatDate and ParseDate, which share one pattern language: letters such as yyyy or HH
// stand for parts of the date, and other characters stand for themselves. Writing is tested with a
// table of patterns, reading with a table of texts that must match exactly or be refused, and the
// two are then run against each other with the patterns the game stores its dates in. A refused
// text must leave the caller's date untouched.
class FormatDateTest : public EngineTest {};

// A date, the pattern to write it with and the text that must come out.
struct DateCase {
    engine::DateTime date;
    const char* pattern;
    const char* expected;
};

TEST_F(FormatDateTest, WritesEachPattern) {
    // Single-digit parts show whether zeros are filled in, and 89 milliseconds need a leading zero
    // of their own.
    const engine::DateTime afternoon{2024, 5, 9, 15, 4, 7, 89};
    // Hour 0 is written as 12 AM on the twelve-hour clock.
    const engine::DateTime midnight{2023, 12, 31, 0, 0, 0, 0};
    // Hour 12 stays 12 and turns to PM, the other edge of the twelve-hour clock.
    const engine::DateTime noon{2001, 1, 2, 12, 30, 5, 5};
    // Digits in a pattern are plain text, so "00:00:00" writes zeros whatever the time is. Quotes
    // and a backslash turn letters into plain text as well: "'yyyy' \\M yyyy" gives "yyyy M 2024".
    // Fractions are cut and not rounded: of 089 milliseconds, ff shows 08 and f shows 0.
    const DateCase cases[] = {
        {afternoon, "yyyyMMdd", "20240509"},
        {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-05-09 15:04:07"},
        {afternoon, "yyyy-MM-dd 00:00:00", "2024-05-09 00:00:00"},
        {afternoon, "yyyyMM", "202405"},
        {afternoon, "MMMM d", "May 9"},
        {midnight, "MMMM d", "December 31"},
        {afternoon, "<tt hh:mm:ss.fff> ", "<PM 03:04:07.089> "},
        {midnight, "<tt hh:mm:ss.fff> ", "<AM 12:00:00.000> "},
        {noon, "h:m:s tt", "12:30:5 PM"},
        {noon, "yy M d H", "01 1 2 12"},
        {noon, "MMM dd, ddd", "Jan 02, Tue"},
        {noon, "dddd", "Tuesday"},
        {afternoon, "'yyyy' \\M yyyy", "yyyy M 2024"},
        {afternoon, "ff f", "08 0"},
    };
    for (const DateCase& c : cases) EXPECT_EQ(FormatDate(c.date, c.pattern), c.expected) << c.pattern;
}

// A text to read, with the date expected if it is accepted; for refused rows that date is not
// looked at.
struct ParseCase {
    const char* text;
    const char* pattern;
    bool ok;
    engine::DateTime expected;
};

TEST_F(FormatDateTest, ReadsStrictly) {
    const char* full = "yyyy-MM-dd HH:mm:ss";
    const char* day = "yyyyMMdd";
    // Parts left out of an expected date are zero, so {2024, 5, 9} means midnight. 29 February is
    // accepted for the leap year 2024 and refused for 2023. "-2024050" and "2024 509" have the
    // right length of eight, so only a check that each character is a digit turns them away.
    const ParseCase cases[] = {
        {"2024-02-29 23:59:58", full, true, {2024, 2, 29, 23, 59, 58}},
        {"2024-05-09 00:00:00", full, true, {2024, 5, 9}},
        {"20240509", day, true, {2024, 5, 9}},
        {"00010101", day, true, {1, 1, 1}},
        {"2023-02-29 10:00:00", full, false, {}},   // no such day
        {"2024-13-01 10:00:00", full, false, {}},   // no such month
        {"2024-05-09 24:00:00", full, false, {}},   // no such hour
        {"2024-05-09 10:60:00", full, false, {}},
        {"2024-05-09 10:00", full, false, {}},      // cut short
        {"2024-05-09 10:00:00 ", full, false, {}},  // trailing text
        {" 2024-05-09 10:00:00", full, false, {}},  // leading blank
        {"2024/05/09 10:00:00", full, false, {}},   // wrong separator
        {"2024-5-09 10:00:00", full, false, {}},    // MM wants two digits
        {"2024050a", day, false, {}},
        {"-2024050", day, false, {}},
        {"2024 509", day, false, {}},
        {"202405091", day, false, {}},
        {"00000101", day, false, {}},               // no year 0
        {"", day, false, {}},
    };
    for (const ParseCase& c : cases) {
        // A date that no row contains, so any write to it on failure shows up.
        engine::DateTime out{1999, 9, 9};
        EXPECT_EQ(ParseDate(c.text, c.pattern, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.text;
        } else {
            // The extra parentheses keep the macro from splitting the braces at their commas.
            EXPECT_EQ(out, (engine::DateTime{1999, 9, 9})) << "untouched on failure: " << c.text;
        }
    }
}

TEST_F(FormatDateTest, ReadsBackWhatItWrites) {
    const engine::DateTime start{2024, 3, 1, 9, 5, 3};
    engine::DateTime back;
    // Writing and reading take the same constant, so a change of the stored pattern is tested in
    // both directions.
    ASSERT_TRUE(ParseDate(FormatDate(start, EventDefine::formatStartTime), EventDefine::formatStartTime, back));
    EXPECT_EQ(back, start);
    // This pattern has no time of day, and back still holds 09:05:03 from the step before.
    // Equality with the bare date shows that reading replaces the whole value.
    ASSERT_TRUE(ParseDate(FormatDate(start, GlobalDefine::dateFormat), GlobalDefine::dateFormat, back));
    EXPECT_EQ(back, start.Date());
    // The pattern names no date, so only the time is checked: 3 with PM becomes hour 15.
    ASSERT_TRUE(ParseDate("PM 03:04:07.089", "tt hh:mm:ss.fff", back));
    EXPECT_EQ(back.hour, 15);
    EXPECT_EQ(back.millisecond, 89);
}

}  // namespace
