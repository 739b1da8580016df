/*
 * Shows a status at once and, unless it is a loading message, starts a delayed routine that clears
 * it.
 */
#include "editor/PrintLog.h"

#include "engine/ui/Text.h"

engine::Color PrintLog::ColorOf(EditorStatusColor color) {
    switch (color) {
        case EditorStatusColor::Red: return engine::Color::FromRGBA8(255, 96, 96);
        case EditorStatusColor::Yellow: return engine::Color::FromRGBA8(255, 214, 90);
        case EditorStatusColor::Green: return engine::Color::FromRGBA8(120, 230, 140);
        case EditorStatusColor::White: break;
    }
    // White leaves the switch and ends here, as would a value outside the enum.
    return engine::Color::White();
}

void PrintLog::DebugLog(const EditorStatus& status) {
    shown = status;
    if (engine::Text* label = logText.Get()) {
        label->text = status.text;
        label->color = ColorOf(status.color);
    }
    // Ends the previous message's countdown; otherwise a message shown 2 s after another would be
    // cleared after only 1 s.
    StopAllCoroutines();
    if (!status.isLoading) StartCoroutine(Co_Clear());
}

engine::Routine PrintLog::Co_Clear() {
    co_await engine::WaitSeconds{logDelay};
    shown.text.clear();
    if (engine::Text* label = logText.Get()) label->text.clear();
}
