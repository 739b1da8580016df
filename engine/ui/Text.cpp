#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {

// Column and Row rely on TextAlign listing its values row by row, three to a row: value 5 gives
// column 2 and row 1, middle right.
int Column(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

std::string& DefaultLanguageSetting() {
    static std::string code = "en";
    return code;
}

}  // namespace

const std::string& Text::DefaultLanguage() { return DefaultLanguageSetting(); }

void Text::SetDefaultLanguage(std::string code) { DefaultLanguageSetting() = code.empty() ? "en" : std::move(code); }

Text::Key Text::CurrentKey(float pixelsPerUnit) const {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->size() : Vector2{};
    const Color tint = drawnColor();
    return {text, fontSize, bold, alignment, wrap, resizeTextForBestFit, resizeTextMinSize, lineSpacing, supportRichText,
            FaceLanguage(), tint.r, tint.g, tint.b, size.x, size.y, pixelsPerUnit};
}

TextRequest Text::BuildRequest(float pixelsPerUnit) const {
    TextRequest request;
    // The colour's alpha is left to the drawing, so that fades reuse the picture.
    const Color tint = drawnColor();
    const Color opaque{tint.r, tint.g, tint.b, 1};
    if (supportRichText)
        request.spans = SplitColorTags(text, opaque);
    else
        request.spans = {{text, opaque}};
    request.language = FaceLanguage();
    // Rounded to whole pixels and at least 1: size 32 at scale 1.5 asks for 48.
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    request.bold = bold;
    const RectTransform* rt = rectTransform();
    // A width of 0 stands for no wrapping, also used when there is no rectangle.
    request.boxWidth = wrap && rt ? std::max(0.f, rt->size().x * pixelsPerUnit) : 0.f;
    request.align = alignment;
    request.lineSpacing = lineSpacing;
    return request;
}

TextImage Text::Rasterize(float pixelsPerUnit, Vector2 box) const {
    TextRequest request = BuildRequest(pixelsPerUnit);
    TextImage image = RasterizeText(request);
    if (!resizeTextForBestFit) return image;
    // A line that stays whole must fit the width; wrapped lines, the height, and their longest word the width.
    const float width = box.x * pixelsPerUnit, height = box.y * pixelsPerUnit;
    const auto share = [&] {
        if (!wrap) return width / image.preferredWidth;
        // The height shrinks with the square of the size as the lines reflow; a word, with the size.
        const float tall = image.preferredHeight > height ? std::sqrt(height / image.preferredHeight) : 1.f;
        const float wide = image.widestLine > width ? width / image.widestLine : 1.f;
        return std::min(tall, wide);
    };
    const int smallest = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * pixelsPerUnit)));
    // Each try scales the size by how far the text overran, and at least a pixel smaller.
    while (share() < 1.f && request.pixelSize > smallest) {
        const float factor = share();
        const int scaled = static_cast<int>(std::floor(static_cast<float>(request.pixelSize) * factor));
        request.pixelSize = std::max(smallest, std::min(scaled, request.pixelSize - 1));
        image = RasterizeText(request);
    }
    return image;
}

void Text::Draw(const UiDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty() || context.canvasScale <= 0) return;
    const float scale = context.canvasScale;
    Key key = CurrentKey(scale);
    if (!picture || !(key == cachedKey)) {
        TextImage image = Rasterize(scale, rt->size());
        ++rasterisations;
        lastPreferred = {image.preferredWidth / scale, image.preferredHeight / scale};
        lastLaidWidth = (wrap ? image.widestLine : image.preferredWidth) / scale;
        picture = image.pixels.empty() ? nullptr : Sprite::Create(Texture::Create(std::move(image.pixels)));
        cachedKey = std::move(key);
    }
    if (!picture) return;
    // The picture keeps its pixel size; it is placed inside the rectangle as the alignment says.
    const Rect box = rt->rect();
    const float width = picture->rect().width / scale, height = picture->rect().height / scale;
    Rect local{box.x, box.y, width, height};
    local.x += (box.width - width) * 0.5f * static_cast<float>(Column(alignment));
    local.y += (box.height - height) * 0.5f * static_cast<float>(2 - Row(alignment));
    DrawLocalRect(context, *rt, local, *picture, {1, 1, 1, drawnColor().a}, false);
}

}  // namespace engine
