/*
 * Reads a stored value as the asked type: an exact match first, then number to number, else the
 * fallback.
 */
#include "engine/store/PrefValue.h"

#include <climits>
#include <cmath>

namespace engine {

int PrefAsInt(const PrefValue& value, int fallback) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return fallback;
        double truncated = std::trunc(static_cast<double>(*f));
        // Clamped before the cast, which is undefined outside the int range: 3e9 gives INT_MAX,
        // -2.7 gives -2.
        if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
        if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
        return static_cast<int>(truncated);
    }
    return fallback;
}

float PrefAsFloat(const PrefValue& value, float fallback) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    // Large integers may round: 16777217 reads as 16777216.
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return fallback;
}

std::string PrefAsString(const PrefValue& value, std::string_view fallback) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return std::string(fallback);
}

}  // namespace engine
