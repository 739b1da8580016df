#pragma once
// The player data store of the game scene: typed access to the preference store (single values and stored
// lists), the three collections, the reservations that keep recently used levels, jigsaw pictures and
// themes out of random picks, and the start-up of the meta-game, which ends by raising `loadComplete`.
//
// How values are stored (every part of the game keeps to it):
//   int, float, text   the store's integer, decimal, text
//   bool               the store's integer, 1 or 0; any non-zero integer reads as true
//   64-bit integer     decimal text; a text that is not such a number reads as the caller's default
//   stored list        the elements' texts joined by "," (no quoting); "", "empty" and a missing key read
//                      as an empty list; bools as "True"/"False", decimals with '.'
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"
#include "foundation/UsedInfo.h"

class UserData final : public SingletonMono<UserData> {
public:
    bool loadComplete = false;

    std::vector<int> collection_PixelArt;  // cleared pixel-art levels, in the order they were added
    std::vector<int> collection_Jigsaw;    // completed jigsaw pictures
    std::vector<int> collection_Bookmark;  // bookmarked levels

    std::vector<int> usedinfo_LevelSummary;
    std::vector<UsedInfo_Level> usedinfo_Level;
    std::vector<int> usedinfo_JigsawSummary;
    std::vector<UsedInfo_Jigsaw> usedinfo_Jigsaw;
    std::vector<int> usedinfo_ThemeSummary;
    std::vector<UsedInfo_Theme> usedinfo_Theme;

    engine::WaitRealSeconds waitDelay{0.5};  // how often start-up looks at the content client again

    // Single values; each write goes to the store at once.
    static bool LoadData(std::string_view key, bool defaultValue);
    static int LoadData(std::string_view key, int defaultValue);
    static int64_t LoadData(std::string_view key, int64_t defaultValue);
    static float LoadData(std::string_view key, float defaultValue);
    static std::string LoadData(std::string_view key, std::string_view defaultValue);
    static std::string LoadData(std::string_view key, const char* defaultValue);  // a literal is text, not bool
    static void SaveData(std::string_view key, bool value);
    static void SaveData(std::string_view key, int value);
    static void SaveData(std::string_view key, int64_t value);
    static void SaveData(std::string_view key, float value);
    static void SaveData(std::string_view key, std::string_view value);
    static void SaveData(std::string_view key, const char* value);
    static bool HasKey(std::string_view key);
    static void DeleteData(std::string_view key);

    // Counts the game only ever raises from 0 (coins, boosters, "CLEAR_LEVEL", plays, seconds, stars):
    // `defaultValue` when nothing is stored; a stored value below 0, which the game can neither write nor
    // show ("Level -4" on the play button), reads as 0 with a warning naming the key, and the 0 is stored so
    // that the warning comes once.
    static int LoadCount(std::string_view key, int defaultValue = 0);
    // Adds `amount` to the stored count (read as LoadCount reads it), stopping at the int's top rather than
    // wrapping; stores and returns the new count.
    static int AddCount(std::string_view key, int amount);

    // Stored lists. A piece that does not read as the element type is left out (with a warning).
    static std::vector<int> LoadListInt(std::string_view key);
    static std::vector<int64_t> LoadListLong(std::string_view key);
    static std::vector<float> LoadListFloat(std::string_view key);
    static std::vector<bool> LoadListBool(std::string_view key);
    static std::vector<std::string> LoadListString(std::string_view key);
    // False when nothing was written: a text element holding "," would read back as two elements, so the
    // list is refused (an error in the log; debug builds stop in `listElementFault` first).
    static bool SaveList(std::string_view key, const std::vector<int>& list);
    static bool SaveList(std::string_view key, const std::vector<bool>& list);
    static bool SaveList(std::string_view key, const std::vector<float>& list);
    static bool SaveList(std::string_view key, const std::vector<std::string>& list);
    static std::vector<std::string> CSVToList(std::string_view text);

    // Called in debug builds with the key and the element before a list with a "," element is refused.
    // Asserts by default; tests put a recorder here.
    static std::function<void(std::string_view key, std::string_view element)> listElementFault;

    void SaveCollection_PixelArt();
    void SaveCollection_Jigsaw();
    void SaveCollection_Bookmark();

    // Reservations: from now until 00:00:00 of the day `days` + 1 days ahead. An existing record is never
    // extended or renewed.
    void SaveUsedInfo_Level(const std::vector<int>& levels, int days);
    void SaveUsedInfo_Level(int level, int days);
    void SaveUsedInfo_Jigsaw(int index, const std::string& theme, int days);
    // A theme that is none of the jigsaw themes is not reserved (a warning says so).
    void SaveUsedInfo_Theme(const std::string& theme, int days);
    void DeleteUsedInfo_Level(int level, bool removeInSummary);
    void DeleteUsedInfo_Jigsaw(int index, bool removeInSummary);
    void DeleteUsedInfo_Theme(int index, bool removeInSummary);
    void DeleteUsedInfo_AllLevel();
    void DeleteUsedInfo_AllJigsaw();

    // The theme's place among the jigsaw themes, -1 when it is none of them.
    static int JigsawThemeIndex(std::string_view theme);

    // Start-up, in the order the start-up routine runs them.
    void LoadUserData();
    void DataAction();
    void CreateCollectionModules();
    void CreateUsedInfos();
    void RefreshUsedInfoSummary();
    void SaveUserData();

    void OnClick_ResetUsedInfo();

    // Reads the stored lists at once, so that nothing can write one before it was read (a level reserved
    // in the first moments of a run would otherwise store a list of one over the player's reservations).
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Co_Start();
    void ReadStoredLists();
};
