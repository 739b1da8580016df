// The palette's handlers (the stroke, the counter value, the copy, the set switch, the brush), the launch
// queue, the level fields with their rules, and what the palette and the fields show.
#include <algorithm>

#include "editor/CellControl_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "editor/EditorStatic.h"
#include "editor/PrintLog.h"
#include "editor/ResourceManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// These two covers are tinted differently from the others in the stroke's preview.
constexpr int kCurtain = static_cast<int>(OverlaySpecialType::curtain);
constexpr int kMask = static_cast<int>(OverlaySpecialType::mask);

// The first toggle of a row that is on; `fallback` when the row is not in the scene or none is on.
template <std::size_t N>
int FirstOn(const std::array<engine::Ref<engine::Toggle>, N>& row, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (engine::Toggle* toggle = row[i].Get(); toggle && toggle->isOn()) return static_cast<int>(i);
    return fallback;
}

// One valid toggle is enough. When a row is missing altogether, the handlers leave the palette's
// own value alone.
template <std::size_t N>
bool InScene(const std::array<engine::Ref<engine::Toggle>, N>& row) {
    return std::any_of(row.begin(), row.end(), [](const auto& toggle) { return toggle.IsValid(); });
}

// Passing -1 switches the whole row off. Nothing is notified, so showing a state does not call the
// handlers that read it.
template <std::size_t N>
void ShowOn(const std::array<engine::Ref<engine::Toggle>, N>& row, int on) {
    for (std::size_t i = 0; i < N; ++i)
        if (engine::Toggle* toggle = row[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == on);
}

void SetPicture(const engine::Ref<engine::Image>& image, const ResourceManager_Editor::SpritePtr& sprite,
                const ResourceManager_Editor::SpritePtr& empty) {
    engine::Image* shown = image.Get();
    if (!shown) return;
    // An image without a picture would show a plain square: an empty layer is not drawn.
    shown->sprite = sprite ? sprite : empty;
    shown->SetEnabled(shown->sprite != nullptr);
}

// Skips objects already in the wanted state, so repeated refreshes cause no needless activation.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

// Each palette handler makes the same round trip: toggles are read into the palette, the palette
// applies its rules, and RefreshPalette writes the outcome back, including any choice the rules
// changed.
void EditorManager::CellValueSet() {
    // The toggles the author switched are the palette's input.
    if (InScene(colorCellToggle_0)) palette.colorToggle = FirstOn(colorCellToggle_0, palette.colorToggle);
    // The fallbacks differ on purpose: with nothing on, the first colour and the base keep their
    // last choice, the second colour becomes -1 for none, and the overlay goes back to toggle 0.
    if (InScene(colorCellToggle_1)) palette.secondColorToggle = FirstOn(colorCellToggle_1, -1);
    if (InScene(specialCellToggle_0)) palette.baseToggle = FirstOn(specialCellToggle_0, palette.baseToggle);
    if (InScene(specialCellToggle_1)) palette.overlayToggle = FirstOn(specialCellToggle_1, 0);
    palette.CellValueSet();
    RefreshPalette();
}

// A refusal comes back as a status message; the palette is redrawn in either case, so the label
// shows the value really in force.
void EditorManager::CountBubbleCountControl(int num) {
    if (auto refused = palette.CountBubbleCountControl(num)) DebugLog(*refused);
    RefreshPalette();
}

// Copies the stored code into the palette, so the next stroke repeats this cell. A null cell, as
// when the pointer is off the grid, is ignored.
void EditorManager::CopyCell(const CellControl_Editor* cell) {
    if (!cell) return;
    palette.CopyCell(cell->StoredCode());
    RefreshPalette();
}

void EditorManager::CheckSpecialBubbles() {
    if (InScene(specialBubblesToggle)) palette.currentSpecialBubbles = FirstOn(specialBubblesToggle, palette.currentSpecialBubbles);
    SpecialBubblesOn(palette.currentSpecialBubbles);
}

// The overlay toggle is read before the switch, so the palette knows the choice made in the set
// being left.
void EditorManager::SpecialBubblesOn(int index) {
    if (InScene(specialCellToggle_1)) palette.overlayToggle = FirstOn(specialCellToggle_1, 0);
    palette.SpecialBubblesOn(index);
    RefreshPalette();
}

// The toggles are the request and cursorOn is what the palette made of it; the refresh shows
// cursorOn, so a toggle may spring back.
void EditorManager::CursorToggleCheck() {
    for (std::size_t i = 0; i < cursorToggle.size(); ++i)
        if (engine::Toggle* toggle = cursorToggle[i].Get()) palette.cursorToggle[i] = toggle->isOn();
    palette.CursorToggleCheck();
    RefreshPalette();
}

// Shows the palette's state and changes none of it, so it can be called after any handler. Every
// toggle is set without notifying; otherwise the refresh would run the handlers again.
void EditorManager::RefreshPalette() {
    ShowOn(colorCellToggle_0, palette.colorToggle);
    ShowOn(colorCellToggle_1, palette.secondColorToggle);
    ShowOn(specialCellToggle_0, palette.baseToggle);
    ShowOn(specialCellToggle_1, palette.overlayToggle);
    ShowOn(specialBubblesToggle, palette.currentSpecialBubbles);
    for (std::size_t i = 0; i < colorCellToggle_0.size(); ++i) {
        if (engine::Toggle* toggle = colorCellToggle_0[i].Get()) toggle->interactable = palette.colorSelectable[i];
        if (engine::Toggle* toggle = colorCellToggle_1[i].Get()) toggle->interactable = palette.secondColorSelectable[i];
    }
    for (std::size_t i = 0; i < cursorToggle.size(); ++i)
        if (engine::Toggle* toggle = cursorToggle[i].Get()) toggle->SetIsOnWithoutNotify(palette.cursorOn[i]);
    ShowOn(drawingToolToggle, static_cast<int>(currentTool));
    SetShown(colorCellToggleBox_1, palette.secondColorBoxShown);
    SetShown(specialCellToggleBox_1, palette.overlayBoxShown);
    for (int set = 0; set < 2; ++set)
        for (auto& object : specialBubblesList[static_cast<std::size_t>(set)]) SetShown(object, set == palette.currentSpecialBubbles);
    if (engine::Text* label = countBubbleLabel.Get()) label->text = std::to_string(palette.countBubbleCount);

    // The stroke's preview.
    const ResourceManager_Editor* resources = resourceManager.Get();
    // The toggles above are up to date even without the sprites; only the preview is skipped.
    if (!resources) return;
    using Sprite = ResourceManager_Editor::SpritePtr;
    const int base = palette.specialNumber_0;
    const int cover = palette.specialNumber_1;
    const int duet = static_cast<int>(BaseSpecialType::duet);
    Sprite bubble = palette.colorNumber_0 >= 0 ? resources->ballSprite[static_cast<std::size_t>(palette.colorNumber_0)] : nullptr;
    Sprite second = palette.colorNumber_1 >= 0 ? resources->duetBubbleSprite[static_cast<std::size_t>(palette.colorNumber_1)] : nullptr;
    Sprite baseSprite;
    // A base kind other than duet takes the place of the coloured ball. For a plain bubble (-1)
    // and a duet the ball stays, and the duet's second colour is laid over it.
    if (base != -1 && base != duet) {
        baseSprite = ResourceManager_Editor::At(resources->specialBubbleSprite_0, base);
        bubble = nullptr;
    }
    // Covers 5 to 13 are the counters 1 to 9, so the value is the cover minus 4: cover 8 takes
    // counter sprite 4 and the text "4". They have their own sprites and are kept out of the
    // overlay table.
    const bool counter = cover >= 5 && cover <= 13;
    Sprite overlay = cover >= 0 && !counter ? ResourceManager_Editor::At(resources->specialBubbleSprite_1, cover) : nullptr;
    if (counter) overlay = resources->counterSprite[static_cast<std::size_t>(cover - 4)];
    SetPicture(cursorImage[0], bubble, resources->emptySprite);
    SetPicture(cursorImage[1], second, resources->emptySprite);
    SetPicture(cursorImage[2], baseSprite, resources->emptySprite);
    SetPicture(cursorImage[3], overlay, resources->emptySprite);
    if (engine::Image* image = cursorImage[3].Get())
        image->color = cover == kCurtain || cover == kMask ? resources->transparentColor : resources->defaultColor;
    if (engine::Text* text = cursorText.Get()) text->text = counter ? std::to_string(cover - 4) : std::string();
    // These two images show the chosen colours as whole balls, even when a base kind hides the
    // ball in the preview. A colour of -1 gives the empty picture.
    for (std::size_t i = 0; i < doubleColorBubbleImage.size(); ++i) {
        const int colour = i == 0 ? palette.colorNumber_0 : palette.colorNumber_1;
        SetPicture(doubleColorBubbleImage[i], colour >= 0 ? resources->ballSprite[static_cast<std::size_t>(colour)] : nullptr,
                   resources->emptySprite);
    }
}

// ---- The launch queue ----

void EditorManager::SequenceBubbleAdd(int num) {
    // A full queue is refused before anything changes, so the level is not marked as edited.
    if (static_cast<int>(sequenceBubbleNumber.size()) >= kMaxQueue) {
        DebugLog(EditorStatus::Red(EditorMessages::QueueFull));
        return;
    }
    sequenceBubbleNumber.push_back(num);
    SequenceBubbleSet();
    MarkEdited();
}

// Takes away the bubble added last.
void EditorManager::SequenceBubbleDelete() {
    if (sequenceBubbleNumber.empty()) {
        DebugLog(EditorStatus::Red(EditorMessages::QueueEmpty));
        return;
    }
    sequenceBubbleNumber.pop_back();
    SequenceBubbleSet();
    MarkEdited();
}

void EditorManager::SequenceBubbleClear() {
    // Tested before the clearing, because only a queue that held something counts as an edit.
    if (!sequenceBubbleNumber.empty()) MarkEdited();
    sequenceBubbleNumber.clear();
    SequenceBubbleSet();
}

// Slots past the queue's end and colours outside 0 to 5 show the empty bubble. Entries beyond the
// last slot stay in the queue but are not shown.
void EditorManager::SequenceBubbleSet() {
    const ResourceManager_Editor* resources = resourceManager.Get();
    if (!resources) return;
    for (std::size_t i = 0; i < sequenceBubbleImage.size(); ++i) {
        engine::Image* slot = sequenceBubbleImage[i].Get();
        if (!slot) continue;
        slot->sprite = resources->emptyBubbleSprite;
        if (i < sequenceBubbleNumber.size()) {
            const int colour = sequenceBubbleNumber[i];
            if (colour >= 0 && colour < 6) slot->sprite = resources->ballSprite[static_cast<std::size_t>(colour)];
        }
    }
}

// Puts a fixed queue of five in place and redraws it, without marking the level as edited.
void EditorManager::TEset() {
    sequenceBubbleNumber = {1, 2, 3, 4, 1};
    SequenceBubbleSet();
    DebugLog(EditorStatus::Green("레벨 " + std::to_string(level) + " 로드 성공!"));
}

// ---- The level fields ----

void EditorManager::OnDataFieldChanged(int index, const std::string& text) {
    if (index < 0 || index >= kFieldCount) return;
    // Unchanged text is ignored, so a field that merely reports its value again does not mark the
    // level as edited.
    if (dataInputField[static_cast<std::size_t>(index)] == text) return;
    dataInputField[static_cast<std::size_t>(index)] = text;
    MarkEdited();
    // Comes after the field is stored, because RewardItemClear looks at the new value of field 6.
    if (index == 6) RewardItemClear();
}

// If several toggles are on, the highest one wins; if none is on, the former difficulty stays.
// Only a real change marks the level as edited.
void EditorManager::DrifficultySet() {
    for (std::size_t i = 0; i < difficultyToggleView.size(); ++i)
        if (engine::Toggle* toggle = difficultyToggleView[i].Get()) difficultyToggle[i] = toggle->isOn();
    const int before = levelDifficultty;
    for (std::size_t i = 0; i < difficultyToggle.size(); ++i)
        if (difficultyToggle[i]) levelDifficultty = static_cast<int>(i);
    if (levelDifficultty != before) MarkEdited();
}

// Builds one letter per toggle, 'O' for on and 'X' for off, the form ApplyLoaded reads back: all
// on but the second gives "OXOOO".
void EditorManager::ItemSet() {
    for (std::size_t i = 0; i < itemToggleView.size(); ++i)
        if (engine::Toggle* toggle = itemToggleView[i].Get()) itemToggle[i] = toggle->isOn();
    std::string items;
    for (bool on : itemToggle) items += on ? 'O' : 'X';
    if (items != itemData) MarkEdited();
    itemData = items;
}

void EditorManager::RewardItemDataSet() {
    for (std::size_t i = 0; i < rewardItemToggleView.size(); ++i)
        if (engine::Toggle* toggle = rewardItemToggleView[i].Get()) rewardItemToggle[i] = toggle->isOn();
    // The leading "x" keeps each digit one place to the right of its toggle's number, as
    // ApplyLoaded expects.
    std::string reward = "x";
    for (bool on : rewardItemToggle) {
        reward += on ? '1' : '0';
        // A first-clear reward is coins or boosters, never both: the later choice wins.
        if (on && dataInputField[6] != "0") {
            // Written straight into the member, so RewardItemClear is not set off and the boosters
            // just chosen survive. Once it is "0", further toggles in the loop do not repeat the
            // message.
            dataInputField[6] = "0";
            DebugLog(EditorStatus::Red(EditorMessages::RewardEitherOr));
        }
    }
    if (reward != rewardItemData) MarkEdited();
    rewardItemData = reward;
    RefreshFields();
}

// The other half of the rule in RewardItemDataSet: coins entered in field 6 clear the boosters.
// With coins at "0" or no booster chosen there is no conflict, and no message appears.
void EditorManager::RewardItemClear() {
    if (dataInputField[6] == "0" || rewardItemData == EditorStatic::cellItemFormat) return;
    DebugLog(EditorStatus::Red(EditorMessages::RewardEitherOr));
    rewardItemData = std::string(EditorStatic::cellItemFormat);
    rewardItemToggle.fill(false);
    RefreshFields();
}

// Puts the fields, difficulty and items back to their starting values. Flags and strings are set
// in pairs, such as five toggles on with "OOOOO", so the next ItemSet sees no false change. The
// rewards, the queue and the cells are not touched.
void EditorManager::DataClear() {
    for (auto& field : dataInputField) field.clear();
    dataInputField[1] = "50";
    dataInputField[6] = "0";
    dataInputField[7] = "0";
    dataInputField[8] = "1";
    difficultyToggle = {true, false, false, false};
    levelDifficultty = 0;
    itemToggle.fill(true);
    itemData = "OOOOO";
    RefreshFields();
}

// Writes the members into the views without notifying, so a refresh is not mistaken for an edit.
// The input field that has the focus is left out, so the text being typed is not replaced under
// the cursor.
void EditorManager::RefreshFields() {
    for (std::size_t i = 0; i < dataInputFieldView.size(); ++i)
        if (engine::InputField* field = dataInputFieldView[i].Get(); field && !field->isFocused())
            field->SetTextWithoutNotify(dataInputField[i]);
    for (std::size_t i = 0; i < difficultyToggleView.size(); ++i)
        if (engine::Toggle* toggle = difficultyToggleView[i].Get()) toggle->SetIsOnWithoutNotify(difficultyToggle[i]);
    for (std::size_t i = 0; i < itemToggleView.size(); ++i)
        if (engine::Toggle* toggle = itemToggleView[i].Get()) toggle->SetIsOnWithoutNotify(itemToggle[i]);
    for (std::size_t i = 0; i < rewardItemToggleView.size(); ++i)
        if (engine::Toggle* toggle = rewardItemToggleView[i].Get()) toggle->SetIsOnWithoutNotify(rewardItemToggle[i]);
    if (engine::Text* label = levelLabel.Get()) {
        label->text = "LEVEL " + std::to_string(level);
        label->color = PrintLog::ColorOf(levelLabelColor);
    }
    if (engine::Image* mark = editedImage.Get()) mark->color = PrintLog::ColorOf(editedImageColor);
}
