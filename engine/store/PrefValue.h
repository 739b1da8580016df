#pragma once
// One stored preference and how it reads back under each type. Both stores keep the same rules:
//   - an integer read of a decimal gives the decimal truncated toward zero (clamped to the int range;
//     a NaN gives the caller's default), as game engines do;
//   - a decimal read of an integer gives the integer as a decimal;
//   - texts and numbers never turn into each other: such a read gives the caller's default.
// The game itself never reads a key with another type than it wrote it with; these rules only make a
// mismatch harmless.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// One change the game made to the store: a value set, a key deleted, or every key deleted.
struct PrefWrite {
    enum class Kind { Set, Delete, DeleteAll };
    Kind kind = Kind::Set;
    std::string key;  // empty for DeleteAll
    PrefValue value;  // for Set
};

int PrefAsInt(const PrefValue& value, int fallback);
float PrefAsFloat(const PrefValue& value, float fallback);
std::string PrefAsString(const PrefValue& value, std::string_view fallback);

}  // namespace engine
