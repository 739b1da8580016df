// The calendar's two popups: the tutorial of the first visit and the trophy of a month just completed.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "meta/EventTutorialSetter.h"
#include "meta/PanelTrophySetter.h"
#include "meta/TrophySetter.h"
#include "scenes/CalendarPainting.h"
#include "scenes/CalendarScreen.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/TrophyTemplate.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Caption;
using popup::Picture;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextOk = 30;
constexpr int kTextDailyChallenge = 184;
// Indexed by the tutorial's row, so its length must match the rows built.
constexpr int kTextCalendarTutorial[3] = {136, 137, 138};
constexpr int kTextMonthComplete = 150;
constexpr int kTextEveryDayCleared = 151;

// Each name serves as the popup's root object name, as part of its template path and as the name
// kept in the popup list.
constexpr std::string_view kTutorialName = "Calendar";
constexpr std::string_view kTrophyName = "Trophy";
constexpr float kTutorialHeight = 780;
constexpr float kRowHeight = 164;
constexpr int kTutorialTrophyMonth = 5;  // the tutorial's cup: any month's will do
constexpr popup::OpenCloseLook kTrophyOpenClose{0.3f, 0.25f, 0.6f, 1.05f};

// Adds a new CleanButton on every call, so it is meant for objects that have none yet.
CleanButton* Button(GameObject* object, std::function<void()> act) {
    auto* button = object->AddComponent<CleanButton>();
    button->onClicked.AddListener(std::move(act));
    return button;
}

// A row of the tutorial: its picture on the left, what it teaches beside it.
void TutorialRow(GameObject* panel, int index, std::shared_ptr<engine::Sprite> icon) {
    // Distance from the panel's top down to the row: 104, 268 and 432 for rows 0 to 2. It is
    // negated below because the row hangs from the top edge, where y grows upward. Rows are 10
    // units shorter than their step, which leaves the gap between them.
    const float top = 104 + static_cast<float>(index) * kRowHeight;
    GameObject* row = PlacedChild("Row_" + std::to_string(index), panel, {0.5f, 1}, {540, kRowHeight - 10}, {0, -top});
    GameObject* dish = PlacedChild("Picture", row, {0, 0.5f}, {130, 130});
    Picture(dish, PopupSpriteNames::slot);
    auto* image = PlacedChild("Icon", dish, {0.5f, 0.5f}, {104, 104})->AddComponent<engine::Image>();
    image->sprite = std::move(icon);
    // The three icons come from different sprite sets; this fits each into the square without
    // distorting it.
    image->preserveAspect = true;
    image->raycastTarget = false;
    engine::Text* text = Caption(PlacedChild("Text", row, {1, 0.5f}, {386, kRowHeight - 20}), kTextCalendarTutorial[index], 27, popup::kBody);
    text->alignment = TextAlign::MiddleLeft;
    text->bold = false;
    text->wrap = true;
}

// Registers the sprite sets first, because the pictures are looked up by name while the tree is
// built. The root is switched off before its components are added and is returned that way, so
// they wake only when it is shown, with every part in place.
GameObject* BuildCalendarTutorial(GameObject* parent) {
    RegisterPopupSprites();
    RegisterResultSprites();
    RegisterCalendarSprites();
    GameObject* root = GameObject::Create(std::string(kTutorialName), parent, true);
    root->SetActive(false);
    RectOf(root)->Place({0.5f, 0.5f}, {popup::kPanelWidth, kTutorialHeight}, {0, -20});
    Picture(root, PopupSpriteNames::panel, true)->type = engine::Image::Type::Sliced;
    popup::AddOpenClose(root);
    auto* shown = root->AddComponent<Popup>();
    auto* setter = root->AddComponent<EventTutorialSetter>();
    setter->popupType = PopupType::TUTORIAL_CALENDAR;
    setter->popup = shown;

    // The offset lifts the ribbon 44 units so that it overhangs the panel's top edge.
    GameObject* ribbon = PlacedChild("Ribbon", root, {0.5f, 1}, {460, 96}, {0, 44});
    Picture(ribbon, PopupSpriteNames::ribbon);
    Caption(PlacedChild("Title", ribbon, {0.5f, 0.5f}, {420, 70}, {0, 4}), kTextDailyChallenge, 36);
    TutorialRow(root, 0, engine::AtlasRegistry::Current().FindSprite(CalendarSpriteNames::page));
    TutorialRow(root, 1, TrophySetter::MonthSprite(kTutorialTrophyMonth));
    TutorialRow(root, 2, engine::AtlasRegistry::Current().FindSprite(ResultSpriteNames::picture));

    // The buttons keep a weak reference and check it on each press, so a press after the setter is
    // gone does nothing. Both buttons share this one closure and close the popup through the
    // setter, never directly.
    engine::Ref<EventTutorialSetter> owner = setter;
    const auto close = [owner] {
        if (EventTutorialSetter* s = owner.Get()) s->OnButton_Close();
    };
    GameObject* ok = PlacedChild("OkButton", root, {0.5f, 0}, kPopupButtonSize, {0, 48});
    Picture(ok, PopupSpriteNames::buttonGo, true);
    Caption(PlacedChild("Label", ok, {0.5f, 0.5f}, {270, 60}, {0, 4}), kTextOk, 36);
    Button(ok, close);
    // Pushed 18 units out past the panel's top right corner.
    GameObject* corner = PlacedChild("CloseButton", root, {1, 1}, {72, 72}, {18, 18});
    Picture(corner, PopupSpriteNames::close, true);
    Button(corner, close);
    return root;
}

// Built switched off like the tutorial, but stretched over its whole parent instead of sitting on
// a panel. Children are drawn in the order they are added, so the wash must come first, then the
// shine, then the cup over it.
GameObject* BuildTrophyPopup(GameObject* parent) {
    RegisterResultSprites();
    RegisterTrophyTemplate();
    GameObject* root = GameObject::Create(std::string(kTrophyName), parent, true);
    root->SetActive(false);
    RectOf(root)->Stretch();
    popup::AddOpenClose(root, kTrophyOpenClose);
    auto* shown = root->AddComponent<Popup>();
    shown->backgroundColor = Color(0, 0, 0, 0.35f);
    Picture(Stretched("Wash", root), ResultSpriteNames::white, true)->color = Color::FromRGBA8(40, 24, 80, 235);

    Caption(PlacedChild("Title", root, {0.5f, 0.5f}, {640, 90}, {0, 330}), kTextMonthComplete, 60, popup::kGoldText);
    // Same centre as the cup but 560 units against 360, so the rays show 100 units beyond it on
    // each side.
    Picture(PlacedChild("Shine", root, {0.5f, 0.5f}, {560, 560}, {0, 40}), ResultSpriteNames::shine);
    // Gets no sprite here, since the month is not known while the popup is built; the image is
    // handed to the setter below as its trophyImage.
    auto* cup = PlacedChild("Trophy", root, {0.5f, 0.5f}, {360, 360}, {0, 40})->AddComponent<engine::Image>();
    cup->preserveAspect = true;
    cup->raycastTarget = false;
    engine::Text* line = Caption(PlacedChild("Text", root, {0.5f, 0.5f}, {600, 100}, {0, -200}), kTextEveryDayCleared, 32, Color::White());
    line->wrap = true;

    // Needs both the cup's image and the Popup component, so it is wired after they exist.
    auto* setter = root->AddComponent<PanelTrophySetter>();
    setter->trophyImage = cup;
    setter->popup = shown;
    engine::Ref<PanelTrophySetter> owner = setter;
    const auto close = [owner] {
        if (PanelTrophySetter* s = owner.Get()) s->OnButton_Trophy_Close();
    };
    const popup::ButtonParts ok = popup::CapsuleButton("OkButton", root, {320, 110}, {0, 150}, kTextOk);
    ok.back->color = Color::FromRGBA8(72, 200, 120);
    // The capsule already brings its own button, so the listener goes on that one; calling Button
    // here would add a second.
    ok.button->onClicked.AddListener(close);
    GameObject* corner = PlacedChild("CloseButton", root, {1, 1}, {96, 96}, {-24, -36});
    // With the pivot in its own top right corner, the offset is measured from corner to corner: 24
    // units in from the right and 36 down from the top, so the whole button stays inside the
    // screen.
    RectOf(corner)->pivot = {1, 1};
    Picture(corner, ResultSpriteNames::close, true);
    Button(corner, close);
    return root;
}

}  // namespace

// The popup list must exist and hold its path format before this runs, as both are used at once.
// The templates are registered under the formatted path, while the list's fields receive the bare
// name; both come from the same constant and must stay in step for the popup to be found.
void RegisterCalendarPopups() {
    PopupList& popups = *PopupList::Instance();
    engine::Templates::Register(Format(popups.fullscreen_Format, kTutorialName), BuildCalendarTutorial);
    engine::Templates::Register(Format(popups.fullscreen_Format, kTrophyName), BuildTrophyPopup);
    popups.fullscreen_Calendar = std::string(kTutorialName);
    popups.fullscreen_Trophy = std::string(kTrophyName);
}

}  // namespace scenes
