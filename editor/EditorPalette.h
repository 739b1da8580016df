#pragma once
// The palette of the level editor: what a drawing stroke puts into a cell (colour, second colour, base kind,
// overlay kind, counter value), worked out from which palette toggle of each row is on, with the rules that
// keep it drawable: overlays only on the plain, stone, iron and two-colour bases, two different colours on a
// two-colour bubble, counters 1 to 9. Also the brush (which of its positions are on) and the switch between
// the two sets of newer overlays. Plain data: the scene shows it and sends the author's choices here.
#include <array>
#include <optional>
#include <vector>

#include "editor/EditorStatus.h"
#include "game/CellCode.h"

class EditorPalette final {
public:
    static constexpr int colorCount = 6;
    // Base toggle k stands for base k - 1 (toggle 0: no base).
    static constexpr int baseToggleCount = 6;
    // The overlay toggles and the overlay each stands for: none, the overlays 0 to 4, the counter (5), the
    // light and the combined overlays 14 to 22, the set of curtain, mask, morph, bombs and UFO 23 to 29.
    static constexpr std::array<int, 23> overlayToggleIndex = {-1, 0,  1,  2,  3,  4,  5,  14, 15, 16, 17, 18,
                                                               19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    static constexpr int counterToggle = 6;
    static constexpr int counterIndex = 5;  // the counter toggle's index; the overlay is the value + 4
    // The brush: five rows of 5, 6, 7, 6 and 5 positions around the one under the pointer.
    static constexpr int brushPositions = 29;
    static constexpr int centerCursorIndex = 14;

    // ---- Which toggle of each row is on (the author's choice) ----
    int colorToggle = 0;         // first colour 0 to 5
    int secondColorToggle = -1;  // second colour 0 to 5, or none on
    int baseToggle = 0;
    int overlayToggle = 0;
    int specialBubblesToggle = 0;  // the set shown: 0 (overlays 23 to 29) or 1 (14 to 22)
    std::array<bool, brushPositions> cursorToggle{};

    // ---- The stroke, worked out by CellValueSet ----
    int colorNumber_0 = 0;
    int colorNumber_1 = -1;
    int specialNumber_0 = -1;  // base kind
    int specialNumber_1 = -1;  // overlay kind
    int countBubbleCount = 1;  // 1 to 9
    int currentSpecialBubbles = 0;
    std::array<bool, brushPositions> cursorOn{};
    int currentCursorCount = 1;

    // ---- What the palette shows ----
    bool overlayBoxShown = true;
    bool secondColorBoxShown = false;
    std::array<bool, colorCount> colorSelectable{};        // first-colour toggles
    std::array<bool, colorCount> secondColorSelectable{};  // second-colour toggles

    EditorPalette();

    // Recomputes the stroke from the toggles.
    void CellValueSet();
    // Adds `num` to the counter value; a value that would leave 1 to 9 stays at the end with a red line.
    std::optional<EditorStatus> CountBubbleCountControl(int num);
    // The palette takes the values of a cell (the copy tool).
    void CopyCell(const CellCode& cell);
    // Shows the set `index` of newer overlays; an overlay above the light is dropped for none.
    void SpecialBubblesOn(int index);
    // The brush positions that are on, and how many.
    void CursorToggleCheck();
    // Only the centre of the brush (the bucket, the line and the copy use one cell).
    void ReduceBrushToCentre();

    // The stroke as the cell code a painted cell gets.
    CellCode Stroke() const;
    // The toggle index of an overlay (none for an unknown one).
    static int OverlayToggleFor(int overlay);
    // The overlay kinds of the set `index`.
    static bool InSet(int overlay, int index);
};
