#pragma once
// One cell of a level file: the 7-character code that the editor writes and the board reads.
//
//   position 0     'O' a bubble is in the cell, 'X' the cell is empty
//   positions 1-2  base kind: "-1" plain, "00" stone, "01" iron, "02" two-colour, "03" black hole, "04" cloud
//   positions 3-4  overlay kind: "-1" none, "00" to "29"
//   position 5     colour digit 0 to 5 (red, yellow, green, sky, blue, pink)
//   position 6     second colour digit of a two-colour bubble, else 'x'
//
// "X-1-10x" is an empty cell.
#include <string>
#include <string_view>

#include "game/BubbleTypes.h"

// A text of a level file between double quotes, as the reasons of a refused file show it.
inline std::string QuotedText(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

struct CellCode {
    static constexpr std::string_view Empty = "X-1-10x";
    static constexpr std::size_t Length = 7;
    // The kinds and colours the board knows; anything else in a level file is a broken file.
    static constexpr int MaxBaseKind = kLastBaseKind;
    static constexpr int MaxOverlayKind = kLastOverlayKind;
    static constexpr int MaxColor = kLastBubbleColor;

    bool bubbleOn = false;
    int baseKind = -1;     // BaseSpecialType
    int overlayKind = -1;  // OverlaySpecialType
    int color0 = 0;        // BubbleColorType; the colour the cell was drawn with
    int color1 = -1;       // second colour of a two-colour bubble, -1 otherwise

    // Reads one code. A two-colour bubble needs both colours: its second layer shows the second one. On failure `out` is left as it was and `error` says what is wrong with the text.
    static bool Parse(std::string_view text, CellCode& out, std::string& error);
    // The 7-character form. A colour below 0 is written as 0, as the empty cell is.
    std::string Format() const;

    bool operator==(const CellCode&) const = default;
};
