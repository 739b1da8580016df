// Reservations: a level, jigsaw picture or theme that was just used stays out of the random picks until
// 00:00:00 of the day after its days have passed (30 days from day D end as day D + 31 begins).
#include <algorithm>

#include "engine/core/Engine.h"
#include "foundation/Debug.h"
#include "foundation/EventPeriod.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "foundation/UsedInfoKinds.h"
#include "foundation/UserData.h"
#include "meta/RandomManager.h"

namespace {

// Binds each kind of reservation to its keys and its two lists, and passes that binding to the
// shared templates that store, delete and expire records. The binding holds references into the
// UserData object, so it is built for each call and must not outlive it. A save works out the
// period from now, makes a record and hands it to Reserve. At start-up CreateUsedInfos rebuilds
// the records from the store, which needs the summaries already read: a record its summary does
// not name is deleted.
UsedInfoKind<UsedInfo_Level> LevelKind(UserData& u) {
    return {"Usedinfo_Level_Summary", "Usedinfo_Level_{0}", u.usedinfo_LevelSummary, u.usedinfo_Level};
}
UsedInfoKind<UsedInfo_Jigsaw> JigsawKind(UserData& u) {
    return {"Usedinfo_Jigsaw_Summary", "Usedinfo_Jigsaw_{0}", u.usedinfo_JigsawSummary, u.usedinfo_Jigsaw};
}
UsedInfoKind<UsedInfo_Theme> ThemeKind(UserData& u) {
    return {"Usedinfo_Theme_Summary", "Usedinfo_Theme_{0}", u.usedinfo_ThemeSummary, u.usedinfo_Theme};
}

}  // namespace

void UserData::SaveUsedInfo_Level(const std::vector<int>& levels, int days) {
    const EventPeriod period = EventPeriod::FromNow(days);
    const auto kind = LevelKind(*this);
    bool written = false;
    // One period serves the whole batch. `false` holds back the summary, which is then stored once
    // after the loop instead of once per level.
    for (int level : levels) Reserve(kind, UsedInfo_Level(level, period.start, period.end), false, written);
    SaveList(kind.summaryKey, kind.summary);
    // The playable levels are refreshed last, when the summary already names the new reservations.
    RandomManager::Instance()->RefreshPlayableLevels();
}

void UserData::SaveUsedInfo_Level(int level, int days) {
    const EventPeriod period = EventPeriod::FromNow(days);
    bool written = false;
    Reserve(LevelKind(*this), UsedInfo_Level(level, period.start, period.end), true, written);
    RandomManager::Instance()->RefreshPlayableLevels();
}

void UserData::SaveUsedInfo_Jigsaw(int index, const std::string& theme, int days) {
    const EventPeriod period = EventPeriod::FromNow(days);
    bool written = false;
    Reserve(JigsawKind(*this), UsedInfo_Jigsaw(index, period.start, period.end, theme), true, written);
    // `written` stays false when no new record was stored, so a picture whose reservation already
    // stands adds no line to the log.
    if (written) Debug::Log("{0} / {1} / {2} / {3}", index, theme, period.start, period.end);
}

void UserData::SaveUsedInfo_Theme(const std::string& theme, int days) {
    // Reserving an unknown theme under some other theme's index would hide that theme for a month.
    const int index = JigsawThemeIndex(theme);
    if (index < 0) {
        Debug::LogWarning("\"{0}\" is not a jigsaw theme; not reserved", theme);
        return;
    }
    const EventPeriod period = EventPeriod::FromNow(days);
    bool written = false;
    Reserve(ThemeKind(*this), UsedInfo_Theme(index, period.start, period.end, theme), true, written);
    if (written) Debug::Log("{0} / {1} / {2} / {3}", index, theme, period.start, period.end);
}

void UserData::DeleteUsedInfo_Level(int level, bool removeInSummary) { DeleteOne(LevelKind(*this), level, removeInSummary); }
void UserData::DeleteUsedInfo_Jigsaw(int index, bool removeInSummary) {
    DeleteOne(JigsawKind(*this), index, removeInSummary);
}
void UserData::DeleteUsedInfo_Theme(int index, bool removeInSummary) { DeleteOne(ThemeKind(*this), index, removeInSummary); }

void UserData::DeleteUsedInfo_AllLevel() { DeleteAll(LevelKind(*this)); }

void UserData::DeleteUsedInfo_AllJigsaw() {
    DeleteAll(JigsawKind(*this));
    // Themes go with the pictures, so a full reset needs only this call and the one for levels.
    DeleteAll(ThemeKind(*this));
}

// The position is also the number in the theme's record key and summary. Reordering JigsawThemes
// would therefore move stored reservations to other themes.
int UserData::JigsawThemeIndex(std::string_view theme) {
    const auto& themes = ServerDefine::JigsawThemes;
    const auto it = std::find(std::begin(themes), std::end(themes), theme);
    return it == std::end(themes) ? -1 : static_cast<int>(it - std::begin(themes));
}

void UserData::CreateUsedInfos() {
    // The clock is read once, so all three kinds are judged against the same moment.
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    int dropped = Rebuild(LevelKind(*this), now);
    dropped += Rebuild(JigsawKind(*this), now);
    dropped += Rebuild(ThemeKind(*this), now);
    // Records that no summary names would never expire: they go.
    DropOrphans(LevelKind(*this));
    // Orphans are not added to `dropped`: no summary names them, so their going leaves nothing to
    // refresh.
    DropOrphans(JigsawKind(*this));
    DropOrphans(ThemeKind(*this));
    if (dropped == 0) return;  // summary numbers without a record keep excluding their content
    Debug::Log("delCount : {0}", dropped);
    // One ended record of any kind rewrites all three summaries.
    RefreshUsedInfoSummary();
}

// Run this only after the records were rebuilt; with the record lists still empty it would store
// empty summaries over the player's reservations. Numbers without a record are lost here: summary
// 5, 8, 9 with records for 5 and 8 becomes 5, 8.
void UserData::RefreshUsedInfoSummary() {
    RefreshSummary(LevelKind(*this));
    RefreshSummary(JigsawKind(*this));
    RefreshSummary(ThemeKind(*this));
}
