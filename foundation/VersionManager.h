#pragma once
// Writes the application's version into the log at start-up, so that every log a player sends names it.
#include <array>
#include <string_view>

#include "foundation/SingletonMono.h"

class VersionManager final : public SingletonMono<VersionManager> {
public:
    void LogCurrentVersion();
    // The version's three parts ("1.4.2" -> 1, 4, 2); a version of another shape counts as 0.0.1 and a part
    // that is not a number as 0.
    static std::array<int, 3> GetVersionArray();
    static std::array<int, 3> VersionArrayOf(std::string_view version);
};
