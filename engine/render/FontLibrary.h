#pragma once
// The Noto faces the game writes with, found through fontconfig and opened by SDL_ttf, one open font per
// face, weight and pixel size (kept for the run). Engine-internal: texts reach the screen through
// RasterizeText.
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Latin, Thai, Arabic, Devanagari, CjkKorean, CjkJapanese, CjkSimplified, CjkTraditional };

// The face for a script in a text of the given language ("ko", "ja", "zh-Hans", "zh-Hant", ...): Chinese
// characters take the CJK face of the language, so a Japanese text gets Japanese glyph forms.
FontFace FaceFor(TextScript script, const std::string& language);
// HarfBuzz's name of the script ("Latn", "Arab", ...).
const char* ScriptTag(TextScript script);

class FontLibrary final {
public:
    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The open font, or the Latin face when this face is missing; nullptr when no face opens at all.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
    // The file and face index fontconfig gives for the face ("" when none fits).
    std::pair<std::string, int> Locate(FontFace face, bool bold);

private:
    FontLibrary() = default;
    TTF_Font* Open(FontFace face, bool bold, int pixelSize);

    bool ttfUp = false;
    bool ttfFailed = false;
    bool fontconfigUsed = false;
    std::map<std::tuple<FontFace, bool, int>, TTF_Font*> fonts;
    std::map<std::pair<FontFace, bool>, std::pair<std::string, int>> located;
};

}  // namespace engine
