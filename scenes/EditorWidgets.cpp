/*
 * Small builders for the editor's controls, from a bare box up to buttons, toggles and number
 * fields. Place makes the object and its rectangle, Picture and Label put an image or a text on
 * it, and the larger builders combine these and return the component the caller goes on to wire.
 * Children are made in drawing order, back to front, so moving a call can hide a part behind
 * another. Sprites are looked up while a control is being built and must be registered by then.
 */
#include "scenes/EditorWidgets.h"

#include "editor/OnHoverText.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/EditorPainting.h"
#include "scenes/UiTree.h"

namespace scenes::editor {

// A box is measured from the parent's top left corner with y growing downwards, while the
// rectangle's y grows upwards, hence the minus: a box at {8, 90} gets the position (8, -90).
// Callers that want to stretch the object must replace these anchors afterwards.
GameObject* Place(const std::string& name, GameObject* parent, Box box) {
    GameObject* object = GameObject::Create(name, parent, true);
    engine::RectTransform* rect = RectOf(object);
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {box.x, -box.y};
    rect->sizeDelta = {box.width, box.height};
    return object;
}

std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view name) { return engine::AtlasRegistry::Current().FindSprite(name); }

engine::Image* Picture(GameObject* object, std::string_view sprite, bool sliced, bool catchesPointer) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = SpriteNamed(sprite);
    image->type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    // A sliced picture keeps its corners and stretches in between, so it has to fill the box
    // whatever its shape. A simple one would be distorted by that and keeps its proportions
    // instead.
    image->preserveAspect = !sliced;
    image->raycastTarget = catchesPointer;
    return image;
}

GameObject* Plate(const std::string& name, GameObject* parent, Box box, std::string_view sprite) {
    GameObject* plate = Place(name, parent, box);
    // A plate takes the pointer, so that nothing under it (the grid) is painted through it.
    Picture(plate, sprite, true, true);
    return plate;
}

// The object is named Label whatever its text, so a parent can have several of that name; keep the
// returned pointer to change a text later.
engine::Text* Label(GameObject* parent, const std::string& text, Box box, int fontSize, Color color, bool bold, bool centred) {
    GameObject* object = Place("Label", parent, box);
    engine::Text* label = AddLabel(object, fontSize, centred ? engine::TextAlign::MiddleCenter : engine::TextAlign::MiddleLeft, color, bold);
    label->text = text;
    return label;
}

engine::Text* Title(GameObject* parent, const std::string& text, float x, float y, float width) {
    return Label(parent, text, {x, y, width, 22}, kFont - 2, kGold, true);
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Box box, const ButtonLook& look, std::function<void()> click) {
    GameObject* object = Place(name, parent, box);
    engine::Image* face = Picture(object, look.face.empty() ? EditorSpriteNames::button : look.face, true, true);
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (!look.icon.empty()) {
        // The icon is a square 5 units inside the shorter side: a 70 by 44 button gets 44 - 10 =
        // 34. The box must therefore be larger than 10 both ways.
        const float side = std::min(box.width, box.height) - 10;
        GameObject* icon = PlacedChild("Icon", object, {0.5f, 0.5f}, {side, side});
        Picture(icon, EditorSpriteNames::Icon(look.icon));
    }
    if (!look.caption.empty()) {
        // The text box is 2 units shorter than the button, so the caption sits 1 unit above the
        // middle.
        engine::Text* text = Label(object, look.caption, {4, 0, box.width - 8, box.height - 2}, look.fontSize, engine::Color::White(), true, true);
        text->wrap = false;
    }
    // The action is added without a test, so it must hold a function; Chip, in contrast, accepts
    // an empty one.
    button->onClick.AddListener(std::move(click));
    return button;
}

engine::ToggleGroup* Group(GameObject* object, bool allowSwitchOff) {
    auto* group = object->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    return group;
}

engine::Toggle* Chip(GameObject* parent, const std::string& name, Box box, const ChipLook& look, engine::ToggleGroup* group,
                     std::function<void(bool)> changed) {
    GameObject* object = Place(name, parent, box);
    engine::Image* face = Picture(object, EditorSpriteNames::chip, true, true);
    engine::Image* shown = face;
    if (look.picture) {
        // The inset is taken off on both sides: a 40 unit chip with an inset of 5 shows a 30 unit
        // picture.
        const float inset = look.pictureInset;
        GameObject* picture = Place("Picture", object, {inset, inset, box.width - 2 * inset, box.height - 2 * inset});
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = look.picture;
        image->preserveAspect = true;
        image->raycastTarget = false;
        // The picture takes the toggle's states: a colour that cannot be chosen (a two-colour bubble's other
        // colour) shows faded.
        shown = image;
    }
    if (!look.caption.empty()) Label(object, look.caption, {2, 0, box.width - 4, box.height}, look.fontSize, kText, true, true);
    // Made after the picture and the caption, so the ring that marks the chosen chip lies over
    // them.
    GameObject* ring = Place("On", object, {0, 0, box.width, box.height});
    engine::Image* on = Picture(ring, EditorSpriteNames::chipOn, true);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->targetGraphic = shown;
    if (shown != face) toggle->colors.disabledColor = Color(1, 1, 1, 0.3f);
    toggle->graphic = on;
    toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
    // The ring came after the toggle woke: it starts hidden, as the toggle starts off.
    on->CrossFadeAlpha(0, 0, true);
    // The group is joined before the listener is added, so a change of value caused by joining
    // would not reach the caller.
    if (group) toggle->SetGroup(group);
    if (changed) toggle->onValueChanged.AddListener(std::move(changed));
    return toggle;
}

engine::InputField* Field(GameObject* parent, const std::string& name, Box box, bool wholeNumber, int characterLimit) {
    GameObject* object = Place(name, parent, box);
    engine::Image* back = Picture(object, EditorSpriteNames::field, true, true);
    // The text selected whole, as the field takes the keyboard: typing replaces it.
    GameObject* selection = Place("Selection", object, {6, 5, 0, box.height - 10});
    // The highlight is made before the text so that it lies behind the letters. It starts disabled
    // and with no width; the field is given it below as its selectionHighlight.
    auto* highlight = selection->AddComponent<engine::Image>();
    highlight->color = Color(kGold.r, kGold.g, kGold.b, 0.45f);
    highlight->raycastTarget = false;
    highlight->SetEnabled(false);
    engine::Text* text = Label(object, "", {8, 0, box.width - 16, box.height}, kFont, engine::Color::White());
    auto* field = object->AddComponent<engine::InputField>();
    field->onFocusSelectAll = true;
    field->selectionHighlight = highlight;
    field->targetGraphic = back;
    field->textComponent = text;
    field->characterLimit = characterLimit;
    field->contentType = wholeNumber ? engine::InputField::ContentType::IntegerNumber : engine::InputField::ContentType::Standard;
    // The box shows gold while it has the keyboard.
    field->colors.selectedColor = kGold;
    return field;
}

// Adds a new component at each call, so call it once for a control.
void Tip(GameObject* control, const std::string& help) { control->AddComponent<HoverTip>()->text = help; }

}  // namespace scenes::editor
