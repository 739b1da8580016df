#pragma once
// The screens the stand-ins draw over the game, as a phone's services draw theirs over an app: a rewarded
// video, the game service's lists, a notification banner. A covering screen takes every tap (its cover lies
// over the whole app) and holds key presses from the game while it stands; the back key closes it when it
// has a way out. A banner covers nothing and holds nothing.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Text;

class ServiceScreens final {
public:
    ServiceScreens() = delete;

    // Above every canvas of the game, the black of its fades included.
    static constexpr int kScreenOrder = 1000;

    // A screen of its own canvas over the active scene, with a dark cover over the whole app, or nullptr
    // when no scene is loaded. `onBack` runs for the back key (none: the back key does nothing).
    static GameObject* OpenCovering(const std::string& name, std::function<void()> onBack = {});
    // A canvas over the active scene without a cover, or nullptr when no scene is loaded.
    static GameObject* OpenBanner(const std::string& name);
    // The covering screens standing now.
    static int CoveringCount();

    // A bold, centred one-line label at `position` (from the parent's centre).
    static Text* Label(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, int fontSize, Color color);
    // A plain button with a caption.
    static GameObject* TextButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                                  Vector2 size, std::function<void()> onClick);
};

}  // namespace engine
