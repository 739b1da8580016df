#pragma once
// A fresh folder for one test, below the build folder (a real disk, so that flushes cost what they cost
// for the player), removed with everything in it when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace enginetest {

class TempFolder {
public:
    TempFolder() {
        std::string root = std::string(PLIMBERRY_TEST_BINARY_DIR) + "/test-data";
        std::filesystem::create_directories(root);
        std::string pattern = root + "/t-XXXXXX";
        if (::mkdtemp(pattern.data())) folder = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return engine::Files::JoinPath(folder, name); }

private:
    std::string folder;
};

}  // namespace enginetest
