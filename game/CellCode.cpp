/*
 * Converts between the 7-character code of a level file and a CellCode. Parse checks the positions
 * from left to right and stops at the first bad one, quoting the whole text in the error. Format
 * writes the same layout, so a code that Parse accepted comes back as the same text.
 */
#include "game/CellCode.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A two-character kind field: "-1" for none, else two digits.
bool ParseKind(std::string_view field, int max, int& kind) {
    if (field == "-1") {
        kind = -1;
        return true;
    }
    // Both characters can be read without a size check because Parse has already made sure of the
    // full length.
    if (!IsDigit(field[0]) || !IsDigit(field[1])) return false;
    // The number is stored even when it is above max: "07" with a max of 4 leaves 7 and returns
    // false. Parse passes a field of its local code, so the caller's value is not touched.
    kind = (field[0] - '0') * 10 + (field[1] - '0');
    return kind <= max;
}

void AppendKind(std::string& code, int kind) {
    if (kind < 0) {
        code += "-1";
        return;
    }
    // Small kinds get a leading zero, 7 becoming "07", which keeps the later positions in place.
    code += static_cast<char>('0' + kind / 10 % 10);
    code += static_cast<char>('0' + kind % 10);
}


}  // namespace

bool CellCode::Parse(std::string_view text, CellCode& out, std::string& error) {
    if (text.size() != Length) {
        error = "cell code " + QuotedText(text) + " is not 7 characters long";
        return false;
    }
    CellCode code;
    if (text[0] == 'O') {
        code.bubbleOn = true;
    } else if (text[0] != 'X') {
        error = "cell code " + QuotedText(text) + " does not begin with 'O' or 'X'";
        return false;
    }
    if (!ParseKind(text.substr(1, 2), MaxBaseKind, code.baseKind)) {
        error = "cell code " + QuotedText(text) + " has an unknown base kind";
        return false;
    }
    if (!ParseKind(text.substr(3, 2), MaxOverlayKind, code.overlayKind)) {
        error = "cell code " + QuotedText(text) + " has an unknown overlay kind";
        return false;
    }
    if (!IsDigit(text[5]) || text[5] - '0' > MaxColor) {
        error = "cell code " + QuotedText(text) + " has no colour digit 0 to 5";
        return false;
    }
    code.color0 = text[5] - '0';
    if (text[6] == 'x') {
        code.color1 = -1;
    } else if (IsDigit(text[6]) && text[6] - '0' <= MaxColor) {
        code.color1 = text[6] - '0';
    } else {
        error = "cell code " + QuotedText(text) + " has no second colour digit 0 to 5 or 'x'";
        return false;
    }
    // This rule spans two fields, so it waits until both are read. The reverse is accepted:
    // "O-1-103" is a plain bubble that keeps 3 as its second colour.
    if (code.baseKind == static_cast<int>(BaseSpecialType::duet) && code.color1 < 0) {
        error = "cell code " + QuotedText(text) + " is a two-colour bubble without a second colour";
        return false;
    }
    out = code;
    return true;
}

std::string CellCode::Format() const {
    std::string code;
    code.reserve(Length);
    code += bubbleOn ? 'O' : 'X';
    AppendKind(code, baseKind);
    AppendKind(code, overlayKind);
    code += static_cast<char>('0' + (color0 < 0 ? 0 : color0 % 10));
    code += color1 < 0 ? 'x' : static_cast<char>('0' + color1 % 10);
    return code;
}
