/*
 * Supplies the base that the level, picture and goal draws build on: which levels are pixel-art,
 * which are still unreserved, a fresh seed and a uniform shuffle. Initialize must run before the
 * pixel-art test means anything, as it collects those levels from the game's summaries.
 * Reservations are read from the player data on each call, while the three playable counts are a
 * stored result that changes only when RefreshPlayableLevels runs.
 */
#include "meta/RandomManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Debug.h"
#include "foundation/ServerDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"

RandomManager::RandomManager() : currentJigsawTheme(ServerDefine::JigsawThemes[0]) {}

void RandomManager::Initialize() {
    Debug::Log("");
    pixelLevels.clear();
    for (const LevelSummary& summary : GameManager::Instance()->levelSummaries)
        if (summary.isPixelLevel) pixelLevels.push_back(summary.level);
    // Set before the counts are taken: IsPixelLevel answers false until then, and all levels would
    // count as normal.
    isInitialized = true;
    RefreshPlayableLevels();
}

int RandomManager::levelCount() const { return GameManager::Instance()->levelCount; }

bool RandomManager::IsPixelLevel(int level) const {
    return isInitialized && std::find(pixelLevels.begin(), pixelLevels.end(), level) != pixelLevels.end();
}

std::unordered_set<int> RandomManager::ReservedLevels() const {
    const std::vector<int>& summary = UserData::Instance()->usedinfo_LevelSummary;
    return {summary.begin(), summary.end()};
}

std::vector<int> RandomManager::FreshLevels(bool pixel) const {
    const std::unordered_set<int> reserved = ReservedLevels();
    std::vector<int> levels;
    for (int level = 1; level <= levelCount(); ++level)
        if (!reserved.contains(level) && IsPixelLevel(level) == pixel) levels.push_back(level);
    return levels;
}

// With 100 levels, 10 of them reserved and 15 of the other 90 pixel-art, the counts become 90, 15
// and 75.
void RandomManager::RefreshPlayableLevels() {
    const std::unordered_set<int> reserved = ReservedLevels();
    int total = 0, pixel = 0;
    for (int level = 1; level <= levelCount(); ++level) {
        if (reserved.contains(level)) continue;
        ++total;
        if (IsPixelLevel(level)) ++pixel;
    }
    playableLevelCount_Total = total;
    playableLevelCount_Pixel = pixel;
    playableLevelCount_Normal = total - pixel;
}

void RandomManager::RefreshSeed() {
    // The clock's ticks (100 ns steps), low 32 bits; the count of draws keeps two draws of one tick apart.
    const int64_t ticks = engine::Engine::Current().clock().LocalNow().TotalMilliseconds() * 10000;
    const auto low = static_cast<uint32_t>(static_cast<uint64_t>(ticks) & 0xffffffffu);
    // The clock counts milliseconds, so ticks move in steps of 10000 and quick draws can share a
    // value. Multiplying by an odd number maps each 32-bit count to a different value, which keeps
    // their seeds apart.
    engine::Random::InitState(static_cast<int>(low ^ (static_cast<uint32_t>(++seedDraws) * 0x9E3779B9u)));
}

// Fills the list from its end: for three elements, the last place gets one of all three, then the
// middle place one of the remaining two. The upper bound of Range has to be exclusive, or j could
// pass the end. Lists of zero or one element are left alone.
template <class T>
void RandomManager::Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)));
        std::swap(list[i - 1], list[j]);
    }
}

// Asking for 3 of 10 gives 3, asking for 10 of 4 gives all 4, and a negative count gives an empty
// list.
template <class T>
std::vector<T> RandomManager::ShuffledFirst(std::vector<T> candidates, int count) {
    Shuffle(candidates);
    if (count < static_cast<int>(candidates.size())) candidates.resize(static_cast<std::size_t>(std::max(count, 0)));
    return candidates;
}

// The template bodies are in this source file, so the types that other source files use are
// instantiated here for the linker.
template void RandomManager::Shuffle<int>(std::vector<int>&);
template void RandomManager::Shuffle<std::string>(std::vector<std::string>&);
template std::vector<int> RandomManager::ShuffledFirst<int>(std::vector<int>, int);
template std::vector<std::string> RandomManager::ShuffledFirst<std::string>(std::vector<std::string>, int);

int RandomManager::GetThemeIndex(std::string_view theme) {
    std::string lower(theme);
    // The unsigned char parameter matters, because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return UserData::JigsawThemeIndex(lower);
}

void RandomManager::SetCurrentJigsawTheme(int index) {
    const auto& themes = ServerDefine::JigsawThemes;
    if (index < 0 || static_cast<std::size_t>(index) >= themes.size()) return;
    currentJigsawTheme = themes[static_cast<std::size_t>(index)];
    // The index must be stored before the refresh, which picks the localised name by it.
    currentJigsawThemeIndex = index;
    RefreshLocalizedText();
}

void RandomManager::RefreshLocalizedText() {
    const std::vector<std::string>& names = GameMode::Instance()->localizedText_JigsawThemes;
    if (currentJigsawThemeIndex >= 0 && static_cast<std::size_t>(currentJigsawThemeIndex) < names.size())
        currentJigsawTheme_Localized = names[static_cast<std::size_t>(currentJigsawThemeIndex)];
}
