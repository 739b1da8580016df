/*
 * Builds the bar of the main screen that holds the daily goals panel on the left and the column of
 * game mode buttons on the right, and fills the tables that give those buttons their themes and
 * text slots. The builders only lay out objects and store them in GoalsSetter and GameModeButton
 * components; the goal captions, counters and secret titles are left blank here for other code to
 * write. The finished pieces are then handed to the EventManager and LanguageManager singletons,
 * so both have to be available when the bar is built. Taps travel the other way, from a
 * CleanButton to the goals setter, the event manager or the event page.
 */
#include "scenes/MainEventsBar.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ServerDefine.h"
#include "game/GameMode.h"
#include "game/GameModeButton.h"
#include "game/GameThemes.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "meta/RemainTimeSetter.h"
#include "meta/TodayTimeSetter.h"
#include "scenes/EventsPainting.h"
#include "scenes/GalleryScreens.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "ui/LocalizingText.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextDailyChallenge = 184;
constexpr int kTextAdventure = 186;
constexpr int kTextDone = 187;
constexpr int kTextPlay = 189;
constexpr int kTextGoalsReset = 191;
constexpr int kTextSecretOpen = 192;
constexpr int kTextAllGoals = 194;
constexpr int kTextNewGoals = 195;

constexpr float kBarWidth = 720;
constexpr float kEdge = 14;
constexpr float kGoalsWidth = 384;
// Three edges are taken off: left of the goals, between the two halves and right of the buttons.
// 720 - 384 - 3 * 14 leaves 294, so the goals span 14 to 398 and the buttons 412 to 706.
constexpr float kColumnWidth = kBarWidth - kGoalsWidth - 3 * kEdge;
// Both halves hang kEdge - 4 = 10 units below the bar's top, and this height is the bar's less 20,
// which leaves the same 10 units at the bottom.
constexpr float kPanelHeight = kMainEventsBarHeight - 2 * kEdge + 8;
// Two small buttons and the 8 unit gap between them fill the panel height exactly; the second
// button's offset in BuildModeButtons relies on the same 8.
constexpr float kSmallButtonHeight = (kPanelHeight - 8) / 2;
constexpr float kRowHeight = 33;
constexpr Color kPanelTone = Color::FromRGBA8(52, 30, 96, 235);
constexpr Color kSoftText = Color::FromRGBA8(255, 228, 244);
constexpr Vector2 kPillSize{118, 40};
constexpr Color kPillTone = Color::FromRGBA8(72, 200, 120);

// A textIndex of 0 or more attaches a LocalizingText for that string table entry. The default of
// -1 attaches none, which suits labels whose words are set at run time, such as counters,
// countdowns and the secret level's title.
engine::Text* Label(GameObject* object, int size, TextAlign align, Color color = Color::White(), int textIndex = -1) {
    engine::Text* text = AddLabel(object, size, align, color, true);
    if (textIndex >= 0) object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    // The bar is narrow and some languages run long: a line that does not fit is set smaller.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 11;
    return text;
}

// Sliced drawing keeps the plate's corners in shape at any size, so one sprite serves the goals
// panel and the mode buttons. The tone tints that sprite; white leaves its own colours as they
// are.
engine::Image* Plate(GameObject* object, Color tone, bool catchesPointer = false) {
    engine::Image* plate = popup::Picture(object, ResultSpriteNames::plate, catchesPointer);
    plate->type = engine::Image::Type::Sliced;
    plate->color = tone;
    return plate;
}

engine::Image* Mark(GameObject* parent, const std::string& name, std::string_view sprite, Vector2 position) {
    GameObject* mark = PlacedChild(name, parent, {1, 0.5f}, {kEventMarkSize, kEventMarkSize}, position);
    return popup::Picture(mark, sprite);
}

// One goal's row: the mark, the caption and the counter.
void BuildGoalRow(GameObject* rows, std::size_t i, GoalsSetter& goals) {
    // Rows stack downwards with a 2 unit gap: a step of 33 + 2 puts row 0 at 0, row 1 at -35 and
    // row 3 at -105.
    GameObject* row = PlacedChild("Goal_" + std::to_string(i), rows, {0.5f, 1}, {kGoalsWidth - 36, kRowHeight},
                                  {0, -static_cast<float>(i) * (kRowHeight + 2)});
    goals.goalText[i] = Label(PlacedChild("Caption", row, {0, 0.5f}, {220, kRowHeight}, {0, 0}), 21, TextAlign::MiddleLeft, kSoftText);
    goals.clearCount[i] = Label(PlacedChild("Count", row, {1, 0.5f}, {90, kRowHeight}, {-44, 0}), 22, TextAlign::MiddleRight);
    // The open and met marks take the same spot at the row's right end, so the setter has to show
    // one at a time. The counter ends 44 units short of that edge to leave them room.
    goals.unclearedObject[i] = Mark(row, "Open", EventsSpriteNames::open, {-4, 0})->gameObject();
    goals.clearedObject[i] = Mark(row, "Met", EventsSpriteNames::check, {-4, 0})->gameObject();
    // The fourth row is the secret one and gets two more marks on that same spot. The unlocked
    // mark starts hidden, so it doesn't cover the lock.
    if (i == 3) {
        goals.secretLock = Mark(row, "Lock", EventsSpriteNames::lock, {-4, 0})->gameObject();
        goals.secretUnlock = Mark(row, "Unlock", EventsSpriteNames::unlock, {-4, 0})->gameObject();
        goals.secretUnlock->SetActive(false);
    }
}

// The secret level in the panel's place: open with its play button, or won.
void BuildSecret(GameObject* panel, GoalsSetter& goals) {
    // Under the header, in the goals' place.
    GameObject* secret = PlacedChild("Secret", panel, {0.5f, 1}, {kGoalsWidth - 36, kPanelHeight - 50}, {0, -46});
    goals.secretContents = secret;
    GameObject* open = Stretched("Open", secret);
    goals.unclearedSecret = open;
    goals.unclearedSecretText = Label(PlacedChild("Title", open, {0.5f, 1}, {340, 36}, {0, 0}), 28, TextAlign::MiddleCenter, popup::kGoldText);
    Label(PlacedChild("Note", open, {0.5f, 1}, {340, 28}, {0, -34}), 19, TextAlign::MiddleCenter, kSoftText, kTextSecretOpen);
    GameObject* play = PlacedChild("PlaySecret", open, {0.5f, 0}, {210, 58}, {0, 10});
    engine::Image* face = popup::Picture(play, ResultSpriteNames::button, true);
    face->type = engine::Image::Type::Sliced;
    face->color = kPillTone;
    Label(PlacedChild("Text", play, {0.5f, 0.5f}, {190, 46}, {0, 3}), 26, TextAlign::MiddleCenter, Color::White(), kTextPlay);
    // The listener holds a Ref and checks it at each tap, so a tap after the setter is gone does
    // nothing.
    engine::Ref<GoalsSetter> owner = &goals;
    play->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (GoalsSetter* setter = owner.Get()) setter->OnClick_Play_Secret();
    });
    goals.unclearedSecretPlay = play;
    GameObject* won = Stretched("Won", secret);
    goals.clearedSecret = won;
    goals.clearedSecretText = Label(PlacedChild("Title", won, {0.5f, 1}, {340, 36}, {0, 0}), 28, TextAlign::MiddleCenter, popup::kGoldText);
    Label(PlacedChild("Note", won, {0.5f, 1}, {340, 34}, {0, -44}), 23, TextAlign::MiddleCenter, Color::White(), kTextAllGoals);
    Label(PlacedChild("Next", won, {0.5f, 1}, {340, 30}, {0, -80}), 19, TextAlign::MiddleCenter, kSoftText, kTextNewGoals);
    won->SetActive(false);
    // The secret view lies over the goal rows, so it starts hidden and the panel opens on the
    // rows. The setter holds both as normalContents and secretContents and must not leave the two
    // active together.
    secret->SetActive(false);
}

void BuildGoalsPanel(GameObject* bar) {
    GameObject* panel = PlacedChild("GoalsPanel", bar, {0, 1}, {kGoalsWidth, kPanelHeight}, {kEdge, -kEdge + 4});
    Plate(panel, kPanelTone);
    auto* goals = panel->AddComponent<GoalsSetter>();
    goals->isMainSetter = true;

    GameObject* header = PlacedChild("Header", panel, {0.5f, 1}, {kGoalsWidth - 36, 34}, {0, -10});
    Label(PlacedChild("Caption", header, {0, 0.5f}, {230, 34}), 20, TextAlign::MiddleLeft, popup::kGoldText, kTextGoalsReset);
    GameObject* left = PlacedChild("TimeLeft", header, {1, 0.5f}, {150, 34});
    auto* countdown = left->AddComponent<RemainTimeSetter>();
    countdown->eventTimeType = EventTimeType::DAILY;
    countdown->printText = Label(left, 22, TextAlign::MiddleRight, popup::kGoldText);

    GameObject* rows = PlacedChild("Goals", panel, {0.5f, 1}, {kGoalsWidth - 36, 4 * kRowHeight}, {0, -46});
    goals->normalContents = rows;
    for (std::size_t i = 0; i < GoalsSetter::kGoals; ++i) BuildGoalRow(rows, i, *goals);
    BuildSecret(panel, *goals);
    EventManager::Instance()->mainGoalsSetter = goals;
}

// A mode button: the plate in its theme, its title, the line under it, and the play or done pill.
GameModeButton* BuildModeButton(const std::string& name, GameObject* column, SpecialEventType type, float height, float y) {
    GameObject* object = PlacedChild(name, column, {0.5f, 1}, {kColumnWidth, height}, {0, y});
    auto* button = object->AddComponent<GameModeButton>();
    button->eventType = type;
    button->isMainButton = true;
    // The plate is asked to catch the pointer because the CleanButton sits on this same object;
    // the pill is part of the picture and has no button of its own.
    button->playButtonBack = Plate(object, Color::White(), true);
    button->titleText = Label(PlacedChild("Title", object, {0, 1}, {kColumnWidth - 24, 36}, {12, -6}), 24, TextAlign::MiddleLeft);
    // The bottom row: the date or the time left on the left, the play or done pill on the right.
    GameObject* sub = PlacedChild("Sub", object, {0, 0}, {kColumnWidth - kPillSize.x - 30, kPillSize.y}, {12, 8});
    // The line and the pill share the width: the line gets 294 - 118 - 30 = 146 and runs from 12
    // to 158, the pill from 166 to 284, so 8 units stay free between them.
    GameObject* pills = PlacedChild("Pills", object, {1, 0}, kPillSize, {-10, 8});
    GameObject* play = Stretched("Play", pills);
    engine::Image* pill = popup::Picture(play, ResultSpriteNames::button);
    pill->type = engine::Image::Type::Sliced;
    pill->color = kPillTone;
    button->playText = Label(Stretched("Text", play), 20, TextAlign::MiddleCenter, Color::White(), kTextPlay);
    button->playButton = play;
    GameObject* done = Stretched("Done", pills);
    button->clearedText = Label(Stretched("Text", done), 15, TextAlign::MiddleRight, Color::White(), kTextDone);
    button->clearedButton = done;
    // Play and done fill the same rectangle, so one of them has to be hidden at any time; a new
    // button starts as playable.
    done->SetActive(false);
    if (type == SpecialEventType::NONE) {
        button->titleText->gameObject()->AddComponent<LocalizingText>()->localizingIndex = kTextDailyChallenge;
        auto* today = sub->AddComponent<TodayTimeSetter>();
        // One label is stored in both places: the time setter prints into it and the button keeps
        // it as its sub text.
        today->printText = button->subTextToday = Label(sub, 16, TextAlign::MiddleLeft);
        LanguageManager::Instance()->mainTodayTimeSetter = today;
    } else {
        // The jigsaw button gets no fixed text index, so its title has to be written through
        // titleText by whoever sets the current puzzle.
        if (type == SpecialEventType::ADVENTURE)
            button->titleText->gameObject()->AddComponent<LocalizingText>()->localizingIndex = kTextAdventure;
        auto* left = sub->AddComponent<RemainTimeSetter>();
        left->eventTimeType = EventTimeType::EVENT;
        left->printText = button->subTextEvent = Label(sub, 20, TextAlign::MiddleLeft);
    }
    EventManager* events = EventManager::Instance();
    engine::Ref<EventManager> owner = events;
    // The type is captured by value, so each button keeps its own. Without a live manager the tap
    // is dropped, even for the event buttons, which don't call it.
    object->AddComponent<CleanButton>()->onClicked.AddListener([owner, type] {
        EventManager* manager = owner.Get();
        if (!manager) return;
        switch (type) {
            case SpecialEventType::NONE: manager->OnClick_Play_Daily(); break;
            // An event's button opens its screen, where its levels are played.
            case SpecialEventType::JIGSAW_PUZZLE:
            case SpecialEventType::ADVENTURE: OpenEventPage(); break;
            case SpecialEventType::DEBUG_RESET: break;
        }
    });
    return button;
}

void BuildModeButtons(GameObject* bar) {
    GameObject* column = PlacedChild("ModeButtons", bar, {1, 1}, {kColumnWidth, kPanelHeight}, {-kEdge, -kEdge + 4});
    EventManager* events = EventManager::Instance();
    // The manager is given both sizes a mode button can take: half the column, or the whole of it
    // when a button stands alone.
    events->gameModeButtonSize_Default = {kColumnWidth, kSmallButtonHeight};
    events->gameModeButtonSize_Big = {kColumnWidth, kPanelHeight};
    events->gameModeButtonDaily = BuildModeButton("DailyButton", column, SpecialEventType::NONE, kSmallButtonHeight, 0)->gameObject();
    const float second = -(kSmallButtonHeight + 8);
    GameObject* jigsaw = BuildModeButton("JigsawButton", column, SpecialEventType::JIGSAW_PUZZLE, kSmallButtonHeight, second)->gameObject();
    GameObject* adventure = BuildModeButton("AdventureButton", column, SpecialEventType::ADVENTURE, kSmallButtonHeight, second)->gameObject();
    // Both event buttons occupy the slot under the daily one, so they start hidden and at most one
    // of them should be shown.
    jigsaw->SetActive(false);
    adventure->SetActive(false);
    events->gameModeButtonJigsaw = jigsaw;
    events->gameModeButtonAdventure = adventure;
}

// Derives a whole button theme from one background tone. The values fill the struct by position,
// so their order must follow its fields.
Theme_GameModeButton ModeTheme(Color back) {
    using engine::Shade::Darken;
    using engine::Shade::Lighten;
    return {Lighten(back, 0.1f), Darken(back, 0.15f), back, Color::White(), Color::FromRGBA8(255, 244, 250),
            back, Color::White(), popup::kGoldText};
}

}  // namespace

// Gives each text list its slots before any are filled or read by index. The jigsaw list takes its
// length from the server's theme list, so a theme's index is valid in both.
void SizeGameModeTexts(GameMode& mode) {
    mode.localizedText_ClearPopup_HardReward.resize(3);
    mode.localizedText_TimeUnits.resize(4);
    mode.localizedText_GameModeButton.resize(3);
    mode.localizedText_JigsawThemes.resize(ServerDefine::JigsawThemes.size());
    mode.localizedText_ClearDescription.resize(2);
}

void SetModeButtonThemes(GameThemes& themes) {
    themes.button_daily = ModeTheme(Color::FromRGBA8(236, 112, 60));
    themes.button_adventure = ModeTheme(Color::FromRGBA8(40, 160, 120));
    themes.button_jigsaw = {ModeTheme(Color::FromRGBA8(214, 70, 150)), ModeTheme(Color::FromRGBA8(120, 80, 210)),
                            ModeTheme(Color::FromRGBA8(50, 130, 220))};
    // Has to follow the assignment above, as it reads the list's first entry; the first puzzle
    // theme is current until another is chosen.
    themes.button_jigsaw_current = themes.button_jigsaw.front();
}

// Both atlases are registered before any child is made, because the plates, marks and buttons name
// sprites from them. The bar hangs centred from the canvas's top edge, and top is the distance
// down from it: 100 gives an anchored y of -100.
GameObject* BuildMainEventsBar(GameObject* mainCanvas, float top) {
    RegisterEventsSprites();
    RegisterResultSprites();
    GameObject* bar = GameObject::Create("EventsBar", mainCanvas, true);
    engine::RectTransform* rect = RectOf(bar);
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {kBarWidth, kMainEventsBarHeight};
    rect->anchoredPosition = {0, -top};
    BuildGoalsPanel(bar);
    BuildModeButtons(bar);
    return bar;
}

}  // namespace scenes
