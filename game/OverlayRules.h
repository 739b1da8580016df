#pragma once
// Which overlay kinds glue a bubble and which chain it: glue keeps a shot of its colour from counting in
// the landing search, and a popped ring sounds by its ice or chains.
#include "game/BubbleTypes.h"

constexpr bool IsGlueBearing(int overlay) {
    switch (static_cast<OverlaySpecialType>(overlay)) {
        case OverlaySpecialType::glue:
        case OverlaySpecialType::chainGlue:
        case OverlaySpecialType::chainLockGlue:
        case OverlaySpecialType::iceGlue:
        case OverlaySpecialType::webGlue:
            return true;
        default:
            return false;
    }
}

constexpr bool IsChainBearing(int overlay) {
    switch (static_cast<OverlaySpecialType>(overlay)) {
        case OverlaySpecialType::chain:
        case OverlaySpecialType::chainLock:
        case OverlaySpecialType::chainGlue:
        case OverlaySpecialType::chainLockGlue:
        case OverlaySpecialType::webChain:
        case OverlaySpecialType::webChainLock:
        case OverlaySpecialType::iceChain:
        case OverlaySpecialType::iceChainLock:
            return true;
        default:
            return false;
    }
}

// The webs: a web group gathers them, and a web spreads from any of them.
constexpr bool IsWebBearing(int overlay) {
    switch (static_cast<OverlaySpecialType>(overlay)) {
        case OverlaySpecialType::web:
        case OverlaySpecialType::webGlue:
        case OverlaySpecialType::webChain:
        case OverlaySpecialType::webChainLock:
            return true;
        default:
            return false;
    }
}
