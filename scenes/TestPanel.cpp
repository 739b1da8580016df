#include "scenes/TestPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/PopTimeLog.h"
#include "meta/EventManager.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Over the popups (so that a developer can still clear a level a popup stands over), under the black fade.
constexpr int kTestCanvasOrder = 25;

// Two columns of rows: each field with the button that uses it, then the resets and the instant clears.
constexpr float kCellWidth = 118;
constexpr float kRowHeight = 40;
constexpr float kGap = 6;
constexpr float kPadding = 12;
constexpr int kRows = 5;
constexpr Vector2 kPanelSize{2 * kCellWidth + kGap + 2 * kPadding, kRows * kRowHeight + (kRows - 1) * kGap + 2 * kPadding};
// The left edge, above the booster bar of a level and the main window's play button (which stands on the
// footer's tabs); the board's bubbles rarely come down this far.
constexpr Vector2 kPanelPosition{6, 276};
constexpr int kFontSize = 19;
// The pop-time overlay's text, below the status bar at the top left.
constexpr Vector2 kPopTimeSize{420, 130};
constexpr Vector2 kPopTimePosition{12, -150};
constexpr int kFieldDigits = 6;

constexpr Color kPanelTint = Color::FromRGBA8(255, 255, 255, 230);
constexpr Color kFieldBack = Color::FromRGBA8(38, 20, 58);
constexpr Color kFieldFocus = Color::FromRGBA8(112, 64, 160);
constexpr Color kHintText = Color::FromRGBA8(190, 160, 210);
constexpr Color kButtonTint = Color::FromRGBA8(236, 92, 164);

bool showTestPanel = false;

// The top-left corner of a cell of the grid, measured from the panel's top-left corner.
Vector2 CellAt(int row, int column) {
    return {kPadding + column * (kCellWidth + kGap), -kPadding - row * (kRowHeight + kGap)};
}

GameObject* Cell(const std::string& name, GameObject* panel, int row, int column, int columns = 1) {
    GameObject* object = PlacedChild(name, panel, {0, 1}, {columns * kCellWidth + (columns - 1) * kGap, kRowHeight},
                                     CellAt(row, column));
    RectOf(object)->pivot = {0, 1};
    return object;
}

engine::Text* CellLabel(GameObject* cell, const char* text, Color color = Color::White()) {
    GameObject* object = popup::Stretched("Text", cell);
    engine::Text* label = AddLabel(object, kFontSize, engine::TextAlign::MiddleCenter, color, true);
    label->text = text;
    return label;
}

// A whole-number field with its hint, shown in a lighter tint while it takes the keyboard.
engine::InputField* NumberField(const std::string& name, GameObject* panel, int row, const char* hint) {
    GameObject* cell = Cell(name, panel, row, 0);
    engine::Image* back = popup::Picture(cell, ResultSpriteNames::plate, true);
    back->type = engine::Image::Type::Sliced;
    // The field's state tints colour the plate: it stays white under them.
    auto* field = cell->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    field->characterLimit = kFieldDigits;
    field->targetGraphic = back;
    field->colors.normalColor = field->colors.highlightedColor = kFieldBack;
    field->colors.selectedColor = field->colors.pressedColor = kFieldFocus;
    field->placeholder = CellLabel(cell, hint, kHintText);
    field->textComponent = CellLabel(cell, "");
    return field;
}

void Button(GameObject* panel, int row, int column, const char* name, const char* caption, std::function<void()> act, int columns = 1) {
    GameObject* cell = Cell(name, panel, row, column, columns);
    engine::Image* back = popup::Picture(cell, ResultSpriteNames::button, true);
    back->type = engine::Image::Type::Sliced;
    back->color = kButtonTint;
    CellLabel(cell, caption);
    cell->AddComponent<CleanButton>()->onClicked.AddListener(std::move(act));
}

void Bind(GameObject* panel, int row, int column, const char* name, const char* caption, GameManager& game,
          void (GameManager::*handler)(), int columns = 1) {
    engine::Ref<GameManager> owner = &game;
    Button(panel, row, column, name, caption, [owner, handler] {
        if (GameManager* g = owner.Get()) (g->*handler)();
    }, columns);
}

// The pop-time overlay, hidden: the game manager's start-up shows it when `showPopTimeUI` is set. The board
// finds the log here at every landing, so the scene always has one, shown or not.
void BuildPopTimeOverlay(GameObject* canvasObject, GameManager& game) {
    GameObject* overlay = PlacedChild("PopTimeUI", canvasObject, {0, 1}, kPopTimeSize, kPopTimePosition);
    RectOf(overlay)->pivot = {0, 1};
    GameObject* textObject = popup::Stretched("Text", overlay);
    engine::Text* text = AddLabel(textObject, kFontSize, engine::TextAlign::UpperLeft, Color::White(), true);
    auto* log = overlay->AddComponent<PopTimeLog>();
    log->popTimeUI = overlay;
    log->popTimeText = text;
    overlay->SetActive(false);
    game.popTimeLog = log;
}

}  // namespace

void ShowTestPanelInGameScenes(bool shown) { showTestPanel = shown; }

GameObject* BuildTestPanel(engine::Scene& scene, GameManager& game) {
    RegisterPopupSprites();
    RegisterResultSprites();
    GameObject* canvasObject = GameObject::CreateInScene("TestCanvas", scene, true);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = kTestCanvasOrder;

    GameObject* panel = PlacedChild("TestUI", canvasObject, {0, 0}, kPanelSize, kPanelPosition);
    RectOf(panel)->pivot = {0, 0};
    engine::Image* plate = popup::Picture(panel, PopupSpriteNames::panel, true);
    plate->type = engine::Image::Type::Sliced;
    plate->color = kPanelTint;

    game.clearLevelInput = NumberField("ClearLevelInput", panel, 0, "clear");
    Bind(panel, 0, 1, "SetClearButton", "Set Clear", game, &GameManager::OnTouchSetClear);
    game.playLevelInput = NumberField("PlayLevelInput", panel, 1, "level");
    Bind(panel, 1, 1, "PlayLevelButton", "Play Level", game, &GameManager::OnTouchPlayLevel);
    game.itemCountInput = NumberField("ItemCountInput", panel, 2, "items");
    Bind(panel, 2, 1, "SetItemButton", "Set Item", game, &GameManager::OnTouchSetItem);
    Bind(panel, 3, 0, "ResetDataButton", "Reset Data", game, &GameManager::OnTouchResetData);
    Bind(panel, 3, 1, "ResetTimeButton", "Reset Time", game, &GameManager::OnTouchResetTime);
    Bind(panel, 4, 0, "LevelClearButton", "Level Clear", game, &GameManager::OnTouchLevelClear);
    // On the event tab: wins the running event's next piece or step as a won level would.
    Button(panel, 4, 1, "EventClearButton", "Event Clear", [] { EventManager::Instance()->OnClick_EventClear(); });

    // Hidden until the start-up shows it; a bare board (whose start-up does not run) never does.
    panel->SetActive(false);
    BuildPopTimeOverlay(canvasObject, game);
    game.TestUIObj = panel;
    if (showTestPanel) game.showDebugUI = true;
    return panel;
}

}  // namespace scenes
