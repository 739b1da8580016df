#pragma once
// Text cut into the pieces that layout works with: words, spaces and single CJK characters ("atoms"), each
// in one colour span and one script, so that each can be shaped with its script's face. Lines may break
// after a space and on either side of a Chinese or Japanese character; Korean breaks at spaces.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextRaster.h"

namespace engine {

// ArabicDigits: the Arabic-Indic digits, drawn in the Arabic face but read left to right like all numbers.
enum class TextScript { Common, Latin, Hangul, Han, Thai, Arabic, ArabicDigits, Devanagari };

TextScript ScriptOf(char32_t codepoint);

// Reads one UTF-8 character at `at` and moves past it; a broken sequence reads as U+FFFD, one byte long.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

struct TextAtom {
    std::string utf8;
    int span = 0;                          // index into the request's spans
    TextScript script = TextScript::Latin; // never Common: spaces and marks take their neighbours' script
    bool space = false;
    bool newline = false;
    bool breakBefore = false;              // a line may start here
};

std::vector<TextAtom> SplitAtoms(const std::vector<TextSpan>& spans);

}  // namespace engine
