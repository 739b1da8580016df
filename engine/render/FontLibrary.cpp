/*
 * Turns a script and language into a face, the face into a font file through fontconfig, and the
 * file into an open SDL_ttf font. Get is the usual way in: it starts SDL_ttf on first use and
 * calls Open, which asks Locate for the file. Both steps cache their answers, failures included,
 * so a face that is not installed is searched for and warned about once per weight, not for each
 * text. The library owns the fonts it hands out, so callers must not close them.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FaceQuery {
    const char* family;
    const char* lang;  // for the CJK collection: picks the face of the language inside the .ttc
};

FaceQuery QueryFor(FontFace face) {
    switch (face) {
        case FontFace::Latin: return {"Noto Sans", nullptr};
        case FontFace::Thai: return {"Noto Sans Thai", "th"};
        case FontFace::Arabic: return {"Noto Sans Arabic", "ar"};
        case FontFace::Devanagari: return {"Noto Sans Devanagari", "hi"};
        case FontFace::CjkKorean: return {"Noto Sans CJK KR", "ko"};
        case FontFace::CjkJapanese: return {"Noto Sans CJK JP", "ja"};
        case FontFace::CjkSimplified: return {"Noto Sans CJK SC", "zh-cn"};
        case FontFace::CjkTraditional: return {"Noto Sans CJK TC", "zh-tw"};
    }
    return {"Noto Sans", nullptr};
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

FontFace FaceFor(TextScript script, const std::string& language) {
    switch (script) {
        case TextScript::Thai: return FontFace::Thai;
        case TextScript::Arabic:
        case TextScript::ArabicDigits: return FontFace::Arabic;
        case TextScript::Devanagari: return FontFace::Devanagari;
        case TextScript::Hangul: return FontFace::CjkKorean;
        case TextScript::Han:
            if (StartsWith(language, "ko")) return FontFace::CjkKorean;
            if (StartsWith(language, "ja")) return FontFace::CjkJapanese;
            // These tags are tested before the general "zh" prefix because they match it too; the
            // other way round, a "zh-TW" text would get the simplified face.
            if (language == "zh-Hant" || language == "zh-TW" || language == "zh-HK") return FontFace::CjkTraditional;
            if (StartsWith(language, "zh")) return FontFace::CjkSimplified;
            // Han characters in a text of any other language, such as "en", take the Japanese
            // face.
            return FontFace::CjkJapanese;
        default: return FontFace::Latin;
    }
}

const char* ScriptTag(TextScript script) {
    switch (script) {
        case TextScript::Hangul: return "Hang";
        case TextScript::Han: return "Hani";
        case TextScript::Thai: return "Thai";
        case TextScript::Arabic:
        case TextScript::ArabicDigits: return "Arab";
        case TextScript::Devanagari: return "Deva";
        default: return "Latn";
    }
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still up, so this loop precedes TTF_Quit. A null
    // entry is a remembered failure with nothing to close.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfUp) TTF_Quit();
    // fontconfig keeps its configuration until told to let go; a clean exit leaves nothing behind.
    if (fontconfigUsed) FcFini();
}

std::pair<std::string, int> FontLibrary::Locate(FontFace face, bool bold) {
    if (auto it = located.find({face, bold}); it != located.end()) return it->second;
    std::pair<std::string, int> found{"", 0};
    fontconfigUsed = true;
    const FaceQuery query = QueryFor(face);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(query.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (query.lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(query.lang));
    // FcFontMatch expects a pattern that has been through both steps: the configuration's
    // substitution rules first, then the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        // A collection file holds several faces, and the index says which one to open; it stays 0
        // when the match carries none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
            // fontconfig always answers with something; only the asked family draws the script right.
            if (std::string(reinterpret_cast<const char*>(family)) == query.family)
                found = {reinterpret_cast<const char*>(file), index};
            else
                Log::Warning(std::string("Font \"") + query.family + "\" is not installed (fonts-noto-core, fonts-noto-cjk)");
        }
        // file and family point into match, so the path had to be copied into found before this.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    located[{face, bold}] = found;
    return found;
}

TTF_Font* FontLibrary::Open(FontFace face, bool bold, int pixelSize) {
    const auto [file, index] = Locate(face, bold);
    if (file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (!font) Log::Warning("Font " + file + " could not be opened: " + TTF_GetError());
    return font;
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and 1 share one font, and 5000 is opened and
    // kept as 1024.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // ttfFailed remembers a failed start, so TTF_Init is tried once and its error is logged once.
    if (!ttfUp && !ttfFailed) {
        ttfUp = TTF_Init() == 0;
        ttfFailed = !ttfUp;
        if (ttfFailed) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    if (!ttfUp) return nullptr;
    const auto key = std::make_tuple(face, bold, pixelSize);
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.emplace(key, Open(face, bold, pixelSize)).first;
    // The null stays under the missing face's key while the Latin font is kept under its own, so
    // later calls open neither again. The recursion goes one level deep, because Latin has no
    // further fallback and may itself return null.
    if (!it->second && face != FontFace::Latin) return Get(FontFace::Latin, bold, pixelSize);
    return it->second;
}

}  // namespace engine
