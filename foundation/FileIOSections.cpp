// Adding, deleting, finding and counting sections.
#include <string>

#include "foundation/Debug.h"
#include "foundation/FileIO.h"
#include "foundation/SectionText.h"

namespace {

// Adds, removes, finds and counts whole "#" sections in a text. Names are matched exactly, letter
// case included, through SectionText. AddSection and DelSection are built as a pair: the first
// puts a line end before the new header, and the second takes one away again when the last section
// goes, so adding and then deleting does not pile up blank lines.
std::string Arg(std::string_view text) { return "(" + std::string(text) + ")"; }

// Removes one line end at most; the check for empty has to come first, since back() on an empty
// string is undefined.
void DropFinalLineEnd(std::string& text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
}

}  // namespace

void FileIO::AddSection(std::string& wholeString, std::string_view thisSection) {
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning("[FileIO] AddSection : thisSection is empty " + Arg(thisSection));
        return;
    }
    if (BreaksSection(thisSection)) {
        Debug::LogRawWarning("[FileIO] AddSection : thisSection holds \"#\" or a line end " + Arg(thisSection));
        return;
    }
    if (SectionIsExist(wholeString, thisSection)) return;
    // The leading line end puts the header on a line of its own even if the text does not end with
    // one: "k=v" becomes "k=v\n#B\n", and "k=v\n" gets a blank line before "#B".
    wholeString += std::string(LineFeedSeperator[0]) + std::string(SectionSeperator[0]) + std::string(thisSection) +
                   std::string(LineFeedSeperator[0]);
    Debug::LogRaw("[FileIO] AddSection : SUCCESS " + Arg(thisSection));
}

std::string FileIO::AddSection(std::string_view wholeString, std::string_view thisSection) {
    return Edited(wholeString, [&](std::string& text) { AddSection(text, thisSection); });
}

// With deleteKeyValueOnly the header stays and only the lines under it go. Either way, each
// section of that name is treated, not just the first.
void FileIO::DelSection(std::string& wholeString, std::string_view thisSection, bool deleteKeyValueOnly) {
    if (!SectionIsExist(wholeString, thisSection)) return;
    SectionText text(wholeString);
    if (deleteKeyValueOnly) {
        for (std::string& section : text.sections) {
            if (SectionText::SameText(SectionText::NameOf(section), SectionText::Trim(thisSection), false)) {
                // Keeps the header and a blank line after it: "#A\nk=v\n" becomes "#A\n\n".
                section = SectionText::Lines(section).front() + "\n\n";
            }
        }
        wholeString = text.Join();
        return;
    }
    Debug::LogRaw("[FileIO] DelSection : Found Section to Delete " + Arg(thisSection));
    bool lastDropped = false;
    // Searches afresh after each erase, because the later sections move down by one.
    for (int at = text.Find(thisSection, false); at >= 0; at = text.Find(thisSection, false)) {
        // Must be asked before the erase, while the index still points at this section. It stays
        // true once set, whichever section goes next.
        lastDropped = lastDropped || text.IsLast(at);
        text.sections.erase(text.sections.begin() + at);
    }
    if (text.sections.empty() && IsNullOrWhiteSpace(text.preamble)) {
        Debug::LogRaw("[FileIO] DelSection : Clear wholeString");
        wholeString.clear();
    } else {
        // The line end that AddSection put before the "#" goes with the section.
        if (text.sections.empty()) {
            DropFinalLineEnd(text.preamble);
        } else if (lastDropped) {
            // From "#A\nk=v\n\n#B\n", dropping B leaves A with two line ends; taking one off gives
            // back "#A\nk=v\n", the text before B was added.
            DropFinalLineEnd(text.sections.back());
        }
        wholeString = text.Join();
    }
    Debug::LogRaw("[FileIO] DelSection : SUCCESS " + Arg(thisSection));
}

std::string FileIO::DelSection(std::string_view wholeString, std::string_view thisSection) {
    return Edited(wholeString, [&](std::string& text) { DelSection(text, thisSection, false); });
}

bool FileIO::SectionIsExist(std::string_view wholeString, std::string_view thisSection) {
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning("[FileIO] SectionIsExist : thisSection is empty " + Arg(thisSection));
        return false;
    }
    return SectionText(wholeString).Find(thisSection, false) >= 0;
}

// Gives 0 for a blank name, a missing section and a section without entries; only the log tells
// them apart. Just the first section of that name is counted.
int FileIO::GetCountKeyValuePair(std::string_view wholeString, std::string_view thisSection) {
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning("[FileIO] GetCountKeyValuePair : thisSection is empty " + Arg(thisSection));
        return 0;
    }
    SectionText text(wholeString);
    int at = text.Find(thisSection, false);
    if (at < 0) {
        Debug::LogRawWarning("[FileIO] GetCountKeyValuePair : wholeString has no section : " +
                             std::string(thisSection));
        return 0;
    }
    std::vector<std::string> lines = SectionText::Lines(text.sections[at]);
    int count = 0;
    // Starts after the header and skips lines that are not entries, such as blank ones. A key that
    // appears twice counts twice.
    for (size_t j = 1; j < lines.size(); ++j) count += SectionText::IsEntry(SectionText::Pieces(lines[j])) ? 1 : 0;
    return count;
}

bool FileIO::IsNullOrWhiteSpace(std::string_view value) { return SectionText::Trim(value).empty(); }
