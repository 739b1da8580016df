#pragma once
// The texts that the build hands the game as hexadecimal digits (so that no character of a setting needs
// escaping in a generated header) read back as the text.
#include <string>
#include <string_view>

// "6869" -> "hi"; a digit that is none reads as 0, a last odd digit is dropped.
std::string FromHex(std::string_view hex);
