/*
 * Reads and checks the texts of stored event lists. Failures come back as false, or as expired for
 * an end time, so callers can drop a bad record.
 */
#include "meta/EventStoredForm.h"

#include <algorithm>
#include <charconv>

#include "foundation/EventDefine.h"
#include "foundation/Format.h"

// Text such as "12a" is refused as a whole, and `out` is written only on success.
bool EventStoredForm::ReadInt(const std::vector<std::string>& list, std::size_t at, int& out) {
    if (at >= list.size()) return false;
    const std::string& text = list[at];
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return false;
    out = value;
    return true;
}

bool EventStoredForm::ParseTime(const std::string& text, engine::DateTime& out) {
    return ParseDate(text, EventDefine::formatStartTime, out);
}

bool EventStoredForm::IsTime(const std::vector<std::string>& list, std::size_t at) {
    engine::DateTime parsed;
    return at < list.size() && ParseTime(list[at], parsed);
}

bool EventStoredForm::IsExpired(const std::string& endTime, const engine::DateTime& now) {
    engine::DateTime end;
    if (!ParseTime(endTime, end)) return true;
    // The end itself is already expired: an end of 00:00:00 is over at that very second.
    return now >= end;
}

// An empty list passes, so its length needs a check elsewhere.
bool EventStoredForm::AllWithin(const std::vector<int>& list, int low, int high) {
    return std::all_of(list.begin(), list.end(), [low, high](int v) { return v >= low && v <= high; });
}
