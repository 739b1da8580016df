#pragma once
// Text turned into pixels: Noto faces found through fontconfig (the CJK face that fits each of Korean,
// Japanese and the two Chinese; the Thai, Arabic and Devanagari faces for their scripts), shaped by
// SDL_ttf's HarfBuzz so that joined and right-to-left scripts come out right.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

// A run of text in one colour (colour tags are split into spans by the caller).
struct TextSpan {
    std::string utf8;
    Color color = Color::White();
};

struct TextRequest {
    std::vector<TextSpan> spans;
    std::string language = "en";  // picks the face: "ko", "ja", "zh-Hans", "zh-Hant", "th", "ar", "hi", ...
    int pixelSize = 32;
    bool bold = false;
    float boxWidth = 0;           // lines wrap at this width in pixels; 0 keeps each line whole
    float boxHeight = 0;          // the image's height when aligning vertically; 0 fits the text
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.f;      // multiplies the face's line height
};

struct TextImage {
    PixelImage pixels;            // boxWidth x boxHeight when given, else the laid-out text's size
    float preferredWidth = 0;     // the widest line, unwrapped by the box
    float preferredHeight = 0;    // all lines
    float widestLine = 0;         // the widest line as laid in the box (a word longer than the box overruns it)
};

TextImage RasterizeText(const TextRequest& request);

}  // namespace engine
