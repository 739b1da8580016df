#pragma once
// One day cell of the calendar's month grid: its day number, the tap that selects it, the board picture of
// a cleared day with its default picture, and the selection marks over an empty cell and over a picture.
// A cell is in one of four states: selected, open to tap (today or earlier), closed (a day after today,
// shown but not tappable) or hidden (a cell outside the month).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class CleanButton;

class SlotSetter final : public engine::Component {
public:
    bool isActivated = false;
    bool hasSnapshot = false;
    std::string fileName;  // "LevelData_{n}" of the last picture asked for

    engine::Ref<CleanButton> selectButton;
    engine::Ref<engine::GameObject> snapshotObject;  // holds the board picture
    engine::Ref<engine::RectTransform> defaultSelectedRect;
    engine::Ref<engine::Image> defaultSelectedImage, snapshotSelectedImage;
    engine::Ref<engine::Image> snapshotImage;
    engine::Ref<engine::Text> dayText;
    engine::Color textColorSelected = engine::Color::White();
    engine::Color textColorActivated = engine::Color::Black();
    engine::Color textColorDisabled{0.6f, 0.6f, 0.6f, 1};

    // The selection frame is inset by the game mode's calendar offset (wider on tall screens).
    void Awake() override;

    void Select();
    void Activate();
    void Deactivate();
    void Hide();

    // Shows the cell's board picture of `level`, loading it the first time.
    void LoadSnapshot(int level);
    void RemoveSnapshot(const std::shared_ptr<engine::Sprite>& defaultSprite);

private:
    void SetParts(bool button, bool defaultMark, bool pictureMark, bool picture, bool text);
    void SetText(engine::Color color, bool bold);
};
