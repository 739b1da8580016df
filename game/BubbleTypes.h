#pragma once
// The kinds every part of the board shares. The numbers are those of the level files, the cells, the
// falling copies and the tables, so they are kept as plain integers wherever a cell stores them.

enum class BubbleColorType : int { none = -1, red = 0, yellow = 1, green = 2, sky = 3, blue = 4, pink = 5 };

// A cell's base kind.
enum class BaseSpecialType : int { none = -1, stone = 0, iron = 1, duet = 2, blackHole = 3, cloud = 4 };

// A cell's overlay kind. Counters 5 to 13 show the number n - 4 (1 to 9).
enum class OverlaySpecialType : int {
    none = -1,
    chain = 0,
    chainLock = 1,
    glue = 2,
    web = 3,
    ice = 4,
    counter = 5,  // the first counter; counterLast is the last
    counterLast = 13,
    light = 14,
    chainGlue = 15,
    chainLockGlue = 16,
    iceGlue = 17,
    webGlue = 18,
    webChain = 19,
    webChainLock = 20,
    iceChain = 21,
    iceChainLock = 22,
    curtain = 23,
    mask = 24,
    morph = 25,
    morphBomb = 26,
    glueBomb = 27,
    colorBomb = 28,
    ufo = 29,
};

// The four boosters; the same index for item gauges, the level file's item flags, stock keys and rewards.
enum class ItemType : int { none = -1, bomb = 0, rainbow = 1, lightning = 2, laser = 3 };

// The highest numbers a level may hold: a kind or colour beyond them has no sprite to show.
constexpr int kLastBubbleColor = static_cast<int>(BubbleColorType::pink);
constexpr int kLastBaseKind = static_cast<int>(BaseSpecialType::cloud);
constexpr int kLastOverlayKind = static_cast<int>(OverlaySpecialType::ufo);

constexpr bool IsCounterOverlay(int overlay) {
    return overlay >= static_cast<int>(OverlaySpecialType::counter) &&
           overlay <= static_cast<int>(OverlaySpecialType::counterLast);
}
