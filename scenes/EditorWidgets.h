#pragma once
// The controls the level editor's interface is built of, all in its painted style: plates, section titles,
// labels, buttons with a caption or an icon, toggle chips, input boxes, and the tooltips they carry. Every
// control is placed by its top-left corner inside its parent, in canvas units with y going down.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace scenes::editor {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

inline constexpr Color kText = Color::FromRGBA8(240, 228, 255);
inline constexpr Color kDim = Color::FromRGBA8(180, 160, 220);
inline constexpr Color kGold = Color::FromRGBA8(255, 214, 90);
inline constexpr int kFont = 17;

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

// A child placed by its top-left corner.
GameObject* Place(const std::string& name, GameObject* parent, Box box);
// A sprite of the editor's, the board's or the popups' atlas.
std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view name);
engine::Image* Picture(GameObject* object, std::string_view sprite, bool sliced = false, bool catchesPointer = false);
GameObject* Plate(const std::string& name, GameObject* parent, Box box, std::string_view sprite);
engine::Text* Label(GameObject* parent, const std::string& text, Box box, int fontSize = kFont, Color color = kText,
                    bool bold = false, bool centred = false);
// A section's title over its controls.
engine::Text* Title(GameObject* parent, const std::string& text, float x, float y, float width);

struct ButtonLook {
    std::string caption;
    std::string_view icon;  // an icon of the editor's atlas instead of a caption
    std::string_view face;  // the button's face; the violet one when empty
    int fontSize = kFont;
};
engine::Button* MakeButton(GameObject* parent, const std::string& name, Box box, const ButtonLook& look, std::function<void()> click);

// A toggle chip: its face, an optional picture or caption on it, and the gold ring that shows it on.
struct ChipLook {
    std::string caption;
    std::shared_ptr<engine::Sprite> picture;
    float pictureInset = 5;
    int fontSize = kFont - 2;
};
engine::Toggle* Chip(GameObject* parent, const std::string& name, Box box, const ChipLook& look, engine::ToggleGroup* group,
                     std::function<void(bool)> changed);
engine::ToggleGroup* Group(GameObject* object, bool allowSwitchOff = false);

// An input box; a whole-number box takes digits (and a leading minus) only.
engine::InputField* Field(GameObject* parent, const std::string& name, Box box, bool wholeNumber, int characterLimit = 8);

// Shows `help` in the editor's tooltip while the pointer is over the control.
void Tip(GameObject* control, const std::string& help);

}  // namespace scenes::editor
