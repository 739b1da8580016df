#pragma once
// The whole string of the text store cut at its section marks. A section begins at a "#"; the rest of
// that line is its name and the lines after it, up to the next "#", are its entries ("key=value", or
// with a tab or tab-colon-tab between). Text before the first "#" belongs to no section and is kept as
// it stands. Join gives back exactly the text that was cut.
#include <string>
#include <string_view>
#include <vector>

class SectionText final {
public:
    explicit SectionText(std::string_view wholeString);

    std::string Join() const;

    // The first section whose name is `name` (white space around either ignored), matched to the letter
    // or ignoring ASCII letter case; -1 when there is none.
    int Find(std::string_view name, bool ignoreCase) const;
    bool IsLast(int index) const { return index + 1 == static_cast<int>(sections.size()); }

    // The name line of a section piece, trimmed.
    static std::string_view NameOf(std::string_view section);
    // A section piece cut into lines at "\n" or "\r\n" (the first line is the name line).
    static std::vector<std::string> Lines(std::string_view section);
    // Lines joined with the line end the store writes.
    static std::string JoinLines(const std::vector<std::string>& lines);
    // An entry line cut at every separator, empty pieces dropped: key, value, and whatever follows.
    static std::vector<std::string> Pieces(std::string_view line);
    // The pieces put back together with the separator the store writes.
    static std::string JoinPieces(const std::vector<std::string>& pieces);
    // True for a line that holds a key (not only separators and white space).
    static bool IsEntry(const std::vector<std::string>& pieces);
    // The first entry line (after the name line) whose key is `key`; -1 when there is none.
    static int FindEntry(const std::vector<std::string>& lines, std::string_view key, bool ignoreCase);

    static bool SameText(std::string_view a, std::string_view b, bool ignoreCase);
    static std::string_view Trim(std::string_view text);

    std::string preamble;               // the text before the first "#"
    std::vector<std::string> sections;  // each section after its "#": name line, entries
};
