#pragma once
// Hex digits: the value of one, and texts the build writes into generated headers as hex digits (settings
// and keys), so that no character of theirs needs escaping in C++: "48692e" reads back as "Hi.".
#include <string>
#include <string_view>

namespace engine {

// 0 to 15 for a hex digit of either case, -1 for any other character.
int HexDigit(char c);

// A digit that is not hex reads as 0 and an odd last digit is dropped; the build writes neither.
std::string FromHex(std::string_view hex);

}  // namespace engine
