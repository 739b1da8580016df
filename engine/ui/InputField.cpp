/*
 * Keeps the typed text as UTF-8 and edits it by whole characters, from the keyboard while focused
 * or through the setters. New text passes through Append, which filters and limits it, and then
 * Assign, which stores it, updates the shown objects and raises onValueChanged on a change.
 * Editing starts in ActivateInputField, and every way of ending it meets in EndEdit, which does
 * nothing unless the field is focused.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// UTF-8 marks the bytes after the first of a character with the top bits 10.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte, so it is skipped alone).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Bytes from 0xF8 up start no valid sequence and also end here, as single bytes.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Whether one typed character may follow `current` in a whole-number field: digits, and a minus sign first.
bool AcceptsInteger(const std::string& current, const std::string& character) {
    // A character of several bytes can be neither an ASCII digit nor a minus sign.
    if (character.size() != 1) return false;
    const char c = character[0];
    if (c >= '0' && c <= '9') return true;
    return c == '-' && current.empty();
}

}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
    int count = 0;
    // Counting the bytes that are not continuations counts characters: "é" is two bytes, 0xC3
    // 0xA9, and counts once.
    for (unsigned char byte : utf8)
        if (!IsContinuation(byte)) ++count;
    return count;
}

std::string InputField::Append(const std::string& current, const std::string& typed, ContentType type, int limit) {
    std::string out = current;
    int count = CharacterCount(out);
    for (std::size_t i = 0; i < typed.size();) {
        // A sequence cut short by the end of the text is taken with the bytes that are left.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const std::string character = typed.substr(i, length);
        i += length;
        // Control characters (line breaks, tabs) never enter a one-line field.
        if (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F) continue;
        // Nothing later could fit either, so the rest is dropped: "cde" after "ab" with a limit of
        // 3 gives "abc". A current text already over the limit is not shortened.
        if (limit > 0 && count >= limit) break;
        // Judged against what has been accepted so far, not the text at the start, so "-1-2" typed
        // into an empty number field becomes "-12".
        if (type == ContentType::IntegerNumber && !AcceptsInteger(out, character)) continue;
        out += character;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& newText) { Assign(Append({}, newText, contentType, characterLimit), true); }

void InputField::SetTextWithoutNotify(const std::string& newText) {
    Assign(Append({}, newText, contentType, characterLimit), false);
}

void InputField::Assign(const std::string& newText, bool notify) {
    if (newText == value) {
        // The same text raises no event, but the shown objects are still brought in line with it.
        RefreshShown();
        return;
    }
    value = newText;
    RefreshShown();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::RefreshShown() {
    if (Text* shown = textComponent.Get()) shown->text = value;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(value.empty());
    if (Graphic* highlight = selectionHighlight.Get()) {
        const bool shownSelected = allSelected && !value.empty();
        highlight->SetEnabled(shownSelected);
        // As wide as the text the last frame laid out, and a little more.
        if (auto* box = dynamic_cast<RectTransform*>(highlight->transform()); box && shownSelected && textComponent)
            box->sizeDelta.x = textComponent->preferredWidth() + 4;
    }
}

void InputField::SelectAll(bool selected) {
    // An empty text cannot be selected, so allSelected stays false for it.
    allSelected = selected && !value.empty();
    RefreshShown();
}

void InputField::ActivateInputField() {
    // A second tap while editing stops here; otherwise valueAtStart would be overwritten and
    // Escape would put back a half-edited text.
    if (focused || readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    valueAtStart = value;
    SelectAll(onFocusSelectAll);
    if (GameObject* object = gameObject()) EventSystem::Of(Engine::Current()).SetSelectedGameObject(object);
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool cancelled) {
    if (!focused) return;
    // Cleared before the selection is dropped below, so an OnDeselect that arrives meanwhile
    // returns at the check above and onEndEdit is raised once.
    focused = false;
    allSelected = false;
    RefreshShown();
    // Putting the old text back raises onValueChanged when it differs, ahead of onEndEdit.
    if (cancelled) Assign(valueAtStart, true);
    if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == gameObject())
        events->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(value);
}

void InputField::RemoveLastCharacter() {
    if (value.empty()) return;
    // Steps back from the last byte to the character's first one, so "aé" loses both bytes of "é"
    // and becomes "a".
    std::size_t end = value.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(value[end]))) --end;
    Assign(value.substr(0, end), true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshShown();
}

void InputField::OnDisable() {
    // Ends the edit first, so HasSelection already returns false when the base class handles the
    // disabling.
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!focused) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (control && Input::GetKeyDown(KeyCode::A)) SelectAll(true);
    // With Control held the typed characters are dropped, so Ctrl+A selects the text without
    // adding an "a".
    const std::string typed = control ? std::string() : Input::inputString();
    if (allSelected && (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete))) {
        // Cleared before Assign, whose refresh then hides the highlight.
        allSelected = false;
        Assign({}, true);
    } else if (Input::GetKeyDown(KeyCode::Backspace)) {
        RemoveLastCharacter();
    }
    if (!typed.empty()) {
        // Typing over a selected text replaces it.
        const std::string kept = allSelected ? std::string() : value;
        allSelected = false;
        Assign(Append(kept, typed, contentType, characterLimit), true);
    }
    if (allSelected) RefreshShown();  // the highlight follows the text's laid-out width
    // Comes last, so characters typed in the same frame as Return are in the text that onEndEdit
    // gets.
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(false);
}

void InputField::OnDeselect() { EndEdit(false); }

}  // namespace engine
