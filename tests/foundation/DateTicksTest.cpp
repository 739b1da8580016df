// Date values as the last-seen moment stores them: a local moment is written as its UTC ticks with the top
// bits 10, read back in any zone as the same moment, and values of the other kinds and out of range read as
// the format says.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/DateTicks.h"

namespace {

using engine::DateTime;

constexpr int64_t kHour = 3600;

TEST(DateTicksTest, ALocalMomentIsWrittenAsItsUtcTicksMarkedLocal) {
    struct Case {
        DateTime local;
        int64_t offset;
        int64_t written;
    };
    // Noon UTC on 10 May 2024, from three zones; a moment of the first day before year 1 in UTC wraps.
    const std::vector<Case> cases{
        {{2024, 5, 10, 12, 0, 0}, 0, -8584862644854775808LL},
        {{2024, 5, 10, 21, 0, 0}, 9 * kHour, -8584862644854775808LL},
        {{2024, 5, 10, 7, 0, 0}, -5 * kHour, -8584862644854775808LL},
        {{1, 1, 1, 0, 30, 0}, kHour, -4611686036427387904LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToString());
        EXPECT_EQ(DateTicks::ToLocalBinary(c.local, c.offset), c.written);
        EXPECT_EQ(DateTicks::UtcTicks(c.written, c.offset), DateTicks::Of(c.local) - c.offset * DateTicks::kPerSecond);
    }
}

TEST(DateTicksTest, EachKindOfValueReadsAsItsMoment) {
    const int64_t noonUtc = DateTicks::Of({2024, 5, 10, 12, 0, 0});
    const int64_t utcKind = int64_t{1} << 62;
    struct Case {
        const char* name;
        int64_t binary;
        int64_t offset;
        std::optional<int64_t> utc;
    };
    const std::vector<Case> cases{
        {"24 November 2016, 15:51:15.6055367 UTC, marked local", -8587216042098720441LL, 2 * kHour, 636155994756055367LL},
        {"a UTC value", utcKind | noonUtc, 2 * kHour, noonUtc},
        {"a wall-clock value of no zone, read two hours east", noonUtc, 2 * kHour, noonUtc - 2 * kHour * DateTicks::kPerSecond},
        {"a UTC value after the year 9999", utcKind | (DateTicks::kMaxTicks + 1), 0, std::nullopt},
        {"a local value the zone takes past the year 9999", static_cast<int64_t>(uint64_t{1} << 63) | DateTicks::kMaxTicks, kHour,
         std::nullopt},
        {"-1", -1, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTicks::UtcTicks(c.binary, c.offset), c.utc) << c.name;
}

}  // namespace
