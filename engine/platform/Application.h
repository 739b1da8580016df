#pragma once
// Application facts and folders of the current run.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AppPaths {
    std::string persistentDataPath;   // saves, logs, caches (SDL_GetPrefPath("corvane", "plimberry") or --data-dir)
    std::string resourcesPath;        // the Resources/ folder (text assets loaded by path)
    std::string streamingAssetsPath;  // the shipped-data folder
};

class Application {
public:
    static const std::string& persistentDataPath();
    static const std::string& resourcesPath();
    static const std::string& streamingAssetsPath();
    static void SetPaths(AppPaths paths);  // by the composition root and by tests

    static std::string version();     // "0.1.0"
    static std::string identifier();  // a setting of the build; "com.corvane.plimberry" by default
    static std::string productName(); // "Plimberry"
    static void Quit();               // asks the current Engine to end the frame loop
    // Hands an http:, https: or mailto: address to the desktop (xdg-open, as one argument; no shell).
    // Other addresses are refused with a warning. False when it was refused or xdg-open could not start.
    // In a headless run nothing is started: the address is only logged (info), and the answer is true.
    static bool OpenURL(const std::string& url);
    static bool isEditor();           // always false: there is no engine editor around the game
};

// The folders of a normal run, for the composition root. The data folder is `dataDirOverride` (--data-dir;
// made when missing) or SDL_GetPrefPath("corvane", "plimberry"). Resources/ and StreamingAssets/ are found
// in `resourcesOverride` (--resources: a folder holding both, or the Resources folder itself with
// StreamingAssets beside it) or beside the executable (SDL_GetBasePath). Paths carry no trailing "/".
AppPaths DefaultAppPaths(const std::string& dataDirOverride, const std::string& resourcesOverride);

// Text assets by path below Resources/ ("LevelData/LevelData_1" finds LevelData/LevelData_1.csv, .txt or
// .json, or a file of exactly that name). Paths that would leave the Resources folder (absolute, or with a
// ".." part) are refused with a warning. A UTF-8 byte-order mark at the start of a text is dropped. No text
// asset is larger than kMaxTextBytes: a bigger file is not read, so that a damaged or hostile one cannot
// hold the game for seconds or take gigabytes.
struct TextAsset {
    std::string file;   // the file read; when none was, the .csv file that was looked for
    std::string text;
    std::string error;  // why nothing was read ("no such file", "larger than ..."); empty when read
};

class Resources {
public:
    static constexpr uint64_t kMaxTextBytes = 4u << 20;  // the string table is 150 KB, the largest level 33 KB

    static TextAsset ReadText(const std::string& path);
    static bool LoadText(const std::string& path, std::string& out);  // false (and out empty) when not read
    static int CountInFolder(const std::string& folder);              // files directly in the folder
                                                                      // (hidden files not counted)
    // Their names, sorted.
    static std::vector<std::string> FilesInFolder(const std::string& folder);
};

}  // namespace engine
