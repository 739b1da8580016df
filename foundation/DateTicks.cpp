/*
 * Packs ticks and a two-bit clock tag into one 64-bit value and unpacks them, shifting between
 * local time and UTC by the caller's offset.
 */
#include "foundation/DateTicks.h"

namespace DateTicks {

namespace {

constexpr uint64_t kLocalMask = uint64_t{1} << 63;
constexpr uint64_t kUtcMask = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcMask - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

bool Named(int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }

}  // namespace

int64_t Of(const engine::DateTime& time) { return time.TotalMilliseconds() * (kPerSecond / 1000); }

int64_t ToLocalBinary(const engine::DateTime& local, int64_t utcOffsetSeconds) {
    int64_t ticks = Of(local) - utcOffsetSeconds * kPerSecond;
    // A moment of the first day that is before year 1 in UTC wraps to the top of the tick range.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMask);
}

std::optional<int64_t> UtcTicks(int64_t binary, int64_t utcOffsetSeconds) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    const int64_t offset = utcOffsetSeconds * kPerSecond;
    if (bits & kLocalMask) {
        // Undoes ToLocalBinary's wrap: the first midnight of year 1 at offset 3600 is stored as
        // 2^62 - 36,000,000,000 and turns back into -36,000,000,000; kMaxTicks lies far below this
        // threshold, so no ordinary moment matches.
        if (ticks > kTicksCeiling - kPerDay) ticks -= kTicksCeiling;
        // The range is checked on the local clock, so the UTC ticks returned may be negative.
        if (!Named(ticks + offset)) return std::nullopt;
        return ticks;
    }
    if (!Named(ticks)) return std::nullopt;
    return (bits & kUtcMask) ? ticks : ticks - offset;
}

}  // namespace DateTicks
