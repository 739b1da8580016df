/*
 * Keeps the reservations of one kind in step across a stored record per number, a summary list of
 * the reserved numbers and the records in memory. Reserving writes the stored record before either
 * list changes. Rebuilding loads the records the summary names but leaves the summary itself
 * alone, so refreshing the summary comes after it. Dropping orphans trusts the summary in memory,
 * which must therefore be loaded first.
 */
#include "foundation/UsedInfoKinds.h"

#include "engine/store/PlayerPrefs.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"

template <class Record>
std::string UsedInfoKind<Record>::KeyOf(int number) const {
    return Format(recordKey, number);
}

template <class Record>
bool UsedInfoKind<Record>::InRecords(int number) const {
    return std::any_of(records.begin(), records.end(), [&](const Record& r) { return NumberOf(r) == number; });
}

// A number that is both named in the summary and stored keeps its old record, and `recordWritten`
// stays false. A stored record the summary doesn't name is overwritten. If the record can't be
// saved, both lists stay as they were.
template <class Record>
bool Reserve(const UsedInfoKind<Record>& kind, const Record& record, bool storeSummary, bool& recordWritten) {
    const int number = NumberOf(record);
    const std::string key = kind.KeyOf(number);
    recordWritten = false;
    const bool named = std::find(kind.summary.begin(), kind.summary.end(), number) != kind.summary.end();
    if (!named || !UserData::HasKey(key)) {
        if (!UserData::SaveList(key, StoredForm(record))) return false;
        recordWritten = true;
    }
    if (!kind.InRecords(number)) kind.records.push_back(record);
    if (std::find(kind.summary.begin(), kind.summary.end(), number) == kind.summary.end()) {
        kind.summary.push_back(number);
        // Without `storeSummary` the new number is only in memory until the summary is saved some
        // other way.
        if (storeSummary) UserData::SaveList(kind.summaryKey, kind.summary);
    }
    return true;
}

// Clears the store only; the summary and records in memory keep their contents.
template <class Record>
void DeleteAll(const UsedInfoKind<Record>& kind) {
    for (int number : kind.summary) UserData::DeleteData(kind.KeyOf(number));
    UserData::DeleteData(kind.summaryKey);
}

// The records in memory are not touched. Without `removeInSummary` the number stays named, and
// Rebuild then passes over it as one without a record.
template <class Record>
void DeleteOne(const UsedInfoKind<Record>& kind, int number, bool removeInSummary) {
    UserData::DeleteData(kind.KeyOf(number));
    if (!removeInSummary) return;
    auto it = std::find(kind.summary.begin(), kind.summary.end(), number);
    if (it == kind.summary.end()) return;
    kind.summary.erase(it);
    UserData::SaveList(kind.summaryKey, kind.summary);
}

template <class Record>
int Rebuild(const UsedInfoKind<Record>& kind, const engine::DateTime& now) {
    kind.records.clear();
    int dropped = 0;
    for (int number : kind.summary) {
        const std::string key = kind.KeyOf(number);
        const std::vector<std::string> form = UserData::LoadListString(key);
        if (form.empty()) continue;  // the summary names a number without record: it keeps excluding it
        if (kind.InRecords(number)) continue;  // named twice in the summary
        engine::DateTime end;
        // A record that cannot be read is dropped like an expired one, so start-up always goes on.
        const bool readable = form.size() >= FormLength<Record>() && ParseDate(form[1], EventDefine::formatStartTime, end);
        if (!readable) Debug::LogWarning("{0} is not a reservation (\"{1}\"); dropped", key, UserData::LoadData(key, ""));
        // The end time itself is already outside the reservation: with an end of 2024-05-10
        // 00:00:00, a second before midnight keeps the record and midnight drops it.
        if (readable && now < end) {
            kind.records.push_back(FromStoredForm<Record>(number, form));
            continue;
        }
        UserData::DeleteData(key);
        ++dropped;
    }
    return dropped;
}

template <class Record>
int DropOrphans(const UsedInfoKind<Record>& kind) {
    // The fixed part of the key in front of the number: "Usedinfo_Level_{0}" gives
    // "Usedinfo_Level_".
    const std::string_view prefix = kind.recordKey.substr(0, kind.recordKey.find("{0}"));
    int dropped = 0;
    for (const std::string& key : engine::PlayerPrefs::KeysStartingWith(prefix)) {
        // Building the key again from the parsed number must give the same text, so
        // "Usedinfo_Level_012" is left alone even if it parses as 12.
        int number = 0;
        // Only the kind's own record keys: "Usedinfo_Level_12", not its summary or another key that shares
        // the beginning.
        if (!CsvValue::TryParseInt(std::string_view(key).substr(prefix.size()), number) || key != kind.KeyOf(number)) continue;
        if (std::find(kind.summary.begin(), kind.summary.end(), number) != kind.summary.end()) continue;
        Debug::LogWarning("{0} is not named in {1}; removed", key, kind.summaryKey);
        UserData::DeleteData(key);
        ++dropped;
    }
    return dropped;
}

// Numbers without a record in memory fall out: a summary of 3, 7, 9 with records for 3 and 9 is
// stored as 3, 9. Called before the records are loaded, it would store an empty summary.
template <class Record>
void RefreshSummary(const UsedInfoKind<Record>& kind) {
    kind.summary.clear();
    for (const Record& r : kind.records) kind.summary.push_back(NumberOf(r));
    UserData::SaveList(kind.summaryKey, kind.summary);
}

// The template bodies are in this source file, so a further record type needs its own line below,
// or its callers fail to link.
#define USED_INFO_KIND(Record)                                                                   \
    template struct UsedInfoKind<Record>;                                                        \
    template bool Reserve(const UsedInfoKind<Record>&, const Record&, bool, bool&);              \
    template void DeleteAll(const UsedInfoKind<Record>&);                                        \
    template void DeleteOne(const UsedInfoKind<Record>&, int, bool);                             \
    template int Rebuild(const UsedInfoKind<Record>&, const engine::DateTime&);                  \
    template int DropOrphans(const UsedInfoKind<Record>&);                                       \
    template void RefreshSummary(const UsedInfoKind<Record>&);
USED_INFO_KIND(UsedInfo_Level)
USED_INFO_KIND(UsedInfo_Jigsaw)
USED_INFO_KIND(UsedInfo_Theme)
#undef USED_INFO_KIND
