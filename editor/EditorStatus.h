#pragma once
// One line of the editor's status label: every operation of the editor reports there, in red for refusals
// and failures, yellow for warnings, green for success and progress, white for plain notes.
#include <string>

enum class EditorStatusColor { White, Red, Yellow, Green };

struct EditorStatus {
    std::string text;
    EditorStatusColor color = EditorStatusColor::White;
    bool isLoading = false;  // stays until the next line replaces it

    bool operator==(const EditorStatus&) const = default;
    static EditorStatus Red(std::string text) { return {std::move(text), EditorStatusColor::Red}; }
    static EditorStatus Yellow(std::string text) { return {std::move(text), EditorStatusColor::Yellow}; }
    static EditorStatus Green(std::string text) { return {std::move(text), EditorStatusColor::Green}; }
    static EditorStatus White(std::string text) { return {std::move(text), EditorStatusColor::White}; }
};
