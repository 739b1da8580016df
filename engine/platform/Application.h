#pragma once
// Application facts and folders of the current run.
#include <string>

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
    static std::string identifier();  // "com.corvane.plimberry"
    static std::string productName(); // "Plimberry"
    static void Quit();               // asks the current Engine to end the frame loop
    static bool OpenURL(const std::string& url);  // runs no shell; false when nothing could open it
    static bool isEditor();           // always false: there is no engine editor around the game
};

// Text assets by path below Resources/ ("LevelData/LevelData_1" finds LevelData/LevelData_1.csv or .txt).
class Resources {
public:
    static bool LoadText(const std::string& path, std::string& out);  // false (and out empty) when missing
    static int CountInFolder(const std::string& folder);              // files directly in the folder
};

}  // namespace engine
