#pragma once
// The templates of the level's middle popups (pause, resume, out of shots, more shots, more boosters,
// fail), the main screen's quit popup and the level's small banners (start, clear, fail, free booster,
// bubbles dropping), registered under the paths the popup register formats.
class PopupList;

namespace scenes {

// The template names each register fills into its path formats.
struct MiddlePopupNames final {
    MiddlePopupNames() = delete;
    static constexpr const char* pause = "Pause";
    static constexpr const char* resume = "Resume";
    static constexpr const char* outOfShots = "OutOfShots";
    static constexpr const char* moreBubbles = "MoreBubbles";
    static constexpr const char* itemPlus = "ItemPlus";
    static constexpr const char* fail = "Fail";
    static constexpr const char* quit = "Quit";
    static constexpr const char* smallStart = "Start";
    static constexpr const char* smallClear = "Clear";
    static constexpr const char* smallFail = "Fail";
    static constexpr const char* smallUnlimited = "Unlimited";
    static constexpr const char* smallBubbleDrop = "BubbleDrop";
};

// Registers every template (painting the popup atlas on the first call of the run).
void RegisterMiddlePopups();
// Gives the scene's register the names of the templates above.
void SetMiddlePopupNames(PopupList& popups);

}  // namespace scenes
