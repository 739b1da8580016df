#pragma once
// A one-line text entry: tapped, it takes the keyboard; typed text is appended (Backspace removes the last
// character), Return ends the editing, Escape ends it and puts back the text it started with, and tapping
// elsewhere ends it too. With onFocusSelectAll, as desktop forms do, the text is selected whole when the
// field takes the keyboard (and again on Ctrl+A): the first character typed replaces it, Backspace or Delete
// empties it. Every end raises onEndEdit with the text. The text is kept within the character
// limit and, for number fields, to what a whole number can be written with.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public IUpdateSelectedHandler,
                         public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0 for no limit
    bool readOnly = false;
    bool onFocusSelectAll = false;
    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> selectionHighlight;  // shown behind the text while it is selected whole, as wide as the text
    Ref<Graphic> placeholder; // shown while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Sets the text (limited and filtered as typing would), raising onValueChanged when it changed.
    void SetText(const std::string& newText);
    void SetTextWithoutNotify(const std::string& newText);

    bool isFocused() const { return focused; }
    bool isAllSelected() const { return allSelected; }
    void ActivateInputField();
    void DeactivateInputField();

    // What a field of this kind keeps of `typed` appended to `current`, within `limit` characters.
    static std::string Append(const std::string& current, const std::string& typed, ContentType type, int limit);
    static int CharacterCount(const std::string& utf8);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected() override;
    void OnDeselect() override;

protected:
    bool HasSelection() const override { return focused; }

private:
    void Assign(const std::string& newText, bool notify);
    void RemoveLastCharacter();
    void EndEdit(bool cancelled);
    void RefreshShown();
    void SelectAll(bool selected);

    std::string value;
    std::string valueAtStart;  // put back by Escape
    bool focused = false;
    bool allSelected = false;
};

}  // namespace engine
