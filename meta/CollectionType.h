#pragma once
// The collections' tabs, and the kind of a tile: won pixel-art levels, completed jigsaw pictures, bookmarks.
enum class CollectionType : int { PixelArt = 0, JigsawPuzzle = 1, Bookmark = 2 };

inline constexpr int kCollectionTypeCount = 3;
