/*
 * Passes the authoring commands on to LevelFileSummary and LevelFileResources with the manager's
 * folders. Where a command reports an error, the text goes to the log and the status line stays as
 * it was. SetLastLevel should run before SaveLevelSummary, which hands over `lastLevel`.
 */
#include "editor/EditorManager.h"
#include "editor/LevelFileResources.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"

LevelSummaryReport EditorManager::SaveLevelSummary(const std::string& subFolderName, bool summaryEditor) {
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(dataFolder, subFolderName, summaryEditor, lastLevel);
    // The report is returned on failure too, so callers must look at `ok`.
    if (!report.ok) Debug::LogError(report.error);
    return report;
}

void EditorManager::DeleteOldSummary(const std::string& folderPath) { LevelFileSummary::DeleteOldSummary(folderPath); }

bool EditorManager::CopyToResources(const std::string& fileName, const std::string& subFolderName) {
    std::string error;
    if (LevelFileResources::CopyToResources(dataFolder, projectFolder, fileName, subFolderName, error)) return true;
    Debug::LogError(error);
    return false;
}

bool EditorManager::ClearResources() {
    std::string error;
    if (LevelFileResources::ClearResources(projectFolder, error)) return true;
    Debug::LogError(error);
    return false;
}

void EditorManager::SetLastLevel() {
    if (editorOnlyDataInputField.empty() || editorOnlyDataInputField[0].empty()) return;
    // Parsed into a local, so text that is not a number leaves `lastLevel` unchanged.
    int number = 0;
    if (CsvValue::TryParseInt(editorOnlyDataInputField[0], number)) lastLevel = number;
}
