#pragma once
// One picture of the jigsaw event: a square of pieces, each standing for one level; winning the level
// uncovers the piece.
#include <vector>

class JigsawPlate {
public:
    bool cleared = false;
    int clearCount = 0;             // pieces uncovered
    int goalCount = 0;              // pieces of the picture
    std::vector<int> levelList;     // the level behind each piece, in piece order
    std::vector<int> clearList;     // 1 for an uncovered piece

    JigsawPlate() = default;
    JigsawPlate(bool cleared, int clearCount, int goalCount, std::vector<int> levelList, std::vector<int> clearList);

    // Uncovers the piece; a piece outside the picture or already uncovered changes nothing.
    void ClearedPiece(int index);
    void CountUp(int index);
    bool IsCleared() const { return clearCount >= goalCount; }
};
