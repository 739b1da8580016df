/*
 * Converts the editor's form into a level record and writes it as a CSV file, and reads such a
 * file back into a form. On a save, every check runs on the in-memory record before the writer is
 * called, so a refused form touches no file. Both directions report through a result struct whose
 * defaults mean failure (`saved` false, outcome `Refused`), so an early return only has to set the
 * status. Nothing is kept between calls: after a `GridChange` outcome the caller has to rebuild
 * the grid and load again with the new sizes.
 */
#include "editor/EditorLevelIO.h"

#include <algorithm>

#include "editor/EditorMessages.h"
#include "editor/LevelFileWriter.h"
#include "engine/platform/Files.h"
#include "foundation/CsvValue.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/LevelDataReader.h"

namespace {

using namespace EditorMessages;

EditorStatus Red(std::string text) { return {std::move(text), EditorStatusColor::Red}; }

// Only the status is filled: `saved` stays false, the level 0 and the path empty, which is how a
// refused form differs from a failed write.
EditorSaveResult Refuse(const char* text) {
    EditorSaveResult result;
    result.status = Red(text);
    return result;
}

// The form's fields turned into the level record; the first failing check is the message.
bool BuildLevel(const EditorLevelForm& form, LevelData& level, EditorSaveResult& refusal) {
    const auto& field = form.dataInputField;
    // All nine fields are required, so one blank field is reported before any number is parsed.
    if (std::any_of(field.begin(), field.end(), [](const std::string& text) { return text.empty(); })) {
        refusal = Refuse(FieldsMissing);
        return false;
    }
    // Values are parsed straight into the record, so a later refusal leaves it half filled;
    // `DataSave` then drops it.
    if (!CsvValue::TryParseInt(field[0], level.level)) {
        refusal = Refuse(NotANumber);
        return false;
    }
    if (level.level < 1) {
        refusal = Refuse(LevelBelowOne);
        return false;
    }
    if (!CsvValue::TryParseInt(field[2], level.starScore[0]) || !CsvValue::TryParseInt(field[3], level.starScore[1]) ||
        !CsvValue::TryParseInt(field[4], level.starScore[2]) || !CsvValue::TryParseInt(field[5], level.starMax)) {
        refusal = Refuse(NotANumber);
        return false;
    }
    // The order is strict, so equal neighbours are refused: 100, 200, 200, 300 fails at the second
    // comparison.
    if (!(level.starScore[0] < level.starScore[1] && level.starScore[1] < level.starScore[2] &&
          level.starScore[2] < level.starMax)) {
        refusal = Refuse(StarsOutOfOrder);
        return false;
    }
    if (!CsvValue::TryParseInt(field[7], level.groupColor)) {
        refusal = Refuse(NotANumber);
        return false;
    }
    if (level.groupColor < 0 || level.groupColor > 999) {
        refusal = Refuse(StageOutOfRange);
        return false;
    }
    // The float serves only the range test; the record keeps the rate as text.
    float rate = 0;
    if (!CsvValue::TryParseFloat(field[8], rate)) {
        refusal = Refuse(NotANumber);
        return false;
    }
    if (rate < 0 || rate > 1) {
        refusal = Refuse(RateOutOfRange);
        return false;
    }
    // A negative shot count or coin reward gets the same message as text that is no number.
    if (!CsvValue::TryParseInt(field[1], level.bubbleCount) || !CsvValue::TryParseInt(field[6], level.rewardCoin) ||
        level.bubbleCount < 0 || level.rewardCoin < 0) {
        refusal = Refuse(NotANumber);
        return false;
    }
    if (form.gridSizeX < 1 || form.gridSizeY < 1 || form.gridSizeX > LevelData::MaxGridSize ||
        form.gridSizeY > LevelData::MaxGridSize) {
        refusal = Refuse(GridTooLarge);
        return false;
    }
    // The rate is written as the reader reads it back ("1.00" as "1"), so a save and a load agree.
    level.matchRate = CsvValue::Parse(field[8]).ToString();
    // The cells are copied as they stand, so the form must already hold gridSizeX * gridSizeY of
    // them in grid order.
    level.cells = form.cells;
    level.launchColors = form.sequenceBubbleNumber;
    level.levelDifficulty = form.levelDifficultty;
    level.item = form.itemData;
    // `LoadData` tests this flag before it compares the stored size with the size inputs.
    level.hasGridSize = true;
    level.gridX = form.gridSizeX;
    level.gridY = form.gridSizeY;
    // The reward text is parsed last; a text the record rejects shows the general save failure,
    // though no write was tried.
    if (!level.SetRewardItemText(form.rewardItemData)) {
        refusal = Refuse(SaveFailed);
        return false;
    }
    return true;
}

}  // namespace

std::string EditorLevelIO::LevelPath(const std::string& shippedDataFolder, int level) {
    return engine::Files::JoinPath(shippedDataFolder, "LevelData/" + LevelData::FileName(level) + ".csv");
}

EditorSaveResult EditorLevelIO::DataSave(const std::string& shippedDataFolder, const EditorLevelForm& form) {
    LevelData level;
    EditorSaveResult result;
    if (!BuildLevel(form, level, result)) return result;

    // From here the red failure stays on the label unless the file is written whole.
    result.status = Red(SaveFailed);
    // Level and path are set before the write, so a failed write still tells the caller which file
    // was meant.
    result.level = level.level;
    result.path = LevelPath(shippedDataFolder, level.level);
    std::string error;
    if (!LevelFileWriter::Write(result.path, level, error)) {
        Debug::LogWarning(error);
        return result;
    }
    result.saved = true;
    // The message shows the level as typed, while the path is built from the parsed number.
    result.status = {"레벨" + form.dataInputField[0] + " 저장 완료!", EditorStatusColor::Green};
    Debug::Log(result.path);
    return result;
}

EditorLoadResult EditorLevelIO::LoadData(const std::string& shippedDataFolder, int level,
                                         const std::string& levelFieldText, int gridSizeX, int gridSizeY,
                                         const std::string& inputGridX, const std::string& inputGridY,
                                         bool isManualChanged) {
    EditorLoadResult result;
    result.level = level;
    result.path = LevelPath(shippedDataFolder, level);
    // Negative sizes are clamped to 0 before the cast, which would otherwise turn a negative
    // product into a huge count. An 11 x 64 grid gives 704.
    const std::size_t cellCount = static_cast<std::size_t>(std::max(0, gridSizeX) * std::max(0, gridSizeY));
    // This test uses the `level` argument and comes before the field checks, so a missing file is
    // reported even when the level field is empty.
    if (!engine::Files::IsFile(result.path)) {
        Debug::Log(result.path);
        result.outcome = EditorLoadResult::Outcome::Missing;
        result.status = {NoLevelFile, EditorStatusColor::Yellow};
        // Only the cells are set here; the form's other members, its grid size included, keep
        // their defaults.
        result.form.cells.assign(cellCount, CellCode{});
        return result;
    }
    int fieldLevel = 0;
    if (levelFieldText.empty()) {
        result.status = Red(LevelFieldEmpty);
        return result;
    }
    if (!CsvValue::TryParseInt(levelFieldText, fieldLevel)) {
        result.status = Red(NotANumber);
        return result;
    }
    if (fieldLevel <= 0) {
        result.status = Red(LevelFieldBelowOne);
        return result;
    }
    // From here the number in the field replaces the argument. If the two differ, the file read is
    // not the one tested above, and its absence ends as `Refused`, not `Missing`.
    result.level = fieldLevel;
    result.path = LevelPath(shippedDataFolder, fieldLevel);

    LevelData data;
    std::string error;
    if (!LevelDataReader::ReadFile(result.path, data, error)) {
        Debug::LogWarning(result.path + " : " + error);
        result.status = Red(Format(LoadUnreadable, error));
        return result;
    }

    EditorLevelForm& form = result.form;
    form.dataInputField[0] = levelFieldText;
    form.dataInputField[1] = std::to_string(data.bubbleCount);
    for (int i = 0; i < 3; ++i) form.dataInputField[2 + i] = std::to_string(data.starScore[i]);
    form.dataInputField[5] = std::to_string(data.starMax);
    form.dataInputField[6] = std::to_string(data.rewardCoin);
    form.dataInputField[7] = std::to_string(data.groupColor);
    form.dataInputField[8] = data.matchRate;
    form.levelDifficultty = data.levelDifficulty;
    form.itemData = data.item;
    form.rewardItemData = data.RewardItemText();
    form.sequenceBubbleNumber = data.launchColors;

    // The sizes are compared as text with what the inputs show, and a file without a size counts
    // as 11 x 64. With inputs "11" and "64", a file of 20 x 30 returns `GridChange`; the form then
    // has its fields but no cells yet.
    if (!isManualChanged) {
        std::string x = data.hasGridSize ? std::to_string(data.gridX) : "11";
        std::string y = data.hasGridSize ? std::to_string(data.gridY) : "64";
        if (x != inputGridX || y != inputGridY) {
            Debug::Log("Need To Change : " + x + " x " + y);
            result.outcome = EditorLoadResult::Outcome::GridChange;
            result.gridX = data.gridX;
            result.gridY = data.gridY;
            return result;
        }
    }
    // Codes are taken in file order: after a manual size change the level re-flows into the new width.
    form.cells = std::move(data.cells);
    // Fits the codes to the present grid by count alone. 704 codes from an 11 x 64 file lose their
    // last 104 in a 20 x 30 grid, and code 11, once first in row 1, lands in row 0, column 11. A
    // larger grid gets empty cells at the end.
    form.cells.resize(cellCount, CellCode{});
    form.gridSizeX = gridSizeX;
    form.gridSizeY = gridSizeY;
    result.outcome = EditorLoadResult::Outcome::Loaded;
    result.status = {Format(LoadDone, fieldLevel, gridSizeX, gridSizeY), EditorStatusColor::Green};
    return result;
}
