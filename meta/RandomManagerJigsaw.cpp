// Whether a jigsaw or an adventure event can be made now, and the jigsaw's theme and pictures.
#include <algorithm>
#include <unordered_set>

#include "foundation/EventDefine.h"
#include "foundation/ServerDefine.h"
#include "foundation/UserData.h"
#include "meta/RandomManager.h"
#include "services/ServerClient.h"

namespace {

// Serves both as the least number of fresh pictures that makes a theme playable and as the size of
// the draw in GetImageList, so a theme that passes the test can fill its list.
constexpr int kPicturesPerTheme = EventDefine::Jigsaw_ImageCount;

// A picture of the content client's catalogue, read through its first two column names ("No", "Theme").
struct GalleryCatalogueRow {
    int number = 0;
    std::string theme;
};

// Builds the rows anew on every call. The two column names are read inside the loop, so an empty
// metaInfo gives an empty list without touching metaCategory, while a filled one needs at least
// two names there.
std::vector<GalleryCatalogueRow> Catalogue() {
    const ServerClient& client = *ServerClient::Instance();
    std::vector<GalleryCatalogueRow> rows;
    rows.reserve(client.metaInfo.size());
    for (const CsvRow& row : client.metaInfo)
        rows.push_back({CsvField(row, client.metaCategory[0]).ToInt(), CsvField(row, client.metaCategory[1]).ToString()});
    return rows;
}

std::unordered_set<int> AsSet(const std::vector<int>& list) { return {list.begin(), list.end()}; }

}  // namespace

// The refresh comes first because the tests read the counts it renews. Each "> n - 1" means "at
// least n": 95 normal, 105 in total and 10 pixel-art. The themes come last, so the catalogue is
// walked only when the levels suffice.
bool RandomManager::CanCreateJigsawSet() {
    RefreshPlayableLevels();
    // The three pictures' 105 levels, 10 of them pixel-art, all fresh.
    return playableLevelCount_Normal > EventDefine::Jigsaw_LevelCount_Total - EventDefine::Jigsaw_LevelCount_Pixel - 1 &&
           playableLevelCount_Total > EventDefine::Jigsaw_LevelCount_Total - 1 &&
           playableLevelCount_Pixel > EventDefine::Jigsaw_LevelCount_Pixel - 1 && !GetPlayableThemes().empty();
}

bool RandomManager::CanCreateAdventureSet() {
    RefreshPlayableLevels();
    // Pixel-art levels are optional here, and normal ones make up the shortage. Were the total 20
    // and the pixel share 4, having 3 pixel-art levels would ask for 17 normal ones.
    const int pixel = std::min(playableLevelCount_Pixel, EventDefine::Adventure_LevelCount_Pixel);
    return playableLevelCount_Normal >= EventDefine::Adventure_LevelCount_Total - pixel &&
           playableLevelCount_Total >= EventDefine::Adventure_LevelCount_Total;
}

std::vector<std::string> RandomManager::GetPlayableThemes() const {
    const UserData& user = *UserData::Instance();
    // Used themes are kept as positions in ServerDefine::JigsawThemes, so reordering that list
    // would change which themes count as used.
    const std::unordered_set<int> reservedThemes = AsSet(user.usedinfo_ThemeSummary);
    const std::unordered_set<int> reservedPictures = AsSet(user.usedinfo_JigsawSummary);
    const std::vector<GalleryCatalogueRow> catalogue = Catalogue();
    std::vector<std::string> playable;
    for (std::size_t index = 0; index < ServerDefine::JigsawThemes.size(); ++index) {
        if (reservedThemes.contains(static_cast<int>(index))) continue;
        const std::string_view theme = ServerDefine::JigsawThemes[index];
        const auto fresh = std::count_if(catalogue.begin(), catalogue.end(), [&](const GalleryCatalogueRow& row) {
            return row.theme == theme && !reservedPictures.contains(row.number);
        });
        if (fresh >= kPicturesPerTheme) playable.emplace_back(theme);
    }
    return playable;
}

std::string RandomManager::GetRandomJigsawTheme() {
    const std::vector<std::string> themes = ShuffledFirst(GetPlayableThemes(), 1);
    return themes.empty() ? std::string() : themes.front();
}

std::vector<int> RandomManager::GetImageList(const std::string& theme) {
    const std::unordered_set<int> reservedPictures = AsSet(UserData::Instance()->usedinfo_JigsawSummary);
    std::vector<int> pictures;
    for (const GalleryCatalogueRow& row : Catalogue())
        if (row.theme == theme && !reservedPictures.contains(row.number)) pictures.push_back(row.number);
    return ShuffledFirst(std::move(pictures), kPicturesPerTheme);
}

std::vector<int> RandomManager::GetRandomJigsawList() {
    RefreshSeed();
    const std::string theme = GetRandomJigsawTheme();
    const int index = GetThemeIndex(theme);
    // Leaving before SetCurrentJigsawTheme keeps the earlier theme in place when no theme could be
    // drawn.
    if (index < 0) return {};
    SetCurrentJigsawTheme(index);
    return GetImageList(theme);
}
