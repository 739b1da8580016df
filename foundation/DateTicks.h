#pragma once
// Moments stored as date values: a signed 64-bit number of 100-nanosecond ticks since 1 January of year 1.
// A local moment is kept as its UTC ticks in the low 62 bits with the top two bits 10; a value whose top
// bits are 01 holds UTC ticks, and one whose top bits are 00 the ticks of a wall clock of no named zone.
// The last-seen moment of the bonus timers ("sysString") is stored this way, as its decimal text.
#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace DateTicks {

inline constexpr int64_t kPerSecond = 10'000'000;
inline constexpr int64_t kPerDay = 86'400 * kPerSecond;
// The last tick of 31 December 9999, the latest moment a date value names.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// The ticks of a calendar time, on the same clock.
int64_t Of(const engine::DateTime& time);
// A local moment as a date value, on a clock `utcOffsetSeconds` ahead of UTC.
int64_t ToLocalBinary(const engine::DateTime& local, int64_t utcOffsetSeconds);
// The UTC ticks a date value names, read on a clock `utcOffsetSeconds` ahead of UTC; nothing when it names
// no moment of the years 1 to 9999.
std::optional<int64_t> UtcTicks(int64_t binary, int64_t utcOffsetSeconds);

}  // namespace DateTicks
