/*
 * Builds popup templates from small pieces: each helper creates or receives a GameObject, adds its
 * components and returns what the caller still has to wire. A middle popup starts with PanelFrame,
 * whose Frame carries the root and the controller to the button helpers; those lead every click
 * through Bind. Sprites are looked up by name at build time, so an atlas has to be registered
 * before a Picture call that uses it. PanelFrame and CapsuleButton register theirs themselves.
 */
#include "scenes/PopupParts.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BoardSprites.h"
#include "scenes/PopupPainting.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/Popup.h"

namespace scenes::popup {

// The sprite is looked up once, here; an atlas registered later does not fill it in. With
// `catchesPointer` off the image is no raycast target, which decorations over a button need.
engine::Image* Picture(GameObject* object, std::string_view sprite, bool catchesPointer) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::AtlasRegistry::Current().FindSprite(sprite);
    image->raycastTarget = catchesPointer;
    return image;
}

// Registers the board's sprites if their atlas is absent, then looks it up again, and gives
// nullptr if it is still not there. `item` indexes atlasUI_Item directly, so it must lie within
// that table.
std::shared_ptr<engine::Sprite> BoosterIcon(int item) {
    if (!engine::AtlasRegistry::Current().FindAtlas(kBubbleAtlas)) RegisterBoardSprites();
    const engine::SpriteAtlas* atlas = engine::AtlasRegistry::Current().FindAtlas(kBubbleAtlas);
    return atlas ? atlas->GetSprite(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(item)]) : nullptr;
}

engine::Text* Caption(GameObject* object, int textIndex, int fontSize, Color color) {
    engine::Text* text = AddLabel(object, fontSize, engine::TextAlign::MiddleCenter, color, true);
    object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    return text;
}

// Only objects that carry both a LocalizingText and a Text are touched; a CountBadge's number
// keeps its size. Call it after the captions are added, since later ones are not reached.
void FitTranslatedTexts(GameObject* root, int smallest) {
    std::vector<LocalizingText*> texts;
    root->GetComponentsInChildren(texts, true);
    for (LocalizingText* bound : texts)
        if (engine::Text* text = bound->gameObject()->GetComponent<engine::Text>()) {
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = smallest;
        }
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Stretch();
    return object;
}

void AddOpenClose(GameObject* root, const OpenCloseLook& look) {
    auto* animator = root->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    const float from = look.fromScale;
    engine::AnimatorState& open = animator->AddState("Open", look.openSeconds);
    // Key times are fractions of the state's length: by default the overshoot of 1.06 comes at 0.7
    // * 0.3 = 0.21 seconds and full size at 0.3. The tracks are filled before Close is added, so
    // this reference need not outlast another AddState.
    open.tracks.push_back(
        {"", engine::AnimProperty::Scale, {{0, {from, from}}, {0.7f, {look.overshoot, look.overshoot}}, {1, {1, 1}}}});
    engine::AnimatorState& close = animator->AddState("Close", look.closeSeconds);
    close.tracks.push_back({"", engine::AnimProperty::Scale, {{0, {1, 1}}, {1, {from, from}}}});
}

// Wraps a controller method without arguments as an Act, so buttons take a method or a lambda
// alike.
Act Call(Handler handler) {
    return [handler](MiddlePopupSetter& s) { (s.*handler)(); };
}

Frame PanelFrame(const std::string& name, GameObject* parent, float height, int title, int body) {
    RegisterPopupSprites();
    GameObject* root = GameObject::Create(name, parent, true);
    // Has to come before the components are added, or the controller could wake with its text
    // fields unset.
    root->SetActive(false);
    RectOf(root)->Place({0.5f, 0.5f}, {kPanelWidth, height}, {0, -20});
    Picture(root, PopupSpriteNames::panel, true)->type = engine::Image::Type::Sliced;
    AddOpenClose(root);
    root->AddComponent<Popup>();

    GameObject* ribbon = PlacedChild("Ribbon", root, {0.5f, 1}, {460, 96}, {0, 44});
    Picture(ribbon, PopupSpriteNames::ribbon);
    auto* setter = root->AddComponent<MiddlePopupSetter>();
    setter->titleText = Caption(PlacedChild("Title", ribbon, {0.5f, 0.5f}, {420, 70}, {0, 4}), title, 40);
    // A negative index means no body text, and contentsText is then left as the controller has it.
    if (body >= 0) {
        engine::Text* text = Caption(PlacedChild("Contents", root, {0.5f, 1}, {520, 120}, {0, -80}), body, 30, kBody);
        text->wrap = true;
        setter->contentsText = text;
    }
    return {root, setter};
}

CleanButton* Bind(GameObject* object, MiddlePopupSetter* setter, Act act) {
    auto* button = object->AddComponent<CleanButton>();
    // The listener keeps a Ref and resolves it at each click, so a click after the controller is
    // gone does nothing. `act` must hold a callable: an empty one throws only when clicked.
    engine::Ref<MiddlePopupSetter> owner = setter;
    button->onClicked.AddListener([owner, act] {
        if (MiddlePopupSetter* s = owner.Get()) act(*s);
    });
    return button;
}

void CloseButton(const Frame& frame, Act act) {
    GameObject* object = PlacedChild("CloseButton", frame.root, {1, 1}, {72, 72}, {18, 18});
    Picture(object, PopupSpriteNames::close, true);
    // Each call overwrites backButton, so with two close buttons on one frame the back key would
    // follow the later one.
    frame.setter->backButton = Bind(object, frame.setter, std::move(act));
}

// Faces are 96 units high, so buttons stacked kButtonGap (112) apart leave 16 units between them.
GameObject* ButtonFace(const std::string& name, GameObject* parent, std::string_view face, float y) {
    GameObject* object = PlacedChild(name, parent, {0.5f, 0}, kPopupButtonSize, {0, y});
    Picture(object, face, true);
    return object;
}

CleanButton* TextButton(const Frame& frame, const std::string& name, std::string_view face, float y, int caption, Act act) {
    GameObject* object = ButtonFace(name, frame.root, face, y);
    Caption(PlacedChild("Label", object, {0.5f, 0.5f}, {270, 60}, {0, 4}), caption, 36);
    return Bind(object, frame.setter, std::move(act));
}

GameObject* Slot(GameObject* parent, const std::string& name, Vector2 position) {
    GameObject* slot = PlacedChild(name, parent, {0.5f, 0.5f}, {120, 120}, position);
    Picture(slot, PopupSpriteNames::slot);
    return slot;
}

// Sets the image up by hand instead of through Picture, because the sprite comes from an item
// number and not from a name.
void Icon(GameObject* slot, int booster) {
    auto* image = PlacedChild("Icon", slot, {0.5f, 0.5f}, {80, 80})->AddComponent<engine::Image>();
    image->sprite = BoosterIcon(booster);
    image->raycastTarget = false;
}

void CountBadge(GameObject* slot, const std::string& count) {
    AddLabel(PlacedChild("Count", slot, {0.5f, 0.5f}, {90, 40}, {30, -44}), 30, engine::TextAlign::MiddleCenter, kGoldText, true)
        ->text = count;
}

// Unlike TextButton it binds no action: the caller adds its own listener to `button` and can tint
// `back` and `text`. The label is inset by 40 and 20, so a 300 x 96 button leaves 260 x 76 for the
// caption, and `size` has to be larger than 40 x 20.
ButtonParts CapsuleButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, int textIndex) {
    RegisterResultSprites();
    GameObject* object = PlacedChild(name, parent, {0.5f, 0}, size, position);
    ButtonParts parts;
    parts.back = Picture(object, ResultSpriteNames::button, true);
    parts.back->type = engine::Image::Type::Sliced;
    GameObject* label = PlacedChild("Text", object, {0.5f, 0.5f}, {size.x - 40, size.y - 20}, {0, 4});
    parts.text = AddLabel(label, 44, engine::TextAlign::MiddleCenter, Color::White(), true);
    label->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    parts.button = object->AddComponent<CleanButton>();
    return parts;
}

}  // namespace scenes::popup
