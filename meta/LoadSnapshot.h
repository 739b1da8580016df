#pragma once
// The level picture on the level-clear popup: the board of the level just won, with the buttons that add the
// level to the bookmarks and take it out again, and the hint shown until the player's first bookmark.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LoadSnapshot final : public engine::Component {
public:
    engine::Ref<engine::Image> imageScreen;
    engine::Ref<engine::GameObject> bookmarkObject;    // add: shown while the level is not bookmarked
    engine::Ref<engine::GameObject> bookmarkedObject;  // remove: shown while it is
    engine::Ref<engine::GameObject> bookmarkTooltip;
    int level = 0;

    void Start() override;
    void Initialize();
    void OnClick_AddBookmark();
    void OnClick_RemoveBookmark();

private:
    void RefreshButtons();
};
