#pragma once
// The game service's achievements: 93, by index. Their identifiers are a build setting (the console issues
// them); without it each achievement goes to the platform by its name.
#include <array>
#include <string>
#include <vector>

struct GameServiceIds final {
    GameServiceIds() = delete;

    static constexpr int achievementCount = 93;
    // The achievements' names, index 0 to 92.
    static const std::array<const char*, achievementCount> achievementNames;
    // The identifier of each index.
    static const std::vector<std::string>& achievementID();
    // The table for a setting's identifiers: those, when there are exactly 93, else the names.
    static std::vector<std::string> TableFrom(const std::vector<std::string>& setting);
};
