#pragma once
// The pieces every popup template is built of, so that all popups read as one set: pictures found by
// sprite name, string-table captions, the grow-in and shrink-away animation, and for the middle popups the
// panel with its title ribbon, the buttons bound to the popup's controller, the round close button the back
// key presses, and the dishes a reward or booster sits in; for the full-screen popups the stretched layers
// and the tinted capsule buttons.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CleanButton;
class MiddlePopupSetter;

namespace scenes::popup {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

inline constexpr float kPanelWidth = 600;
inline constexpr float kButtonGap = 112;  // from one stacked button's centre to the next
inline constexpr Color kBody = Color::FromRGBA8(255, 236, 248);
inline constexpr Color kGoldText = Color::FromRGBA8(255, 214, 90);

// ---- Any popup ----

// An image of the sprite of that name in any registered atlas.
engine::Image* Picture(GameObject* object, std::string_view sprite, bool catchesPointer = false);
// The picture of a booster (by ItemType) from the board's atlas.
std::shared_ptr<engine::Sprite> BoosterIcon(int item);
// A bold label showing the string table's row `textIndex` in the current language.
engine::Text* Caption(GameObject* object, int textIndex, int fontSize, Color color = Color::White());
// Every translated text under `root` is set smaller where its translation does not fit its place (down to
// `smallest` canvas units), so that no language runs a text into its neighbours.
void FitTranslatedTexts(GameObject* root, int smallest = 14);
// A child stretched over the whole of its parent.
GameObject* Stretched(const std::string& name, GameObject* parent);

// How a popup grows in and shrinks away; on real time, as the game stands still under it.
struct OpenCloseLook {
    float openSeconds = 0.3f;
    float closeSeconds = 0.2f;
    float fromScale = 0;    // the scale it grows from and shrinks back to
    float overshoot = 1.06f;
};
void AddOpenClose(GameObject* root, const OpenCloseLook& look = {});

// ---- Middle popups ----

using Handler = void (MiddlePopupSetter::*)();
using Act = std::function<void(MiddlePopupSetter&)>;
Act Call(Handler handler);

struct Frame {
    GameObject* root;
    MiddlePopupSetter* setter;
};

// A popup's panel with its title ribbon and, when `body` is a text index, its body text. The root stays
// inactive, so its controller wakes when the opener shows it, with every field in place.
Frame PanelFrame(const std::string& name, GameObject* parent, float height, int title, int body);
// Makes `object` a button that runs `act` on the popup's controller while it lives.
CleanButton* Bind(GameObject* object, MiddlePopupSetter* setter, Act act);
// The round close button on the panel's corner; it is also what the back key presses.
void CloseButton(const Frame& frame, Act act);
// One of the popup atlas's button faces, `y` above the panel's bottom edge.
GameObject* ButtonFace(const std::string& name, GameObject* parent, std::string_view face, float y);
CleanButton* TextButton(const Frame& frame, const std::string& name, std::string_view face, float y, int caption, Act act);
// The round dish a reward or booster is shown in.
GameObject* Slot(GameObject* parent, const std::string& name, Vector2 position);
void Icon(GameObject* slot, int booster);
void CountBadge(GameObject* slot, const std::string& count);

// ---- Full-screen popups ----

struct ButtonParts {
    engine::Image* back = nullptr;
    engine::Text* text = nullptr;
    CleanButton* button = nullptr;
};
// A tinted capsule button with a string-table caption, anchored at the bottom centre of its parent.
ButtonParts CapsuleButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, int textIndex);

}  // namespace scenes::popup
