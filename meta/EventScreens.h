#pragma once
// What the jigsaw and the adventure screens share: their first-visit tutorial popup and the completion
// reward panel they open when they are shown after a completion.
#include <string>
#include <string_view>

namespace EventScreens {

// Unless the stored flag `tutorialFlag` is set: blanks the window name, asks for `window` and opens the
// full-screen popup `popupName`.
void OpenTutorialOnce(std::string_view tutorialFlag, std::string_view window, const std::string& popupName);
// Blanks the window name, asks for "complete_reward" and opens the staged reward's full-screen popup.
void OpenCompletionReward();

}  // namespace EventScreens
