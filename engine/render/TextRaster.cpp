// Layout of a text: atoms are measured in their script's face, laid into lines (wrapping at the box
// width), joined back into runs of one face and colour so that HarfBuzz shapes whole words and phrases,
// and drawn line by line. A line that starts with Arabic reads right to left: its runs are placed from
// the right, each shaped right to left, while digits and Latin words inside it keep their own order.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextRuns.h"

namespace engine {

namespace {

// A stretch of text shaped and drawn in one call, so it has a single span, script and font. Its
// width stays 0 until Build measures it.
struct Run {
    std::string utf8;
    int span = 0;
    TextScript script = TextScript::Latin;
    TTF_Font* font = nullptr;
    int width = 0;
    bool gap = false;  // only spaces
};

// One laid-out line. After Build its runs stand in drawing order from left to right, whichever way
// the line reads; `ascent` is the distance from the line's top to the baseline that its runs
// share.
struct Line {
    std::vector<Run> runs;
    int width = 0;
    int ascent = 0;
    int height = 0;  // line advance, spacing applied
    bool rightToLeft = false;
};

// Splits the request into atoms once, so that Lay can be called repeatedly with different widths.
// `atoms` and `fonts` run in parallel, index for index. The request is held by reference and must
// outlive the typesetter.
class Typesetter {
public:
    explicit Typesetter(const TextRequest& request) : request(request) {
        for (TextAtom& atom : SplitAtoms(request.spans)) AddAtom(std::move(atom));
    }

    TTF_Font* FontFor(TextScript script) {
        return FontLibrary::Shared().Get(FaceFor(script, request.language), request.bold, request.pixelSize);
    }

    static int Measure(TTF_Font* font, TextScript script, const std::string& utf8) {
        // Text without a font measures 0, so it takes no room in the line and is skipped when
        // drawing.
        if (!font || utf8.empty()) return 0;
        Prepare(font, script);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
        return w;
    }

    // Script and direction are settings of the shared font: set them before every use.
    static void Prepare(TTF_Font* font, TextScript script) {
        TTF_SetFontScriptName(font, ScriptTag(script));
        TTF_SetFontDirection(font, script == TextScript::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    // Lines of atom indices; `maxWidth` <= 0 breaks only at line feeds.
    std::vector<std::vector<int>> Break(float maxWidth) {
        // Starting with one line means that empty text still yields a line, and a line feed at the
        // end yields an empty last one.
        std::vector<std::vector<int>> lines(1);
        int lineWidth = 0;
        for (std::size_t i = 0; i < atoms.size();) {
            if (atoms[i].newline) {
                lines.emplace_back();
                lineWidth = 0;
                ++i;
                continue;
            }
            // A chunk: atoms that must stay on one line, with the spaces that follow them.
            std::size_t end = i + 1;
            while (end < atoms.size() && !atoms[end].newline && !atoms[end].breakBefore) ++end;
            // `inked` is the width up to the last atom that is not a space, `full` includes the
            // trailing spaces. In a box of 100 with 60 used, a word of 38 with a space of 6 fits
            // (98); the line then stands at 104 and the next word wraps.
            int inked = 0, full = 0;
            for (std::size_t k = i; k < end; ++k) {
                const int w = AtomWidth(k);
                full += w;
                if (!atoms[k].space) inked = full;
            }
            // An empty line takes a chunk of whatever width, so a word wider than the box overruns
            // it instead of leaving a blank line before it.
            if (maxWidth > 0 && !lines.back().empty() && lineWidth + inked > maxWidth) {
                lines.emplace_back();
                lineWidth = 0;
            }
            for (std::size_t k = i; k < end; ++k) lines.back().push_back(static_cast<int>(k));
            lineWidth += full;
            i = end;
        }
        return lines;
    }

    Line Build(const std::vector<int>& indices) {
        Line line;
        // Spaces at the end of the line are dropped in reading order, before any reversal, so they
        // do not shift centred or right-aligned text.
        std::vector<int> kept = indices;
        while (!kept.empty() && atoms[kept.back()].space) kept.pop_back();
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const int index = kept[k];
            const TextAtom& atom = atoms[index];
            Run* last = line.runs.empty() ? nullptr : &line.runs.back();
            // Nothing is appended to a gap, so the atom after one opens a run of its own.
            const bool sameRun = last && !last->gap && last->font == fonts[index] && last->span == atom.span &&
                                 last->script == atom.script;
            // A space where the run changes stands alone, so that it stays between the two runs
            // whichever way each of them reads.
            const bool nextJoins = k + 1 < kept.size() && fonts[kept[k + 1]] == fonts[index] &&
                                   atoms[kept[k + 1]].span == atom.span && atoms[kept[k + 1]].script == atom.script;
            // In "one two" of one colour and face the space joins the run. If "two" has another
            // colour, the space becomes a gap between two runs.
            const bool gap = atom.space && !nextJoins;
            if (sameRun && !gap) {
                last->utf8 += atom.utf8;
                continue;
            }
            line.runs.push_back({atom.utf8, atom.span, atom.script, fonts[index], 0, gap});
        }
        // The Latin face sets the least height, so that a line without any runs still takes up
        // room.
        TTF_Font* primary = FontFor(TextScript::Latin);
        int descent = 0, skip = 0;
        if (primary) {
            line.ascent = TTF_FontAscent(primary);
            // SDL_ttf gives the descent as a negative number; here it is a depth below the
            // baseline.
            descent = -TTF_FontDescent(primary);
            skip = TTF_FontLineSkip(primary);
        }
        for (Run& run : line.runs) {
            run.width = Measure(run.font, run.script, run.utf8);
            line.width += run.width;
            if (!run.font) continue;
            line.ascent = std::max(line.ascent, TTF_FontAscent(run.font));
            descent = std::max(descent, -TTF_FontDescent(run.font));
            skip = std::max(skip, TTF_FontLineSkip(run.font));
        }
        // Mixed faces can need more than the advance of either one: ascents 30 and 28 with
        // descents 8 and 14 need 44, though the faces' own advances may be 38 and 42.
        skip = std::max(skip, line.ascent + descent);
        line.height = static_cast<int>(std::lround(skip * std::max(request.lineSpacing, 0.f)));
        // The first atom that is neither a space nor Common decides the direction. Arabic-Indic
        // digits have their own script, so a line that begins with them reads left to right.
        for (int index : kept)
            if (atoms[index].script != TextScript::Common && !atoms[index].space) {
                line.rightToLeft = atoms[index].script == TextScript::Arabic;
                break;
            }
        // The caller places runs by adding widths from the left, so the run that is read first has
        // to come last.
        if (line.rightToLeft) std::reverse(line.runs.begin(), line.runs.end());
        return line;
    }

    // Line widths come from whole shaped runs, while Break adds up atoms measured one by one; the
    // two sums can differ slightly.
    std::vector<Line> Lay(float maxWidth) {
        std::vector<Line> lines;
        for (const auto& indices : Break(maxWidth)) lines.push_back(Build(indices));
        return lines;
    }

    const TextRequest& request;

private:
    // A mark that the script's face lacks (the Thai face has no middle dot) is drawn in the Latin face.
    void AddAtom(TextAtom atom) {
        TTF_Font* font = FontFor(atom.script);
        if (atom.script == TextScript::Latin || !font) {
            atoms.push_back(std::move(atom));
            fonts.push_back(font);
            return;
        }
        // The atom is rebuilt piece by piece, and a piece ends wherever the face changes. Two Thai
        // letters, a missing middle dot and another letter become three atoms with Thai, Latin and
        // Thai faces, all still marked as Thai script.
        const std::string text = std::move(atom.utf8);
        atom.utf8.clear();
        bool borrowed = false;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t from = at;
            const char32_t c = NextCodepoint(text, at);
            // Only Common characters are borrowed; a letter that the face lacks stays in its own
            // script's face.
            const bool borrow = ScriptOf(c) == TextScript::Common && !TTF_GlyphIsProvided32(font, c);
            if (borrow != borrowed && !atom.utf8.empty()) {
                atoms.push_back(atom);
                fonts.push_back(borrowed ? FontFor(TextScript::Latin) : font);
                atom.utf8.clear();
                // Pieces after the first may not start a line, so the original atom stays whole
                // when wrapped.
                atom.breakBefore = false;
            }
            borrowed = borrow;
            atom.utf8.append(text, from, at - from);
        }
        // An atom without text is stored too, so that its flags, such as `newline`, are not lost.
        if (!atom.utf8.empty() || text.empty()) {
            atoms.push_back(std::move(atom));
            fonts.push_back(borrowed ? FontFor(TextScript::Latin) : font);
        }
    }

    int AtomWidth(std::size_t index) {
        // The cache is sized on first use, when the constructor has added all atoms; -1 marks a
        // width not yet measured.
        if (widths.empty()) widths.assign(atoms.size(), -1);
        if (widths[index] < 0) widths[index] = Measure(fonts[index], atoms[index].script, atoms[index].utf8);
        return widths[index];
    }

    std::vector<TextAtom> atoms;
    std::vector<TTF_Font*> fonts;
    std::vector<int> widths;
};

// Draws white glyph coverage into the picture in the span's colour, over what is there.
void Composite(PixelImage& image, SDL_Surface* glyphs, int left, int top, Color color) {
    // In this format alpha is the top eight bits of each 32-bit value, whatever the machine's byte
    // order.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    const Color32 ink = Color32::From(color);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const float coverage = static_cast<float>(row[x] >> 24) / 255.f * ink.a / 255.f;
            if (coverage <= 0) continue;
            const int px = left + x, py = top + y;
            // Text that overruns the box is clipped here, so callers may pass negative positions.
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const Color32 under = image.At(px, py);
            const float ua = under.a / 255.f;
            // Colours are not premultiplied, hence the division by `outA`, which is above 0
            // because coverage is. Half coverage over an empty pixel gives alpha 0.5 and the ink's
            // colour undimmed.
            const float outA = coverage + ua * (1 - coverage);
            auto mix = [&](uint8_t over, uint8_t below) {
                return static_cast<uint8_t>(std::lround((over * coverage + below * ua * (1 - coverage)) / outA));
            };
            image.Set(px, py, {mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b),
                               static_cast<uint8_t>(std::lround(outA * 255.f))});
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

// Both helpers rely on TextAlign listing three rows of three: MiddleRight is 5, so column 2 and
// row 1.
int Column(TextAlign align) { return static_cast<int>(align) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign align) { return static_cast<int>(align) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

TextImage RasterizeText(const TextRequest& request) {
    TextImage out;
    Typesetter typesetter(request);
    // The unwrapped layout is needed even with a box, because the preferred width ignores
    // wrapping.
    const std::vector<Line> unwrapped = typesetter.Lay(0);
    for (const Line& line : unwrapped) out.preferredWidth = std::max(out.preferredWidth, static_cast<float>(line.width));
    const std::vector<Line> lines = request.boxWidth > 0 ? typesetter.Lay(request.boxWidth) : unwrapped;
    int total = 0, widest = 0;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    out.preferredHeight = static_cast<float>(total);
    out.widestLine = static_cast<float>(widest);
    // The measurements are already filled in at this point; with a box width the picture is made
    // even if it stays empty.
    if (widest == 0 && request.boxWidth <= 0) return out;  // nothing to see

    const int width = request.boxWidth > 0 ? static_cast<int>(std::ceil(request.boxWidth)) : widest;
    const int height = request.boxHeight > 0 ? static_cast<int>(std::ceil(request.boxHeight)) : total;
    out.pixels = PixelImage(width, height);
    // Text taller than the box gives a negative top: 130 in a box of 100 starts at -15 when
    // centred and at -30 when aligned low.
    int top = Row(request.align) == 0 ? 0 : Row(request.align) == 1 ? (height - total) / 2 : height - total;
    for (const Line& line : lines) {
        const int column = Column(request.align);
        int x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
        for (const Run& run : line.runs) {
            if (run.font && !run.utf8.empty()) {
                Typesetter::Prepare(run.font, run.script);
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), {255, 255, 255, 255})) {
                    // Each run hangs from the shared baseline: with a line ascent of 30 and a face
                    // ascent of 24, its picture starts 6 pixels below the line's top.
                    const int baseline = top + line.ascent;
                    Composite(out.pixels, glyphs, x, baseline - TTF_FontAscent(run.font),
                              request.spans[static_cast<std::size_t>(run.span)].color);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += run.width;
        }
        top += line.height;
    }
    return out;
}

}  // namespace engine
