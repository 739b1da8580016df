#pragma once
// The full-screen reward popup of a completed jigsaw picture or adventure, "Fullscreen.Reward": the
// description, the clear bonus (coins and up to two booster kinds, paid the moment the popup opens), the
// video bonus shown on the button that asks for a rewarded video and in the panel once the video has paid,
// and the close button. It shows the reward staged in the reward hand-over, and hands it over.
class PopupList;

namespace scenes {

inline constexpr const char* kCompletionRewardName = "Reward";

// Registers the template under the register's full-screen format and gives the register its name.
void RegisterCompletionRewardPopup(PopupList& popups);

}  // namespace scenes
