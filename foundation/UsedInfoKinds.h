#pragma once
// The one way the three kinds of reservation are stored, read back and expired; each kind is described
// by its keys, the length of its stored record and its two lists in the player data store.
//
// Stored record of a level: [start, end]; of a picture or a theme: [start, end, theme].
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/UsedInfo.h"

template <class Record>
struct UsedInfoKind {
    std::string_view summaryKey;   // "Usedinfo_Level_Summary"
    std::string_view recordKey;    // "Usedinfo_Level_{0}"
    std::vector<int>& summary;
    std::vector<Record>& records;

    std::string KeyOf(int number) const;
    bool InRecords(int number) const;
};

inline int NumberOf(const UsedInfo_Level& r) { return r.level; }
inline int NumberOf(const UsedInfo_Jigsaw& r) { return r.index; }
inline int NumberOf(const UsedInfo_Theme& r) { return r.index; }

// The stored form of a record, and a record from its stored form (which holds at least FormLength pieces).
inline std::vector<std::string> StoredForm(const UsedInfo_Level& r) { return {r.startTime, r.endTime}; }
inline std::vector<std::string> StoredForm(const UsedInfo_Jigsaw& r) { return {r.startTime, r.endTime, r.theme}; }
inline std::vector<std::string> StoredForm(const UsedInfo_Theme& r) { return {r.startTime, r.endTime, r.theme}; }
template <class Record> constexpr size_t FormLength() { return std::is_same_v<Record, UsedInfo_Level> ? 2 : 3; }
template <class Record> Record FromStoredForm(int number, const std::vector<std::string>& form) {
    if constexpr (std::is_same_v<Record, UsedInfo_Level>) return Record(number, form[0], form[1]);
    else return Record(number, form[0], form[1], form[2]);
}

// Reserves `record` (steps 2 to 4 of reserving); false when its record could not be stored. The summary is
// written at once when it changed and `storeSummary` is set. A stored record that the summary does not name
// is an orphan, not a reservation, and is written anew.
template <class Record>
bool Reserve(const UsedInfoKind<Record>& kind, const Record& record, bool storeSummary, bool& recordWritten);

// Drops every stored record of the kind.
template <class Record>
void DeleteAll(const UsedInfoKind<Record>& kind);

// One stored record, and the number from the summary when asked.
template <class Record>
void DeleteOne(const UsedInfoKind<Record>& kind, int number, bool removeInSummary);

// Reads the kind's records back at start-up: those that end after `now` are kept, the others (and records
// too short or with an end that does not read) are deleted from the store. Returns how many were dropped.
template <class Record>
int Rebuild(const UsedInfoKind<Record>& kind, const engine::DateTime& now);

// Deletes the stored records of the kind that its summary does not name (left by an older game that stored
// a summary over one it had not read): nothing would ever expire them. Returns how many went.
template <class Record>
int DropOrphans(const UsedInfoKind<Record>& kind);

// The summary again from the records in memory, stored.
template <class Record>
void RefreshSummary(const UsedInfoKind<Record>& kind);
