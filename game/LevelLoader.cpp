#include "game/LevelLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellStore.h"
#include "game/LevelData.h"
#include "game/LevelDataReader.h"
#include "game/PoolManager.h"

namespace {

constexpr std::string_view kSummaryPrefix = "LevelSummary_";

// Empty pieces are kept so that positions stay aligned with the cells: "a;;b" gives three entries
// and a trailing ';' adds an empty last one. Empty text gives no entries at all.
void SplitCells(const std::string& text, std::vector<std::string>& out) {
    out.clear();
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        out.emplace_back(text, start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

// A negative kind means none and is not recorded. The others are kept once, in the order they
// first appear on the board.
void RecordKind(std::vector<int>& used, int kind) {
    if (kind < 0) return;
    if (std::find(used.begin(), used.end(), kind) == used.end()) used.push_back(kind);
}

// Overwrites what an earlier level left in the cell, since the store is reused. The fields are
// written before CellSet is called, as in FillCell.
void EmptyCell(CellControl& cell, bool shown) {
    cell.BubbleOn = false;
    cell.specialBubbleNumber = {-1, -1};
    cell.colorNumber = {-1, -1};
    cell.specialCount = -1;
    cell.CellSet();
    cell.SetShown(shown);
}

// Expects the level's kind lists and the pool's cell lists to have been emptied beforehand,
// because it only appends to them.
void FillCell(CellControl& cell, const CellCode& code, LevelFields& level, PoolManager& pool) {
    cell.BubbleOn = code.bubbleOn;
    cell.specialBubbleNumber = {code.baseKind, code.overlayKind};
    const int overlay = code.overlayKind;
    cell.specialCount = (overlay == static_cast<int>(OverlaySpecialType::curtain) ||
                         overlay == static_cast<int>(OverlaySpecialType::mask))
                            ? 0  // a curtain starts closed
                            : -1;
    RecordKind(level.usedSpecialNum_0, code.baseKind);
    // The whole family of counter overlays is recorded as the single kind `counter`, so two
    // different counter overlays leave one entry.
    RecordKind(level.usedSpecialNum_1, IsCounterOverlay(overlay) ? static_cast<int>(OverlaySpecialType::counter) : overlay);
    // A cell joins at most one list, and the order of the tests decides which: a cloud base under
    // a counter overlay goes to the counter list, and a cloud base under a curtain goes to the
    // cloud list.
    if (IsCounterOverlay(overlay)) {
        pool.counterCellControlPool.push_back(&cell);
    } else if (code.baseKind == static_cast<int>(BaseSpecialType::cloud)) {
        pool.cloudCellControlPool.push_back(&cell);
    } else if (overlay == static_cast<int>(OverlaySpecialType::curtain)) {
        pool.curtainCellControlPool.push_back(&cell);
    } else if (overlay == static_cast<int>(OverlaySpecialType::mask)) {
        pool.maskCellControlPool.push_back(&cell);
    } else if (overlay == static_cast<int>(OverlaySpecialType::morph)) {
        pool.morphCellControlPool.push_back(&cell);
    }
    cell.colorNumber = {code.color0, code.color1};
    cell.CellSet();
    cell.SetShown(true);
}

}  // namespace

std::vector<int> LevelLoader::LevelFolder::Gaps() const {
    std::vector<int> gaps;
    int expected = 1;
    for (int level : levels) {
        for (; expected < level; ++expected) gaps.push_back(expected);
        expected = level + 1;
    }
    return gaps;
}

LevelLoader::LevelFolder LevelLoader::ScanLevelFolder() {
    const std::vector<std::string> names =
        CSVReader::isLevelEditor
            ? engine::Files::ListFiles(engine::Files::JoinPath(engine::Application::streamingAssetsPath(), CSVReader::levelFolder))
            : engine::Resources::FilesInFolder(CSVReader::levelFolder);
    LevelFolder folder;
    for (const std::string& name : names) {
        int number = 0;
        if (LevelData::LevelFromFileName(name, number) && number >= 1 && name == LevelData::FileName(number) + ".csv") {
            folder.levels.push_back(number);
        } else if (name.starts_with(kSummaryPrefix) && name.ends_with(".csv")) {
            const std::string_view digits = std::string_view(name).substr(kSummaryPrefix.size(), name.size() - kSummaryPrefix.size() - 4);
            if (CsvValue::TryParseInt(digits, number) && number >= 1 && digits == std::to_string(number))
                folder.summaries.push_back(number);
        }
    }
    std::sort(folder.levels.begin(), folder.levels.end());
    std::sort(folder.summaries.begin(), folder.summaries.end());
    return folder;
}

int LevelLoader::LevelCount() {
    const LevelFolder folder = ScanLevelFolder();
    // The editor's folder holds the levels being worked on, whatever their numbers.
    if (CSVReader::isLevelEditor) return static_cast<int>(folder.levels.size());
    if (const std::vector<int> gaps = folder.Gaps(); !gaps.empty()) {
        std::string missing;
        for (std::size_t i = 0; i < gaps.size() && i < 10; ++i) missing += (i ? ", " : "") + std::to_string(gaps[i]);
        if (gaps.size() > 10) missing += " and " + std::to_string(gaps.size() - 10) + " more";
        Debug::LogError("{0} has no level file for level {1} of 1 to {2}; those levels cannot be played",
                        engine::Files::JoinPath(engine::Application::resourcesPath(), CSVReader::levelFolder), missing,
                        folder.LastLevel());
    }
    return folder.LastLevel();
}

void LevelLoader::ReadLevelSummary(int levelCount, std::vector<LevelSummary>& levelSummaries) {
    std::string name = CSVReader::isLevelEditor ? "LevelSummary_Editor" : std::string(kSummaryPrefix) + std::to_string(levelCount);
    if (!CSVReader::isLevelEditor) {
        const std::vector<int> summaries = ScanLevelFolder().summaries;
        if (!summaries.empty() && std::find(summaries.begin(), summaries.end(), levelCount) == summaries.end()) {
            const std::string found = std::string(kSummaryPrefix) + std::to_string(summaries.back());
            Debug::LogWarning("{0} has no {1}.csv for its {2} levels; {3}.csv is read instead",
                              engine::Files::JoinPath(engine::Application::resourcesPath(), CSVReader::levelFolder), name,
                              levelCount, found);
            name = found;
        }
    }
    for (const CsvRow& row : CSVReader::Read(name)) {
        std::string large = CsvField(row, "IS_LARGE_LEVEL").ToString();
        std::transform(large.begin(), large.end(), large.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        levelSummaries.emplace_back(CsvField(row, "LEVEL").ToInt(), CsvField(row, "LEVEL_DIFFICULTY").ToInt(),
                                    CsvField(row, "REWARD_COIN").ToInt(), CsvField(row, "REWARD_ITEM").ToString(), large == "true");
    }
}

void LevelLoader::ApplyLevelCountSwitches(int levelCount, bool allLevelOpen, bool itemUnlimited) {
    const bool editor = CSVReader::isLevelEditor;
    if (editor || allLevelOpen) UserData::SaveData("CLEAR_LEVEL", levelCount);
    if (editor || itemUnlimited) {
        for (int i = 0; i < 4; ++i) UserData::SaveData(BubbleShooter::StockKey(i), 99);
    }
}

// A stored group is always kept, so the draw happens only while none is stored. An "A" given while
// test groups are off is stored too and stays when they are turned on.
std::string LevelLoader::ABTestInit(const TestGroupDraw& draw) {
    std::string group = UserData::LoadData("AB_TEST_GROUP", "");
    if (group.empty()) {
        if (!draw.activateABTest) {
            group = "A";
        } else {
            // With the default shares of 33 and 33 out of 99, a draw of 20 gives "A", 50 gives "B"
            // because 50 - 33 = 17 is below 33, and 70 gives "C" because 37 is not.
            const float r = engine::Random::Range(0.0f, draw.abTestMax);
            if (r < draw.abTestPercentA) group = "A";
            else if (r - draw.abTestPercentA < draw.abTestPercentB) group = "B";
            else group = "C";
        }
    }
    UserData::SaveData("AB_TEST_GROUP", group);
    return group;
}

std::string LevelLoader::LevelFolderFor(const std::string& abTestGroup, bool activateABTest) {
    if (activateABTest && !CSVReader::isLevelEditor) return Format("LevelData/{0}", abTestGroup);
    return "LevelData";
}

void LevelLoader::LevelInitialize() {
    // Each level plays a fresh sequence of colours: the generator is reseeded from the clock's ticks.
    if (!engine::Engine::HasCurrent()) return;
    // One millisecond is 10000 ticks of 100 nanoseconds. The seed keeps just the low 32 bits of
    // the count, which are the ones that change between level starts.
    const int64_t ticks = engine::Engine::Current().clock().LocalNow().TotalMilliseconds() * 10000;
    engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(ticks)));
}

bool LevelLoader::IsRewardLevel(const LevelFields& level, bool normalGameType) {
    if (!normalGameType) return false;
    // Any non-zero amount is enough, be it coins or a single entry of rewardItem.
    return level.rewardCoin != 0 || std::any_of(level.rewardItem.begin(), level.rewardItem.end(), [](int n) { return n != 0; });
}

bool LevelLoader::ReadLevelFile(int num, CsvRows& rows, std::string& error) {
    CsvReport read;
    rows = CSVReader::Read(LevelData::FileName(num), read, true);
    LevelData checked;
    if (!LevelDataReader::Parse(read, rows, checked, error)) return false;
    if (LevelDataReader::Playable(checked, error)) return true;
    error = read.file + ": " + error;
    return false;
}

LevelSetResult LevelLoader::LevelSet(int num, bool normalGameType, LevelFields& level, ShooterLevelFields& shooter,
                                     PoolManager& pool, CellMaker* cellMaker) {
    CsvRows rows;
    if (std::string error; !ReadLevelFile(num, rows, error)) {
        Debug::LogError("{0}", error);
        LevelSetResult refused;
        refused.error = error;
        return refused;
    }
    return LevelSetFromRows(num, std::move(rows), normalGameType, level, shooter, pool, cellMaker);
}

LevelSetResult LevelLoader::LevelSetFromRows(int num, CsvRows rows, bool normalGameType, LevelFields& level,
                                             ShooterLevelFields& shooter, PoolManager& pool, CellMaker* cellMaker) {
    LevelSetResult result;
    const std::string fileName = LevelData::FileName(num);
    // The whole file is checked before anything changes: a refused level leaves the board as it was.
    LevelData data;
    if (!LevelDataReader::Parse(rows, data, result.error) || !LevelDataReader::Playable(data, result.error)) {
        Debug::LogError("{0} : {1}", fileName, result.error);
        return result;
    }
    if (pool.cellControlPool.size() < static_cast<std::size_t>(CellStore::kColumns * CellStore::kStartRows)) {
        result.error = "the cell store is not built";
        Debug::LogError("{0} : {1}", fileName, result.error);
        return result;
    }

    level.levelLabel = std::to_string(num);
    level.fileName = fileName;
    level.levelData = std::move(rows);
    SplitCells(CsvField(level.levelData.front(), "CELL").ToString(), level.cellData);
    LevelInitialize();

    level.gridSizeX = data.gridX;
    level.gridSizeY = data.gridY;
    level.isPixelLevel = data.IsPixelLevel();
    result.activeRoofColliders = level.gridSizeX + 1;
    if (cellMaker) {
        cellMaker->SetRoofColliders(level.gridSizeX);
        cellMaker->levelGridSizeX = level.gridSizeX;
    }

    pool.counterCellControlPool.clear();
    pool.cloudCellControlPool.clear();
    pool.curtainCellControlPool.clear();
    pool.maskCellControlPool.clear();
    pool.morphCellControlPool.clear();
    level.usedSpecialNum_0.clear();
    level.usedSpecialNum_1.clear();

    const std::size_t codes = data.cells.size();
    const int width = level.gridSizeX;
    const int storeRows = CellStore::kStartRows;
    for (CellControl* cell : pool.cellControlPool) {
        const int i = cell->cellNumber;
        const int column = i % CellStore::kColumns;
        const int row = i / CellStore::kColumns;
        if (column >= width) {
            EmptyCell(*cell, false);  // beyond the level's width
        } else if (row >= storeRows) {
            // Rows grown during an earlier level: open board below this level, empty and shown.
            EmptyCell(*cell, true);
        } else if (const std::size_t k = static_cast<std::size_t>(row) * width + column; k >= codes) {
            EmptyCell(*cell, false);
        } else {
            FillCell(*cell, data.cells[k], level, pool);
        }
    }

    if (cellMaker) cellMaker->SetWallPosition(level.gridSizeX);

    shooter.leftBubbleCount = data.bubbleCount;
    shooter.leftBubbleCountLabel = std::to_string(data.bubbleCount);
    shooter.maxBubbleCount = data.bubbleCount;
    shooter.levelBubbleColorNum = data.launchColors;
    if (!data.launchColors.empty()) shooter.bubbleColorNum[0] = data.launchColors[0];
    if (data.launchColors.size() > 1) shooter.bubbleColorNum[1] = data.launchColors[1];

    level.starScore = data.starScore;
    level.maxScore = data.starMax;
    for (std::size_t i = 0; i < level.itemUseAble.size(); ++i) level.itemUseAble[i] = data.IsItemUsable(static_cast<int>(i));
    level.levelDifficulty = data.levelDifficulty;
    level.rewardCoin = data.rewardCoin;
    level.rewardItem = data.rewardItem;
    level.hardLevel = level.levelDifficulty != 0;
    level.rewardLevel = IsRewardLevel(level, normalGameType);
    level.canGetReward = false;
    result.loaded = true;
    return result;
}
