#pragma once
// The month-trophy popup (window "complete_trophy"): the selected month's cup, opened by the calendar
// screen the first time a month is cleared to its last day, with a fanfare. Its close button and the back
// key lead back to the home window of the game type (the calendar after a calendar level).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Popup;

class PanelTrophySetter final : public engine::Component {
public:
    int trophyMonth = 1;
    std::shared_ptr<engine::Sprite> currentSprite;
    engine::Ref<engine::Image> trophyImage;
    engine::Ref<Popup> popup;

    void Awake() override;
    void Update() override;

    void LoadTrophy();
    void LoadImage(int month);
    // The back key: closes the popup while the window name is not blank.
    void BackButton();
    void OnButton_Trophy_Close();

private:
    bool closed = false;
};
