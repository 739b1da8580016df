#pragma once
// A text on a canvas: UTF-8, in the Noto face for its language, with colour tags. It is rasterised at the
// canvas's pixel scale only when what it shows changes (text, size, style, colour, rectangle or canvas
// scale), and drawn from that picture otherwise, so fading or moving a label costs no new picture.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 32;  // canvas units
    bool bold = false;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;          // lines break at the rectangle's width; otherwise each line stays whole
    // A text that does not fit its rectangle is set smaller until it does (a line that stays whole, its
    // width; wrapped lines, its height, and no word wider than it), down to `resizeTextMinSize` (canvas units): a caption whose
    // translation runs long keeps inside its button.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    float lineSpacing = 1.f;
    bool supportRichText = true;
    // The language whose face the text takes; empty (the default) follows DefaultLanguage(), so every
    // text the game sets follows the language the player chose, whoever set it.
    std::string language;

    // The language of the texts that name none: the game's current language ("en" until it is set).
    static const std::string& DefaultLanguage();
    static void SetDefaultLanguage(std::string code);
    // `language`, or the default when it is empty.
    const std::string& FaceLanguage() const { return language.empty() ? DefaultLanguage() : language; }

    // The laid-out size in canvas units, as of the last picture (0 before the first); with best fit, that
    // of the size it was set at.
    float preferredWidth() const { return lastPreferred.x; }
    float preferredHeight() const { return lastPreferred.y; }
    // The widest line as drawn, wrapped lines included (0 before the first picture).
    float laidWidth() const { return lastLaidWidth; }
    // How many times the text has been rasterised (the cache at work).
    int rasterCount() const { return rasterisations; }

    // The request the text makes for a canvas scale of `pixelsPerUnit`.
    TextRequest BuildRequest(float pixelsPerUnit) const;

    void Draw(const UiDrawContext& context) override;

private:
    // What the cached picture was made from.
    struct Key {
        std::string text;
        int fontSize = 0;
        bool bold = false;
        TextAlign alignment = TextAlign::UpperLeft;
        bool wrap = true;
        bool bestFit = false;
        int minSize = 0;
        float lineSpacing = 1;
        bool richText = true;
        std::string language;
        float red = 0, green = 0, blue = 0;
        float width = 0, height = 0, scale = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(float pixelsPerUnit) const;
    // The picture at `pixelsPerUnit`, set smaller to fit `box` (canvas units) when best fit asks for it.
    TextImage Rasterize(float pixelsPerUnit, Vector2 box) const;

    Key cachedKey;
    std::shared_ptr<Sprite> picture;
    Vector2 lastPreferred;
    float lastLaidWidth = 0;
    int rasterisations = 0;
};

}  // namespace engine
