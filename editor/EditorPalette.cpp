/*
 * Turns the palette's toggles into the values of a drawing stroke, and a copied cell back into
 * toggles. Methods change the toggles or the counter value, then CellValueSet derives the numbers
 * and what may be selected, and Stroke packs them into a cell code. Code that sets toggles
 * directly must call CellValueSet afterwards, or CursorToggleCheck for the brush, else the old
 * values stay in use.
 */
#include "editor/EditorPalette.h"

#include "editor/EditorMessages.h"
#include "engine/core/Random.h"

namespace {

using namespace EditorMessages;

constexpr int kDuet = static_cast<int>(BaseSpecialType::duet);
constexpr int kLastOverlayOnSomeBases = kDuet;  // black holes and clouds carry no overlay
constexpr int kCounterLast = 13;
constexpr int kLight = 14;
constexpr int kCurtain = 23;

}  // namespace

EditorPalette::EditorPalette() {
    colorSelectable.fill(true);
    secondColorSelectable.fill(true);
    cursorToggle[centerCursorIndex] = true;
    CursorToggleCheck();
    CellValueSet();
}

void EditorPalette::CellValueSet() {
    specialNumber_0 = specialNumber_1 = -1;
    colorSelectable.fill(true);
    specialNumber_0 = baseToggle - 1;

    // The overlay toggle is reset as well, so going back to a plain base does not bring the old
    // overlay back.
    if (specialNumber_0 > kLastOverlayOnSomeBases) {
        overlayToggle = 0;
        overlayBoxShown = false;
    } else {
        overlayBoxShown = true;
        specialNumber_1 = overlayToggleIndex[static_cast<std::size_t>(overlayToggle)];
        // A counter of 3 becomes overlay 7.
        if (specialNumber_1 == counterIndex) specialNumber_1 = countBubbleCount + 4;
    }

    colorNumber_0 = colorToggle;
    if (specialNumber_0 == kDuet) {
        secondColorBoxShown = true;
        // The chosen toggle wins, then the second colour already in use, then the colour after the
        // first: 5 gives (5 + 1) % 6 = 0.
        if (secondColorToggle >= 0) colorNumber_1 = secondColorToggle;
        else if (colorNumber_1 == -1) colorNumber_1 = (colorNumber_0 + 1) % colorCount;
        // Two equal colours would make a plain bubble: another second colour is drawn.
        while (colorNumber_1 == colorNumber_0) colorNumber_1 = engine::Random::Range(0, colorCount);
        secondColorToggle = colorNumber_1;
        secondColorSelectable.fill(true);
        // Each row blocks the colour taken by the other, so the author cannot pick two equal ones.
        colorSelectable[static_cast<std::size_t>(colorNumber_1)] = false;
        secondColorSelectable[static_cast<std::size_t>(colorNumber_0)] = false;
    } else {
        secondColorBoxShown = false;
        colorNumber_1 = -1;
    }
}

// Going up from 9 gives 10, which is put back to 9 and reported.
std::optional<EditorStatus> EditorPalette::CountBubbleCountControl(int num) {
    std::optional<EditorStatus> refused;
    countBubbleCount += num;
    if (countBubbleCount <= 0) {
        countBubbleCount = 1;
        refused = EditorStatus::Red(CounterTooLow);
    } else if (countBubbleCount >= 10) {
        countBubbleCount = 9;
        refused = EditorStatus::Red(CounterTooHigh);
    }
    CellValueSet();
    return refused;
}

void EditorPalette::CopyCell(const CellCode& cell) {
    // A colour outside the palette leaves the first colour as it was, while the second is set to
    // none.
    if (cell.color0 >= 0 && cell.color0 < colorCount) colorToggle = cell.color0;
    secondColorToggle = cell.color1 >= 0 && cell.color1 < colorCount ? cell.color1 : -1;
    if (cell.baseKind + 1 >= 0 && cell.baseKind + 1 < baseToggleCount) baseToggle = cell.baseKind + 1;
    const int overlay = cell.overlayKind;
    if (overlay >= counterIndex && overlay <= kCounterLast) {
        overlayToggle = counterToggle;
        // Overlay 7 turns the counter toggle on with the value 3.
        countBubbleCount = overlay - 4;
    } else {
        overlayToggle = OverlayToggleFor(overlay);
        if (overlay >= kLight && overlay <= 29) {
            // Switches to the set holding the overlay, so its toggle is in view: 20 shows set 1,
            // 25 shows set 0.
            const int set = InSet(overlay, 1) ? 1 : 0;
            specialBubblesToggle = set;
            currentSpecialBubbles = set;
        }
    }
    CellValueSet();
}

void EditorPalette::SpecialBubblesOn(int index) {
    currentSpecialBubbles = index;
    specialBubblesToggle = index;
    // The light itself, 14, survives a change of set; 15 and above do not.
    if (specialNumber_1 > kLight) {
        overlayToggle = 0;
        CellValueSet();
    } else if (index == 0) {
        specialNumber_0 = baseToggle - 1;
    }
}

void EditorPalette::CursorToggleCheck() {
    currentCursorCount = 0;
    for (int i = 0; i < brushPositions; ++i) {
        cursorOn[static_cast<std::size_t>(i)] = cursorToggle[static_cast<std::size_t>(i)];
        if (cursorOn[static_cast<std::size_t>(i)]) ++currentCursorCount;
    }
}

void EditorPalette::ReduceBrushToCentre() {
    cursorToggle.fill(false);
    cursorToggle[centerCursorIndex] = true;
    CursorToggleCheck();
}

CellCode EditorPalette::Stroke() const {
    CellCode code;
    code.bubbleOn = true;
    code.baseKind = specialNumber_0;
    code.overlayKind = specialNumber_1;
    code.color0 = colorNumber_0;
    // A second colour is given only to the two-colour base; others get -1.
    code.color1 = specialNumber_0 == kDuet ? colorNumber_1 : -1;
    return code;
}

// The counter toggle is passed over because its entry stands for a range. Overlay 16 gives toggle
// 9.
int EditorPalette::OverlayToggleFor(int overlay) {
    for (std::size_t toggle = 0; toggle < overlayToggleIndex.size(); ++toggle)
        if (overlayToggleIndex[toggle] == overlay && static_cast<int>(toggle) != counterToggle) return static_cast<int>(toggle);
    return 0;
}

bool EditorPalette::InSet(int overlay, int index) {
    return index == 0 ? overlay >= kCurtain && overlay <= 29 : overlay >= kLight && overlay < kCurtain;
}
