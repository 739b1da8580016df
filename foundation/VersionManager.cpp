/*
 * Splits the application's version at its dots into three numbers, and logs the text unparsed.
 */
#include "foundation/VersionManager.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "foundation/Debug.h"

void VersionManager::LogCurrentVersion() {
    Debug::Log("<color=#EC46EB>ver " + engine::Application::version() + "</color>");
}

std::array<int, 3> VersionManager::GetVersionArray() { return VersionArrayOf(engine::Application::version()); }

std::array<int, 3> VersionManager::VersionArrayOf(std::string_view version) {
    // Starting from one empty part keeps empty fields: "1..2" gives "1", "" and "2", read as 1, 0,
    // 2.
    std::vector<std::string> parts{""};
    for (char c : version) {
        if (c == '.') parts.emplace_back();
        else parts.back() += c;
    }
    if (parts.size() != 3) parts = {"0", "0", "1"};
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& p = parts[i];
        int value = 0;
        auto [end, error] = std::from_chars(p.data(), p.data() + p.size(), value);
        // The number must use up the whole part: "2b" stops at the b and counts as 0, not 2.
        numbers[i] = (error == std::errc() && end == p.data() + p.size()) ? value : 0;
    }
    return numbers;
}
