/*
 * Builds the goals panel in one pass and fills a GoalsSetter with references to its parts, so that
 * the setter can reach the texts, marks and groups directly. BuildClearGoalsPanel makes the card,
 * the fade and the setter on an inactive object, then has BuildGoal and BuildSecret lay out two
 * alternative contents under the same header. The finished setter is handed to the popup before
 * the panel is switched on. No fade is started here, and no goal's caption or count is written:
 * those labels are only created and handed over.
 */
#include "scenes/ClearGoalsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoalsSetter.h"
#include "scenes/EventsPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/AnimTween.h"
#include "ui/ClearPopupSetter.h"
#include "ui/LocalizingText.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;

// Text indexes of the string table.
constexpr int kTextDailyGoals = 25;
constexpr int kTextSecretOpen = 192;
constexpr int kTextAllGoals = 194;
constexpr int kTextNewGoals = 195;

// Used for the layout inside the panel only: the panel itself stretches to its slot, so a slot of
// another size needs these numbers changed with it. The header's 40 and the goal rows' 94 take 134
// of the 150.
constexpr Vector2 kPanelSize{640, 150};
constexpr float kHeaderHeight = 40;
constexpr Vector2 kGoalSize{296, 44};
constexpr float kGoalGap = 12;

constexpr Color kCard = Color::FromRGBA8(255, 249, 253, 245);
constexpr Color kCell = Color::FromRGBA8(243, 232, 250);
constexpr Color kTitle = Color::FromRGBA8(124, 62, 170);
constexpr Color kCaption = Color::FromRGBA8(70, 48, 104);
// The counters are black; a count the game moved fades out and its new value fades in green.
constexpr Color kCounter = Color::Black();
constexpr Color kMovedCount = Color::FromRGBA8(24, 150, 74, 0);

// With an index of 0 or more a LocalizingText is added for that entry; the default -1 adds none,
// which is for labels whose text comes through the setter.
engine::Text* Label(GameObject* object, int size, TextAlign align, Color color, int textIndex = -1) {
    engine::Text* text = AddLabel(object, size, align, color, true);
    if (textIndex >= 0) object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    return text;
}

// The marks of one cell all land on the same spot at its right edge, so they are told apart by
// which one is active.
engine::Image* Mark(GameObject* parent, const std::string& name, std::string_view sprite) {
    GameObject* mark = PlacedChild(name, parent, {1, 0.5f}, {kEventMarkSize, kEventMarkSize}, {-10, 0});
    return popup::Picture(mark, sprite);
}

void BuildGoal(GameObject* goalsGroup, std::size_t i, GoalsSetter& goals) {
    // Even indexes go left and odd ones right: 296 wide cells with a gap of 12 have their centres
    // at -154 and 154. Indexes 2 and 3 sit 50 lower, a cell's 44 plus 6.
    const float column = i % 2 == 0 ? -(kGoalSize.x + kGoalGap) * 0.5f : (kGoalSize.x + kGoalGap) * 0.5f;
    const float row = i < 2 ? 0 : -(kGoalSize.y + 6);
    GameObject* cell = PlacedChild("Goal_" + std::to_string(i), goalsGroup, {0.5f, 1}, kGoalSize, {column, row});
    engine::Image* plate = popup::Picture(cell, ResultSpriteNames::plate);
    plate->type = engine::Image::Type::Sliced;
    plate->color = kCell;
    engine::Text* caption = Label(PlacedChild("Caption", cell, {0, 0.5f}, {176, kGoalSize.y}, {14, 0}), 19, TextAlign::MiddleLeft, kCaption);
    caption->wrap = true;
    goals.goalText[i] = caption;
    goals.clearCount[i] = Label(PlacedChild("Count", cell, {1, 0.5f}, {80, kGoalSize.y}, {-48, 0}), 22, TextAlign::MiddleRight, kCounter);
    goals.unclearedObject[i] = Mark(cell, "Open", EventsSpriteNames::open)->gameObject();
    goals.clearedObject[i] = Mark(cell, "Met", EventsSpriteNames::check)->gameObject();
    // The lock pair exists for index 3 alone, and the unlocked mark starts hidden because it lies
    // exactly over the lock.
    if (i == 3) {
        goals.secretLock = Mark(cell, "Lock", EventsSpriteNames::lock)->gameObject();
        goals.secretUnlock = Mark(cell, "Unlock", EventsSpriteNames::unlock)->gameObject();
        goals.secretUnlock->SetActive(false);
    }
}

// The secret level in the goals' place: open (the play button is the main screen's) or won.
void BuildSecret(GameObject* panel, GoalsSetter& goals) {
    // Starts at the same height as the goals group, so the two must not be active together. Its
    // size comes to 608 by 98.
    GameObject* secret = PlacedChild("Secret", panel, {0.5f, 1}, {kPanelSize.x - 32, kPanelSize.y - kHeaderHeight - 12},
                                     {0, -kHeaderHeight});
    goals.secretContents = secret;
    GameObject* open = popup::Stretched("Open", secret);
    goals.unclearedSecret = open;
    goals.unclearedSecretText = Label(PlacedChild("Title", open, {0.5f, 0.5f}, {560, 40}, {0, 20}), 30, TextAlign::MiddleCenter, kTitle);
    Label(PlacedChild("Note", open, {0.5f, 0.5f}, {560, 34}, {0, -22}), 23, TextAlign::MiddleCenter, kCaption, kTextSecretOpen);
    GameObject* won = popup::Stretched("Won", secret);
    goals.clearedSecret = won;
    goals.clearedSecretText = Label(PlacedChild("Title", won, {0.5f, 0.5f}, {560, 40}, {0, 26}), 30, TextAlign::MiddleCenter, kTitle);
    Label(PlacedChild("Note", won, {0.5f, 0.5f}, {560, 30}, {0, -8}), 23, TextAlign::MiddleCenter, kCaption, kTextAllGoals);
    Label(PlacedChild("Next", won, {0.5f, 0.5f}, {560, 26}, {0, -36}), 19, TextAlign::MiddleCenter, kCaption, kTextNewGoals);
    // The won state has its own switch: turning on the secret block alone shows the open state.
    won->SetActive(false);
    secret->SetActive(false);
}

}  // namespace

void BuildClearGoalsPanel(GameObject* slot, ClearPopupSetter& popup) {
    GameObject* panel = popup::Stretched("Panel", slot);
    engine::Image* card = popup::Picture(panel, ResultSpriteNames::plate);
    card->type = engine::Image::Type::Sliced;
    card->color = kCard;
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Transparent from the start, so the panel can be active and still unseen until the fade is
    // played.
    group->alpha = 0;
    auto* fade = panel->AddComponent<AnimTween>();
    fade->fadeIn.duration = 0.3f;
    // Put together hidden: the panel wakes with every part in place.
    panel->SetActive(false);
    auto* goals = panel->AddComponent<GoalsSetter>();
    goals->isMainSetter = false;
    goals->clearPopupSetter = &popup;
    goals->tween = fade;
    goals->canvasGroup = group;
    goals->updateFontColor = kMovedCount;
    // The listener keeps a Ref and asks it again when the fade ends, so a setter destroyed in the
    // meantime is passed over.
    engine::Ref<GoalsSetter> owner = goals;
    fade->fadeIn.completeEvent.AddListener([owner] {
        if (GoalsSetter* setter = owner.Get()) setter->OnFadeInComplete();
    });

    Label(PlacedChild("Title", panel, {0.5f, 1}, {kPanelSize.x - 40, kHeaderHeight}, {0, -4}), 26,
          TextAlign::MiddleCenter, kTitle, kTextDailyGoals);
    GameObject* goalsGroup = PlacedChild("Goals", panel, {0.5f, 1}, {kPanelSize.x - 24, 2 * kGoalSize.y + 6},
                                         {0, -kHeaderHeight});
    goals->normalContents = goalsGroup;
    // BuildGoal has places for four goals only: a fifth, index 4, would land on the cell of index
    // 2.
    for (std::size_t i = 0; i < GoalsSetter::kGoals; ++i) BuildGoal(goalsGroup, i, *goals);
    BuildSecret(panel, *goals);
    popup.goalsSetter = goals;
    panel->SetActive(true);
}

}  // namespace scenes
