/*
 * Boils a folder of level files down to one CSV table with a row for each level that IsListed
 * picks. SaveLevelSummary maps level numbers to file names, settles the last level, then reads the
 * levels in rising order and collects the rows in memory. The report gathers name, counts and
 * error on the way, and ok is set only at the very end.
 */
#include "editor/LevelFileSummary.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "editor/LevelFileNames.h"
#include "engine/platform/Files.h"
#include "foundation/CsvFileWriter.h"
#include "foundation/Debug.h"
#include "game/LevelDataReader.h"

namespace {

constexpr std::string_view SummaryPrefix = "LevelSummary_";
constexpr std::string_view EditorSummary = "LevelSummary_Editor.csv";

}  // namespace

bool LevelFileSummary::IsListed(const LevelData& level) {
    // One of the four is enough. The text "x0000" is taken as no item reward, so a level with
    // difficulty 0, no coins and that text is listed only when it is wider than NormalWidth.
    return level.levelDifficulty != 0 || level.rewardCoin != 0 || level.RewardItemText() != "x0000" ||
           level.gridX > LevelData::NormalWidth;
}

std::vector<std::string> LevelFileSummary::Row(int levelNumber, const LevelData& level) {
    return {std::to_string(levelNumber), std::to_string(level.levelDifficulty), std::to_string(level.rewardCoin),
            level.RewardItemText(), level.IsPixelLevel() ? "True" : "False"};
}

std::vector<std::string> LevelFileSummary::LevelFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (std::string& name : engine::Files::ListFiles(folder))
        if (name.starts_with("LevelData_") && name.ends_with(".csv")) names.push_back(std::move(name));
    return names;
}

LevelSummaryReport LevelFileSummary::SaveLevelSummary(const std::string& dataFolder, const std::string& subFolderName,
                                                      bool summaryEditor, int lastLevel) {
    LevelSummaryReport report;
    if (!LevelFileNames::IsPlainName(subFolderName, true)) {
        report.error = "the sub-folder \"" + subFolderName + "\" is not a plain folder name";
        return report;
    }
    const std::string mainFolder = engine::Files::JoinPath(dataFolder, "LevelData");
    const std::string folder = engine::Files::JoinPath(mainFolder, subFolderName);
    if (!engine::Files::IsDirectory(folder)) {
        report.error = "no level folder " + folder;
        return report;
    }

    // Level number -> file name; a level file whose name is not a number makes the folder unreadable for
    // the game's level count, so the command ends there.
    std::map<int, std::string> files;
    std::vector<std::string> listing = LevelFiles(folder);
    for (const std::string& name : listing) {
        int number = 0;
        if (!LevelData::LevelFromFileName(name, number)) {
            report.error = "the level file " + name + " in " + folder + " has no level number";
            return report;
        }
        // emplace keeps the first file when two names give the same number; the later one is not
        // read but still counts in fileCount.
        files.emplace(number, name);
    }
    const int fileCount = static_cast<int>(listing.size());
    // The editor's copy is named for no level: its last level is the number of levels the editor holds.
    if (summaryEditor) {
        report.lastLevel = static_cast<int>(LevelFiles(mainFolder).size());
    } else {
        report.lastLevel = lastLevel > 0 ? lastLevel : fileCount;
    }
    if (report.lastLevel <= 0) {
        // A summary named after level 0 would be read by no game and would hide the summary it replaces.
        report.error = "no level files in " + folder;
        return report;
    }
    // A differing last level is only worth a warning: the caller's number still names the file and
    // bounds the loop below.
    if (!summaryEditor && report.lastLevel != fileCount)
        Debug::LogWarning("Last level {0} is not the {1} level files of {2}", report.lastLevel, fileCount, folder);
    report.name = summaryEditor ? std::string(EditorSummary)
                                : std::string(SummaryPrefix) + std::to_string(report.lastLevel) + ".csv";
    report.path = engine::Files::JoinPath(summaryEditor ? mainFolder : folder, report.name);

    std::ostringstream text;
    CsvFileWriter writer(text);
    writer.WriteRow(std::vector<std::string>(std::begin(Header), std::end(Header)));
    // Counts by number instead of walking the map, so gaps show: with files 1, 2 and 4 and a last
    // level of 4, number 3 is logged and passed over.
    for (int k = 1; k <= report.lastLevel; ++k) {
        auto file = files.find(k);
        if (file == files.end()) {
            Debug::Log("Ignore Jumping Index (Hell)");
            continue;
        }
        LevelData level;
        std::string error;
        if (!LevelDataReader::ReadFile(engine::Files::JoinPath(folder, file->second), level, error)) {
            // The warning gives the file's place in the listing, counted from 0, not its level
            // number. An unreadable level enters neither count.
            int position = static_cast<int>(std::find(listing.begin(), listing.end(), file->second) - listing.begin());
            Debug::LogWarning("{0} : {1}", position, error);
            continue;
        }
        if (IsListed(level)) {
            writer.WriteRow(Row(k, level));
            ++report.written;
        } else {
            ++report.skipped;
        }
    }
    report.handled = report.written + report.skipped;
    // Dispose runs first and its result is checked before the text is taken.
    if (!writer.Dispose() || !engine::Files::WriteAllText(report.path, text.str())) {
        report.error = "could not write " + report.path;
        return report;
    }
    // The editor's summary has one fixed name and is replaced under it, so it leaves no older file
    // to clear.
    if (!summaryEditor) DeleteOldSummary(folder, report.name);
    Debug::Log("{0} : {1} ({2}/{3})", report.name, report.handled, report.written, report.skipped);
    report.ok = true;
    return report;
}

void LevelFileSummary::DeleteOldSummary(const std::string& folderPath, std::string_view keepName) {
    for (const std::string& name : engine::Files::ListFiles(folderPath)) {
        // The editor's summary also fits the prefix and the ending, so it needs its own exception.
        // An empty keepName matches no listed file, and then all numbered summaries go.
        if (!name.starts_with(SummaryPrefix) || !name.ends_with(".csv") || name == EditorSummary || name == keepName)
            continue;
        std::string path = engine::Files::JoinPath(folderPath, name);
        engine::Files::Delete(path);
        engine::Files::Delete(path + ".meta");
        Debug::Log(name);
    }
}
