/*
 * Converts level numbers, launch colours and reward counts between their values and their file
 * spelling, and looks up cells in the flat row-by-row list. The parsing functions check the whole
 * text before they write, so a refused text leaves the old value in place.
 */
#include "game/LevelData.h"

#include <charconv>
#include <utility>

namespace {
constexpr std::string_view FilePrefix = "LevelData_";
constexpr std::string_view FileExtension = ".csv";
}  // namespace

std::string LevelData::FileName(int level) { return std::string(FilePrefix) + std::to_string(level); }

bool LevelData::LevelFromFileName(std::string_view name, int& level) {
    if (!name.starts_with(FilePrefix) || !name.ends_with(FileExtension)) return false;
    // Prefix and extension cannot overlap, so this length is never negative: "LevelData_12.csv"
    // has 16 characters, and taking off 10 and 4 leaves the two of "12".
    std::string_view digits = name.substr(FilePrefix.size(), name.size() - FilePrefix.size() - FileExtension.size());
    if (digits.empty()) return false;
    // from_chars would accept a minus sign, so the digits are checked first; a number too large
    // for int is refused after the conversion.
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    level = value;
    return true;
}

bool LevelData::IsRewardLevel() const {
    if (rewardCoin != 0) return true;
    for (int count : rewardItem)
        if (count != 0) return true;
    return false;
}

CellCode LevelData::CellAt(int row, int column) const {
    // Without the column check, column 11 of a level 11 wide would read the first cell of the next
    // row.
    if (row < 0 || column < 0 || column >= gridX) return CellCode{};
    std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(gridX) + static_cast<std::size_t>(column);
    return index < cells.size() ? cells[index] : CellCode{};
}

std::string LevelData::LaunchColorText() const {
    std::string text = "x";
    // Each colour becomes one character, so a value has to be a single digit to be read back.
    for (int color : launchColors) text += static_cast<char>('0' + color);
    return text;
}

std::string LevelData::RewardItemText() const {
    std::string text = "x";
    for (int count : rewardItem) text += static_cast<char>('0' + count);
    return text;
}

bool LevelData::SetLaunchColorText(std::string_view text) {
    std::vector<int> colors;
    if (!text.empty() && text[0] != 'x') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] - '0' > CellCode::MaxColor) return false;
        colors.push_back(text[i] - '0');
    }
    launchColors = std::move(colors);
    return true;
}

bool LevelData::SetRewardItemText(std::string_view text) {
    if (text.size() != 1 + BoosterCount || text[0] != 'x') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // "x0010" sets the third count to 1 and the others to 0.
    for (int i = 0; i < BoosterCount; ++i) rewardItem[i] = text[i + 1] - '0';
    return true;
}
