/*
 * Draws a calendar day cell by switching its parts on and off and styling its number. Select,
 * Activate, Deactivate and Hide each hand SetParts a full set of five switches, so the parts shown
 * never depend on the state before. The picture has a path of its own: LoadSnapshot asks the
 * Screenshot object for it, and the callback's result in hasSnapshot decides whether a later call
 * asks again, until RemoveSnapshot clears it.
 */
#include "meta/SlotSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "game/GameMode.h"
#include "meta/Screenshot.h"
#include "ui/CleanButton.h"

namespace {

template <class T>
void Switch(const engine::Ref<T>& part, bool on) {
    // An empty reference is passed over, so a cell may lack a part.
    if (T* p = part.Get()) p->SetEnabled(on);
}

}  // namespace

void SlotSetter::Awake() {
    if (engine::RectTransform* frame = defaultSelectedRect.Get()) {
        const engine::Vector2 inset = GameMode::Instance()->calendarSlotOffset;
        frame->SetOffsetMin(inset);
        frame->SetOffsetMax(-inset);
    }
}

void SlotSetter::SetParts(bool button, bool defaultMark, bool pictureMark, bool picture, bool text) {
    Switch(selectButton, button);
    Switch(defaultSelectedImage, defaultMark);
    Switch(snapshotSelectedImage, pictureMark);
    Switch(snapshotImage, picture);
    Switch(dayText, text);
}

void SlotSetter::SetText(engine::Color color, bool bold) {
    if (engine::Text* text = dayText.Get()) {
        text->color = color;
        text->bold = bold;
    }
}

// Leaves isActivated as it was: being selected is separate from being open.
void SlotSetter::Select() {
    SetParts(true, true, true, true, true);
    SetText(textColorSelected, true);
}

void SlotSetter::Activate() {
    SetParts(true, false, false, true, true);
    SetText(textColorActivated, true);
    isActivated = true;
}

void SlotSetter::Deactivate() {
    SetParts(false, false, false, false, true);
    SetText(textColorDisabled, false);
    isActivated = false;
}

void SlotSetter::Hide() {
    SetParts(false, false, false, false, false);
    isActivated = false;
}

void SlotSetter::LoadSnapshot(int level) {
    if (!hasSnapshot) {
        fileName = Format("LevelData_{0}", level);
        // The callback may run after the cell is gone, so it holds a reference to test instead of
        // a bare `this`.
        engine::Ref<SlotSetter> self = this;
        if (Screenshot* shot = engine::FindObjectOfType<Screenshot>(true))
            shot->LoadSnapshot(fileName, snapshotImage.Get(), [self](bool loaded) {
                // A failed load leaves the flag false, and the next LoadSnapshot tries again.
                if (SlotSetter* cell = self.Get()) cell->hasSnapshot = loaded;
            });
    }
    if (engine::GameObject* holder = snapshotObject.Get()) holder->SetActive(true);
}

void SlotSetter::RemoveSnapshot(const std::shared_ptr<engine::Sprite>& defaultSprite) {
    if (engine::Image* image = snapshotImage.Get()) image->sprite = defaultSprite;
    if (engine::GameObject* holder = snapshotObject.Get()) holder->SetActive(false);
    hasSnapshot = false;
}
