#pragma once
// The four ways the editor's brush takes cells: the pen (the brush's positions), the bucket (the region of
// equal cells under the pointer), the line (from the press to the pointer) and the copy (the palette takes
// the cell under the pointer).
#include <string_view>

enum class DrawingTool : int { PEN = 0, BUCKET = 1, LINE = 2, COPY = 3 };

inline std::string_view DrawingToolName(DrawingTool tool) {
    switch (tool) {
        case DrawingTool::PEN: return "PEN";
        case DrawingTool::BUCKET: return "BUCKET";
        case DrawingTool::LINE: return "LINE";
        case DrawingTool::COPY: return "COPY";
    }
    return "PEN";
}
