/*
 * Walks the spans one code point at a time and gathers them into atoms, deciding at each one
 * whether it joins the atom before it. Two passes over the finished atoms then give a script to
 * those made only of spaces, marks or line feeds. The `common` list runs parallel to the atoms and
 * tells which ones those are.
 */
#include "engine/render/TextRuns.h"

namespace engine {

namespace {

bool In(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

TextScript ScriptOf(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return TextScript::Latin;
    if (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) return TextScript::Latin;
    if (In(c, 0x370, 0x52F) || In(c, 0x1E00, 0x1FFF)) return TextScript::Latin;  // Greek, Cyrillic, Latin extended
    // Tested before the Arabic block, which contains these digits and would otherwise claim them.
    if (In(c, 0x660, 0x669) || In(c, 0x6F0, 0x6F9)) return TextScript::ArabicDigits;
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return TextScript::Arabic;
    if (In(c, 0x900, 0x97F) || In(c, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
    if (In(c, 0xE00, 0xE7F)) return TextScript::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF))
        return TextScript::Hangul;
    if (In(c, 0x2E80, 0x2FFF) || In(c, 0x3000, 0x312F) || In(c, 0x31A0, 0x31FF) || In(c, 0x3400, 0x4DBF) ||
        In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x3FFFF))
        return TextScript::Han;
    return TextScript::Common;
}

char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the first byte give the length; a stray continuation byte matches none of
    // them and gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, 0x3F >> 2 leaves 2, and the
    // two steps below make 0x82 and then 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a valid character starting at the next byte is
            // still read.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

std::vector<TextAtom> SplitAtoms(const std::vector<TextSpan>& spans) {
    std::vector<TextAtom> atoms;
    std::vector<bool> common;  // per atom: no script of its own yet
    // Set after a space or a Han character: the next character starts a new atom, and a line may
    // begin there.
    bool breakNext = false;
    auto start = [&](int span, TextScript script, bool space, bool newline, bool breakBefore) {
        atoms.push_back({{}, span, script, space, newline, breakBefore});
        common.push_back(script == TextScript::Common);
    };
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        const std::string& text = spans[s].utf8;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t from = at;
            const char32_t c = NextCodepoint(text, at);
            const std::string_view bytes(text.data() + from, at - from);
            // Dropped, so that a carriage return with a line feed makes one line break.
            if (c == U'\r') continue;
            if (c == U'\n') {
                start(s, TextScript::Common, false, true, false);
                breakNext = false;
                continue;
            }
            const TextScript script = ScriptOf(c);
            if (IsSpace(c)) {
                // Neighbouring spaces of one span share an atom. It never allows a break before
                // itself, which keeps the spaces on the line of the word they follow.
                if (atoms.empty() || !atoms.back().space || atoms.back().span != s)
                    start(s, TextScript::Common, true, false, false);
                atoms.back().utf8 += bytes;
                breakNext = true;
                continue;
            }
            if (script == TextScript::Han) {
                start(s, script, false, false, true);
                atoms.back().utf8 += bytes;
                breakNext = true;
                continue;
            }
            TextAtom* word = atoms.empty() ? nullptr : &atoms.back();
            // Marks join any word, and a word made only of marks so far accepts any script: in
            // "(abc" the bracket opens the atom and the "a" makes it Latin.
            const bool joins = word && !breakNext && !word->space && !word->newline && word->span == s &&
                               (script == TextScript::Common || common.back() || word->script == script);
            // A change of script inside a word starts a new atom without allowing a break, so a
            // digit stays with the Hangul after it.
            if (!joins) start(s, script, false, false, breakNext);
            if (script != TextScript::Common && common.back()) {
                atoms.back().script = script;
                common.back() = false;
            }
            atoms.back().utf8 += bytes;
            breakNext = false;
        }
    }
    // Spaces and marks are drawn in the face of the text before them (or after them at the start).
    TextScript last = TextScript::Common;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (!common[i]) last = atoms[i].script;
        else if (last != TextScript::Common) atoms[i].script = last;
    }
    // Text with no script anywhere ends up Latin.
    TextScript next = TextScript::Latin;
    for (std::size_t i = atoms.size(); i-- > 0;) {
        if (!common[i]) next = atoms[i].script;
        else if (atoms[i].script == TextScript::Common) atoms[i].script = next;
    }
    return atoms;
}

}  // namespace engine
