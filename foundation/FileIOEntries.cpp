// Reading and writing the key/value entries of a section.
#include <string>

#include "foundation/Debug.h"
#include "foundation/FileIO.h"
#include "foundation/SectionText.h"

namespace {

// Looks up, changes, adds and removes a key's value inside a text made of "#" sections. An edit
// splits the text into a SectionText, works on the string of one section and joins the parts back
// into wholeString. GetValue, SetValue and AddKeyValueWhereFound match names whatever their letter
// case, while AddKeyValue, DelKeyValue and KeyIsExist match them exactly. New entries go in
// through AppendEntry, and RefusesEntry has to pass first, because a separator inside a name or
// value would change how the text is split at the next read.
std::string Args(std::string_view section, std::string_view key) {
    return "(" + std::string(section) + ", " + std::string(key) + ")";
}

std::string Arg(std::string_view text) { return "(" + std::string(text) + ")"; }

// Values may be anything the caller keeps (a token, a name); log lines show that there was one, not which.
constexpr std::string_view kHiddenValue = "***";

}  // namespace

// A "#" or a line end in a name would cut the header line in two. "=" and tab do no harm in a
// header, so "a=b" passes here but fails BreaksEntry.
bool FileIO::BreaksSection(std::string_view name) { return name.find_first_of("#\r\n") != std::string_view::npos; }

bool FileIO::BreaksEntry(std::string_view text) { return text.find_first_of("#=\t\r\n") != std::string_view::npos; }

// True means refused, and the caller must then leave the text as it was. The checks run in a fixed
// order and stop at the first hit, so a call logs one warning at most. A blank newValue is refused
// too: an entry is taken away with DelKeyValue, not by setting it to nothing.
bool FileIO::RefusesEntry(std::string_view operation, std::string_view thisSection, std::string_view thisKey,
                          std::string_view newValue) {
    const std::string head = "[FileIO] " + std::string(operation) + " : ";
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning(head + "thisSection is empty " + Arg(thisSection));
    } else if (IsNullOrWhiteSpace(thisKey)) {
        Debug::LogRawWarning(head + "thisKey is empty " + Arg(thisKey));
    } else if (IsNullOrWhiteSpace(newValue)) {
        Debug::LogRawWarning(head + "newValue is empty " + Arg(newValue));
    } else if (BreaksSection(thisSection)) {
        Debug::LogRawWarning(head + "thisSection holds \"#\" or a line end " + Arg(thisSection));
    } else if (BreaksEntry(thisKey)) {
        Debug::LogRawWarning(head + "thisKey holds a separator " + Arg(thisKey));
    } else if (BreaksEntry(newValue)) {
        // Names the section and key instead of the value, which must stay out of the log. The
        // newValue printed for the blank case above can hold nothing but white space.
        Debug::LogRawWarning(head + "newValue holds a separator " + Args(thisSection, thisKey));
    } else {
        return false;
    }
    return true;
}

// Writes newValue only when it returns true; on every failure the caller's string keeps what it
// held, and the overload below builds on that.
bool FileIO::GetValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey,
                      std::string& newValue) {
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning("[FileIO] GetValue : thisSection is empty " + Arg(thisSection));
        return false;
    }
    if (IsNullOrWhiteSpace(thisKey)) {
        Debug::LogRawWarning("[FileIO] GetValue : thisKey is empty " + Arg(thisKey));
        return false;
    }
    const std::string failed = "[FileIO] GetValue : Get Value Failed " + Args(thisSection, thisKey) + " : 1 : ";
    if (wholeString.empty()) {
        Debug::LogRawError(failed + "there is no text");
        return false;
    }
    SectionText text(wholeString);
    int at = text.Find(thisSection, true);
    if (at >= 0) {
        std::vector<std::string> lines = SectionText::Lines(text.sections[at]);
        int entry = SectionText::FindEntry(lines, thisKey, true);
        if (entry > 0) {
            std::vector<std::string> pieces = SectionText::Pieces(lines[entry]);
            if (pieces.size() < 2) {
                Debug::LogRawError(failed + "the entry has no value");
                return false;
            }
            newValue = pieces[1];
            return true;
        }
    }
    Debug::LogRawWarning("[FileIO] GetValue : Failed to find the key " + Args(thisSection, thisKey) + " : 1");
    return false;
}

// The value starts as NOT_FOUND_KEY and stays so when the lookup fails, so the caller gets that
// marker for a blank name, a missing key or an entry without a value alike.
std::string FileIO::GetValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey) {
    std::string value(NOT_FOUND_KEY);
    GetValue(wholeString, thisSection, thisKey, value);
    return value;
}

// Replaces the value of an existing key. A missing section or key is added only while
// useAutoAddingMode is on; otherwise the call logs a warning and changes nothing.
void FileIO::SetValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey,
                      std::string_view newValue) {
    if (RefusesEntry("SetValue", thisSection, thisKey, newValue)) return;
    SectionText text(wholeString);
    int at = text.Find(thisSection, true);
    if (at < 0) {
        if (!useAutoAddingMode) {
            Debug::LogRawWarning("[FileIO] SetValue : Failed to find the section " + Arg(thisSection) + " : 1");
            return;
        }
        Debug::LogRaw("[FileIO] SetValue : Add Section and Key-Value (" + std::string(thisSection) + ", " +
                      std::string(thisKey) + ", " + std::string(kHiddenValue) + ")");
        // AddKeyValue works on wholeString itself, not on the SectionText split above, so that
        // split is out of date afterwards and must not be joined back.
        AddKeyValue(wholeString, thisSection, thisKey, newValue);
        return;
    }
    std::vector<std::string> lines = SectionText::Lines(text.sections[at]);
    int entry = SectionText::FindEntry(lines, thisKey, true);
    if (entry > 0) {
        std::vector<std::string> pieces = SectionText::Pieces(lines[entry]);
        if (pieces.size() < 2) {
            Debug::LogRawError("[FileIO] SetValue : Set Value Failed " + Args(thisSection, thisKey) +
                               " : 1 :the entry has no value");
            return;
        }
        // Only the second piece changes; the key and any further pieces on the line are joined
        // back as they were.
        pieces[1] = std::string(newValue);
        lines[entry] = SectionText::JoinPieces(pieces);
        text.sections[at] = SectionText::JoinLines(lines);
        wholeString = text.Join();
        return;
    }
    if (!useAutoAddingMode) {
        Debug::LogRawWarning("[FileIO] SetValue : Failed to find the key " + Args(thisSection, thisKey) + " : 1");
        return;
    }
    // Into the section that was matched, whatever the letter case of its stored name: adding by the
    // caller's spelling would start a second section that no read ever reaches.
    AppendEntry(text, at, thisKey, newValue);
    wholeString = text.Join();
}

// The lambda's text is a non-const std::string, which picks the in-place overload above. Were it a
// string_view, the call would come back here without end. Callers are sorted the same way: a
// modifiable std::string is edited in place, while a literal, a view or a const string gives a
// returned copy.
std::string FileIO::SetValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey,
                             std::string_view newValue) {
    return Edited(wholeString, [&](std::string& text) { SetValue(text, thisSection, thisKey, newValue); });
}

// Needs an index that is valid in text.sections and a key and value that RefusesEntry let through,
// as it checks neither. It changes only the SectionText; the caller still has to join it into
// wholeString.
void FileIO::AppendEntry(SectionText& text, int index, std::string_view thisKey, std::string_view newValue) {
    std::string& section = text.sections[index];
    // The blank lines at the end of the section shrink to one, so the new entry follows the last one.
    size_t last = section.rfind("\n\n");
    if (last != std::string::npos) {
        // Runs backwards so that an erase never shifts a position still to be visited, and uses a
        // signed index because i -= 2 may go below zero. For "#A\nk=v\n\n" the search gives 6, one
        // line end is erased there, and "#A\nk=v\n" is left for the new entry to follow.
        for (long i = static_cast<long>(last); i >= 0; i -= 2) {
            if (section.compare(static_cast<size_t>(i), 2, "\n\n") == 0) section.erase(static_cast<size_t>(i), 1);
        }
    }
    // A last line without its line end ("#A\nk=v" written by hand) would run into the new entry.
    if (!section.empty() && section.back() != '\n') section += '\n';
    section += std::string(thisKey) + std::string(KeyValueSeperator[0]) + std::string(newValue) + "\n";
    // The blank line sets the section apart from the next "#" header. The last section has nothing
    // after it and gets none.
    if (!text.IsLast(index)) section += "\n";
}

void FileIO::AddKeyValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey,
                         std::string_view newValue) {
    if (RefusesEntry("AddKeyValue", thisSection, thisKey, newValue)) return;
    // Has to come before the split below, or a new section would be missing from it and Find would
    // fail.
    AddSection(wholeString, thisSection);
    if (KeyIsExist(wholeString, thisSection, thisKey)) return;  // an existing value is not replaced
    SectionText text(wholeString);
    int at = text.Find(thisSection, false);
    if (at < 0) {
        Debug::LogRawError("[FileIO] AddKeyValue : Fail : " + Args(thisSection, thisKey) + " : no such section");
        return;
    }
    AppendEntry(text, at, thisKey, newValue);
    wholeString = text.Join();
}

std::string FileIO::AddKeyValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey,
                                std::string_view newValue) {
    return Edited(wholeString, [&](std::string& text) { AddKeyValue(text, thisSection, thisKey, newValue); });
}

// Differs from AddKeyValue in where the entry lands: with "#Player" stored and "player" asked for,
// it adds to "#Player", where AddKeyValue would start a second section. An existing key keeps its
// value here as well.
void FileIO::AddKeyValueWhereFound(std::string& wholeString, std::string_view thisSection, std::string_view thisKey,
                                   std::string_view newValue) {
    SectionText text(wholeString);
    int at = text.Find(thisSection, true);
    if (at < 0) {
        AddKeyValue(wholeString, thisSection, thisKey, newValue);  // a new section
        return;
    }
    if (RefusesEntry("AddKeyValue", thisSection, thisKey, newValue)) return;
    if (SectionText::FindEntry(SectionText::Lines(text.sections[at]), thisKey, true) > 0) return;
    AppendEntry(text, at, thisKey, newValue);
    wholeString = text.Join();
}

void FileIO::DelKeyValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey) {
    // Also guards the index below: KeyIsExist uses the same exact match as Find, so once it is
    // true, at cannot be negative.
    if (!KeyIsExist(wholeString, thisSection, thisKey)) return;
    SectionText text(wholeString);
    int at = text.Find(thisSection, false);
    std::vector<std::string> lines = SectionText::Lines(text.sections[at]);
    // The header is kept up front and the loop starts at 1, so a key can never match the section's
    // own name line.
    std::vector<std::string> kept{lines.front()};
    for (size_t j = 1; j < lines.size(); ++j) {
        std::vector<std::string> pieces = SectionText::Pieces(lines[j]);
        // There is no break after a match, so all lines that repeat the key in this section go,
        // not just the first.
        if (SectionText::IsEntry(pieces) && pieces[0] == thisKey) continue;
        kept.push_back(std::move(lines[j]));
    }
    text.sections[at] = SectionText::JoinLines(kept);
    wholeString = text.Join();
    Debug::LogRaw("[FileIO] DelKeyValue : SUCCESS " + Args(thisSection, thisKey));
}

std::string FileIO::DelKeyValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey) {
    return Edited(wholeString, [&](std::string& text) { DelKeyValue(text, thisSection, thisKey); });
}

bool FileIO::KeyIsExist(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey) {
    if (IsNullOrWhiteSpace(thisSection)) {
        Debug::LogRawWarning("[FileIO] KeyIsExist : thisSection is empty " + Arg(thisSection));
        return false;
    }
    if (IsNullOrWhiteSpace(thisKey)) {
        Debug::LogRawWarning("[FileIO] KeyIsExist : thisKey is empty " + Arg(thisKey));
        return false;
    }
    SectionText text(wholeString);
    int at = text.Find(thisSection, false);
    return at >= 0 && SectionText::FindEntry(SectionText::Lines(text.sections[at]), thisKey, false) > 0;
}
