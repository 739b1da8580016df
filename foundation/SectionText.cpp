/*
 * Cuts the store's text into sections, lines and pieces, and joins them again. One scanner does
 * the cutting at all three levels, with a different separator list and a choice of keeping empty
 * pieces or not. The pieces are copies, so a caller edits them freely, and the source text changes
 * only when the caller writes the joined result back. The indexes that the searches return hold
 * until the lists they point into are changed.
 */
#include "foundation/SectionText.h"

#include <algorithm>
#include <span>

#include "foundation/FileIO.h"

namespace {

// The range from '\t' to '\r' takes in line feed and carriage return, so trimming also removes the
// '\r' of a Windows line end.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `separators` longest first, so that tab-colon-tab is one separator and not a tab, a ":" and a tab.
template <size_t N>
std::array<std::string_view, N> LongestFirst(std::array<std::string_view, N> separators) {
    // The array came in by value, so FileIO's own order is untouched; its first element is still
    // the separator used for joining.
    std::stable_sort(separators.begin(), separators.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    return separators;
}

// Cuts `text` at every place where one of `separators` stands (tried in the given order).
std::vector<std::string> Cut(std::string_view text, std::span<const std::string_view> separators, bool keepEmpty) {
    std::vector<std::string> pieces;
    size_t start = 0;
    size_t i = 0;
    auto take = [&](size_t end) {
        // With `keepEmpty`, even an empty text yields one empty piece, so the result is never an
        // empty list.
        if (keepEmpty || end > start) pieces.emplace_back(text.substr(start, end - start));
    };
    while (i < text.size()) {
        // Separators must not be empty: an empty one would match everywhere and `i` would never
        // advance.
        auto match = std::find_if(separators.begin(), separators.end(),
                                  [&](std::string_view s) { return text.substr(i).starts_with(s); });
        if (match == separators.end()) {
            ++i;
            continue;
        }
        take(i);
        i += match->size();
        start = i;
    }
    take(text.size());
    return pieces;
}

std::string JoinWith(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

const auto& LineEnds() {
    static const auto separators = LongestFirst(FileIO::LineFeedSeperator);
    return separators;
}

const auto& KeyValueSeparators() {
    static const auto separators = LongestFirst(FileIO::KeyValueSeperator);
    return separators;
}

}  // namespace

SectionText::SectionText(std::string_view wholeString) {
    // Empty pieces are kept, so front() exists even for an empty text. "a#b#c" gives the preamble
    // "a" and the sections "b" and "c". A "#" inside a value starts a new section as well.
    std::vector<std::string> pieces = Cut(wholeString, FileIO::SectionSeperator, true);
    preamble = std::move(pieces.front());
    sections.assign(std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
}

std::string SectionText::Join() const {
    std::string whole = preamble;
    for (const std::string& section : sections) {
        whole += FileIO::SectionSeperator[0];
        whole += section;
    }
    return whole;
}

int SectionText::Find(std::string_view name, bool ignoreCase) const {
    std::string_view wanted = Trim(name);
    for (size_t i = 0; i < sections.size(); ++i) {
        // Where names repeat, the first section wins and later ones are not reached.
        if (SameText(NameOf(sections[i]), wanted, ignoreCase)) return static_cast<int>(i);
    }
    return -1;
}

std::string_view SectionText::NameOf(std::string_view section) {
    size_t end = section.find('\n');
    // Without a line feed `end` is npos and the whole section is the name. The result is a view
    // into `section` and must not outlive it.
    std::string_view line = section.substr(0, end);
    return Trim(line);
}

// Blank lines are kept, so they survive a round trip through JoinLines.
std::vector<std::string> SectionText::Lines(std::string_view section) { return Cut(section, LineEnds(), true); }

std::string SectionText::JoinLines(const std::vector<std::string>& lines) {
    return JoinWith(lines, FileIO::LineFeedSeperator[0]);
}

// "volume=0.8" gives "volume" and "0.8", and "volume=" gives "volume" alone. Since empty pieces
// are dropped, "=0.8" gives "0.8" as the first piece, which is then taken as the key.
std::vector<std::string> SectionText::Pieces(std::string_view line) { return Cut(line, KeyValueSeparators(), false); }

std::string SectionText::JoinPieces(const std::vector<std::string>& pieces) {
    return JoinWith(pieces, FileIO::KeyValueSeperator[0]);
}

bool SectionText::IsEntry(const std::vector<std::string>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return !Trim(p).empty(); });
}

int SectionText::FindEntry(const std::vector<std::string>& lines, std::string_view key, bool ignoreCase) {
    for (size_t j = 1; j < lines.size(); ++j) {
        std::vector<std::string> pieces = Pieces(lines[j]);
        // IsEntry is false for an empty list, so it must be tested before pieces[0] is read. The
        // key is compared untrimmed, unlike section names: "volume =1" does not match "volume".
        if (IsEntry(pieces) && SameText(pieces[0], key, ignoreCase)) return static_cast<int>(j);
    }
    return -1;
}

bool SectionText::SameText(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view SectionText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}
