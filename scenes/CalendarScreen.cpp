#include "scenes/CalendarScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameMode.h"
#include "meta/CalendarManager.h"
#include "meta/DragSnapper.h"
#include "meta/EventManager.h"
#include "meta/MonthCalendar.h"
#include "meta/SlotSetter.h"
#include "meta/TrophyManager.h"
#include "scenes/CalendarPainting.h"
#include "scenes/EventsPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/TrophyTemplate.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Picture;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextPlay = 6;
constexpr int kTextPickADay = 146;
constexpr int kTextMonthTrophies = 149;
constexpr int kTextSunday = 231;  // to 237, Saturday
constexpr int kTextDailyChallenge = 184;

constexpr float kWidth = 680;     // the body of a tab page
constexpr float kPad = 12;        // inside the card
constexpr float kAccent = 8;      // the header's colour along the card's top
constexpr float kHeaderHeight = 92;
constexpr float kWeekdayHeight = 36;
constexpr float kGap = 4;
constexpr float kBelow = 12;      // under the cells
// The seven cells are 100 units wide each; the month is scaled to sit in the card.
constexpr float kMonthWidth = 7 * CalendarManager::kCellWidth;
constexpr float kMonthScale = (kWidth - 2 * kPad) / kMonthWidth;
constexpr int kPages = 3;         // the pager's pages: enough to slide one month either way
constexpr Vector2 kPlaySize{320, 96};
constexpr float kHintHeight = 56;  // two lines
constexpr float kShelfHeight = 116;
constexpr float kShelfScale = 0.72f;

constexpr Color kDayText = Color::FromRGBA8(45, 30, 80);
constexpr Color kClosedDay = Color::FromRGBA8(190, 184, 205);
constexpr Color kSunday = Color::FromRGBA8(238, 105, 105);
constexpr Color kWeekday = Color::FromRGBA8(120, 110, 150);
constexpr Color kSelection = Color::FromRGBA8(21, 101, 192);
constexpr Color kPlayTone = Color::FromRGBA8(72, 200, 120);
constexpr Color kShelfTone = Color::FromRGBA8(52, 30, 96, 235);

// Keeps the screen's column at its width of 680 units where the body is as wide, and shrinks it (and gives
// it the body's height at that scale) on phones narrower than the reference.
class ColumnFit final : public engine::Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit() {
        engine::RectTransform* rect = RectOf(gameObject());
        auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent());
        if (!parent) return;
        const engine::Rect area = parent->rect();
        if (area.width <= 0 || area.height <= 0) return;
        const float scale = std::min(1.f, area.width / kWidth);
        if (rect->localScale.x != scale) rect->localScale = {scale, scale, 1};
        const float height = area.height / scale;
        if (rect->sizeDelta.y != height) rect->sizeDelta = {kWidth, height};
    }
};

engine::Text* Label(GameObject* object, int size, TextAlign align, Color color, bool bold = true) {
    return AddLabel(object, size, align, color, bold);
}

// One day cell, "Slot_{n}": the board picture of a cleared day with the white disc its number stands on and
// a tick, the blue disc of the selection, the frame round a selected picture, and the number.
SlotSetter* BuildCell(GameObject* grid, int n) {
    GameObject* cell = GameObject::Create("Slot_" + std::to_string(n), grid, true);
    cell->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);  // the whole cell takes the tap
    auto* slot = cell->AddComponent<SlotSetter>();
    slot->selectButton = cell->AddComponent<CleanButton>();

    GameObject* picture = Stretched("Snapshot", cell);
    RectOf(picture)->SetOffsetMin({4, 4});
    RectOf(picture)->SetOffsetMax({-4, -4});
    auto* image = Stretched("Picture", picture)->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    Picture(PlacedChild("Disc", picture, {0.5f, 0.5f}, {40, 40}), CalendarSpriteNames::disc)->color = Color(1, 1, 1, 0.92f);
    Picture(PlacedChild("Tick", picture, {0.5f, 0.5f}, {24, 24}, {34, 16}), EventsSpriteNames::check);
    picture->SetActive(false);
    slot->snapshotObject = picture;
    slot->snapshotImage = image;

    GameObject* selected = Stretched("Selected", cell);
    slot->defaultSelectedRect = RectOf(selected);
    engine::Image* disc = Picture(PlacedChild("Disc", selected, {0.5f, 0.5f}, {kCalendarDiscSize, kCalendarDiscSize}), CalendarSpriteNames::disc);
    disc->color = kSelection;
    slot->defaultSelectedImage = disc;
    engine::Image* frame = Picture(Stretched("Frame", cell), CalendarSpriteNames::frame);
    frame->type = engine::Image::Type::Sliced;
    frame->color = kSelection;
    slot->snapshotSelectedImage = frame;

    slot->dayText = Label(Stretched("Day", cell), 30, TextAlign::MiddleCenter, kDayText);
    slot->textColorSelected = Color::White();
    slot->textColorActivated = kDayText;
    slot->textColorDisabled = kClosedDay;
    slot->Hide();
    return slot;
}

GameObject* Arrow(const std::string& name, GameObject* header, bool next) {
    const float x = next ? -kPad - kCalendarArrowSize * 0.5f : kPad + kCalendarArrowSize * 0.5f;
    GameObject* arrow = PlacedChild(name, header, {next ? 1.f : 0.f, 0.5f}, {kCalendarArrowSize, kCalendarArrowSize}, {x, 0});
    RectOf(arrow)->pivot = {0.5f, 0.5f};
    Picture(arrow, CalendarSpriteNames::arrow, true);
    if (!next) arrow->transform()->localScale = {-1, 1, 1};
    return arrow;
}

struct Card {
    GameObject* root = nullptr;
    GameObject* month = nullptr;  // the scaled weekdays and cells
    engine::GridLayoutGroup* cells = nullptr;
};

// The month card: its header between the arrows, the weekdays and the cells.
Card BuildCard(GameObject* page, MonthCalendar& grid, CalendarManager& calendar) {
    Card card;
    card.root = GameObject::Create("Card", page, true);
    engine::RectTransform* rect = RectOf(card.root);
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->sizeDelta = {kWidth, 600};
    engine::Image* edge = Picture(card.root, ResultSpriteNames::plate);
    edge->type = engine::Image::Type::Sliced;
    GameObject* bodyObject = Stretched("Body", card.root);
    RectOf(bodyObject)->SetOffsetMax({0, -kAccent});
    engine::Image* body = Picture(bodyObject, ResultSpriteNames::plate);
    body->type = engine::Image::Type::Sliced;
    grid.theme_Header = edge;
    grid.theme_Body = body;

    GameObject* header = TopRow("Header", card.root, kAccent, kHeaderHeight);
    GameObject* monthName = PlacedChild("Month", header, {0.5f, 0.5f}, {420, 48}, {0, 12});
    GameObject* yearName = PlacedChild("Year", header, {0.5f, 0.5f}, {420, 28}, {0, -26});
    grid.theme_Month = Label(monthName, 40, TextAlign::MiddleCenter, Color::Black());
    grid.theme_Year = Label(yearName, 22, TextAlign::MiddleCenter, Color::Black(), false);
    grid.label_month = monthName;
    grid.label_year = yearName;
    GameObject* prev = Arrow("PrevButton", header, false);
    GameObject* next = Arrow("NextButton", header, true);
    grid.theme_Left_btn = prev->GetComponent<engine::Image>();
    grid.theme_Right_btn = next->GetComponent<engine::Image>();
    engine::Ref<CalendarManager> owner = &calendar;
    grid.btn_prevMonth = prev->AddComponent<CleanButton>();
    grid.btn_prevMonth->onClicked.AddListener([owner] {
        if (CalendarManager* c = owner.Get()) c->OnClick_PrevMonth();
    });
    grid.btn_nextMonth = next->AddComponent<CleanButton>();
    grid.btn_nextMonth->onClicked.AddListener([owner] {
        if (CalendarManager* c = owner.Get()) c->OnClick_NextMonth();
    });
    calendar.prevButton = prev;
    calendar.nextButton = next;

    card.month = PlacedChild("MonthGrid", card.root, {0.5f, 1}, {kMonthWidth, 600}, {0, -(kAccent + kHeaderHeight)});
    RectOf(card.month)->pivot = {0.5f, 1};
    card.month->transform()->localScale = {kMonthScale, kMonthScale, 1};
    GameObject* weekdays = TopRow("Weekdays", card.month, 0, kWeekdayHeight);
    for (int day = 0; day < 7; ++day) {
        GameObject* label = PlacedChild("Weekday_" + std::to_string(day), weekdays, {0, 0.5f},
                                        {CalendarManager::kCellWidth, kWeekdayHeight},
                                        {(static_cast<float>(day) + 0.5f) * CalendarManager::kCellWidth, 0});
        RectOf(label)->pivot = {0.5f, 0.5f};
        popup::Caption(label, kTextSunday + day, 22, day == 0 ? kSunday : kWeekday);
    }
    GameObject* line = TopRow("Line", card.month, kWeekdayHeight, 3);
    grid.theme_SubHeader = Picture(line, ResultSpriteNames::white);

    GameObject* cells = TopRow("Cells", card.month, kWeekdayHeight + kGap, 420);
    card.cells = cells->AddComponent<engine::GridLayoutGroup>();
    card.cells->cellSize = {CalendarManager::kCellWidth, 70};
    for (int n = 1; n <= MonthCalendar::max_day_slots; ++n) grid.slotSetterList.emplace_back(BuildCell(cells, n));
    return card;
}

// The card's height for cells that take `cells` units: the card, the pager over it and what lies below
// follow the cells' height, which the screen's shape decides.
void FitToCells(Vector2 cells, const engine::Ref<engine::RectTransform>& card, const engine::Ref<engine::RectTransform>& pager,
                const engine::Ref<engine::RectTransform>& below) {
    const float monthHeight = kWeekdayHeight + kGap + cells.y;
    const float height = kAccent + kHeaderHeight + monthHeight * kMonthScale + kBelow;
    if (engine::RectTransform* r = card.Get()) r->sizeDelta.y = height;
    if (engine::RectTransform* r = pager.Get()) r->sizeDelta.y = height;
    if (engine::RectTransform* r = below.Get()) r->anchoredPosition.y = -(height + 10);
}

// The month pager: a swipe over the card turns it. The card stands on the page of the last snap; a snap
// to another page moves it there first, so the next month slides in from the side the swipe went.
DragSnapper* BuildPager(GameObject* body, CalendarManager& calendar, Card& card) {
    GameObject* view = TopRow("MonthPager", body, 0, 600);
    view->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    GameObject* contentObject = GameObject::Create("Pages", view, true);
    engine::RectTransform* content = RectOf(contentObject);
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {kWidth * kPages, 0};
    std::vector<engine::Ref<GameObject>> pages;
    for (int i = 0; i < kPages; ++i) {
        GameObject* page = GameObject::Create("Page_" + std::to_string(i), contentObject, true);
        engine::RectTransform* rect = RectOf(page);
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->pivot = {0, 0.5f};
        rect->sizeDelta = {kWidth, 0};
        rect->anchoredPosition = {kWidth * static_cast<float>(i), 0};
        pages.emplace_back(page);
    }
    scroll->content = content;
    auto* pager = view->AddComponent<DragSnapper>();
    pager->startFromLast = true;
    // It stands on its last page from the start, where today's month is shown.
    pager->currentTarget = pager->liveTarget = kPages - 1;
    content->anchoredPosition = {-kWidth * static_cast<float>(kPages - 1), 0};
    calendar.dragSnapper = pager;

    card.root->SetParent(pages.back().Get(), false);
    engine::Ref<GameObject> cardRef = card.root;
    engine::Ref<DragSnapper> pagerRef = pager;
    pager->OnSnapStart.AddListener([cardRef, pagerRef, pages](int target) {
        GameObject* moved = cardRef.Get();
        DragSnapper* snapper = pagerRef.Get();
        if (!moved || !snapper) return;
        const int page = std::clamp(target, 0, std::max(0, snapper->itemCount() - 1 - snapper->dragEndAdjust));
        if (GameObject* to = pages[static_cast<std::size_t>(page)].Get(); to && moved->parent() != to) moved->SetParent(to, false);
    });
    return pager;
}

// The month trophies, newest first, in a row that scrolls when there are many: the trophy shelf moves in.
GameObject* BuildShelf(GameObject* body) {
    GameObject* shelf = GameObject::Create("Trophies", body, true);
    engine::RectTransform* rect = RectOf(shelf);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kShelfHeight + 42};
    // The shelf is a dark plate, as the home tab's panels are: the gold caption and the months' names read on it.
    engine::Image* plate = Picture(shelf, ResultSpriteNames::plate);
    plate->type = engine::Image::Type::Sliced;
    plate->color = kShelfTone;
    popup::Caption(PlacedChild("Caption", shelf, {0.5f, 1}, {kWidth, 32}, {0, -6}), kTextMonthTrophies, 23, popup::kGoldText);

    GameObject* view = PlacedChild("Row", shelf, {0.5f, 0}, {kWidth - 16, kShelfHeight}, {0, 4});
    view->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;

    TrophyManager& trophies = *TrophyManager::Instance();
    GameObject* row = trophies.trophyParent.Get();
    if (!row) row = GameObject::Create("TrophyShelf", view, true);
    row->SetParent(view, false);
    engine::RectTransform* content = RectOf(row);
    content->anchorMin = content->anchorMax = {0, 0.5f};
    content->pivot = {0, 0.5f};
    content->anchoredPosition = {0, 0};
    row->transform()->localScale = {kShelfScale, kShelfScale, 1};
    auto* layout = row->AddComponent<engine::GridLayoutGroup>();
    layout->columns = 64;
    layout->cellSize = {kTrophySize + 16, kShelfHeight / kShelfScale};
    // A few trophies stand in the middle; a row wider than the screen scrolls from the newest.
    engine::Ref<engine::RectTransform> contentRef = content;
    engine::Ref<engine::ScrollRect> scrollRef = scroll;
    layout->onLaidOut.AddListener([contentRef, scrollRef](Vector2 size) {
        engine::RectTransform* r = contentRef.Get();
        engine::ScrollRect* view = scrollRef.Get();
        if (!r || !view) return;
        const bool scrolls = size.x * kShelfScale > kWidth - 16;
        const float x = scrolls ? 0.f : 0.5f;
        r->anchorMin = r->anchorMax = r->pivot = {x, 0.5f};
        r->anchoredPosition = {0, 0};
        r->sizeDelta = {size.x, kShelfHeight / kShelfScale};
        view->horizontal = scrolls;
    });
    scroll->content = content;
    trophies.trophyParent = row;
    row->SetActive(true);
    return shelf;
}

// The play button of the selected day, and under it the line that says how to choose one.
GameObject* BuildPlay(GameObject* body, CalendarManager& calendar) {
    GameObject* area = TopRow("PlayArea", body, 600, kPlaySize.y + kHintHeight + 8);
    const popup::ButtonParts play = popup::CapsuleButton("PlayButton", area, kPlaySize, {0, kHintHeight + 8}, kTextPlay);
    RectOf(play.button->gameObject())->pivot = {0.5f, 0};
    play.back->color = kPlayTone;
    play.button->onClicked.AddListener([] {
        // The calendar's levels are played in its mode; today's day turns it into the daily challenge.
        GameMode::Instance()->ChangeMode(GameType::Calendar);
        EventManager::Instance()->OnClick_Play_Calendar();
    });
    calendar.playButton = play.button->gameObject();
    engine::Text* hint = popup::Caption(PlacedChild("Hint", area, {0.5f, 0}, {kWidth, kHintHeight}), kTextPickADay, 21, kDayText);
    hint->bold = false;
    return area;
}

}  // namespace

TabPage BuildCalendarTab(GameObject* tabArea) {
    TabPage page = BuildTabPage("DailyChallengeTab", tabArea, kTextDailyChallenge, true);
    BuildCalendarScreen(page.body);
    return page;
}

CalendarManager* BuildCalendarScreen(GameObject* body) {
    RegisterCalendarSprites();
    RegisterResultSprites();
    RegisterEventsSprites();
    GameObject* screen = Stretched("Calendar", body);
    // Put together hidden: the grid and the controller wake with every part in place.
    screen->SetActive(false);
    auto* grid = screen->AddComponent<MonthCalendar>();
    auto* calendar = screen->AddComponent<CalendarManager>();
    calendar->mirraCalendar = grid;
    calendar->snapshotDefault = engine::AtlasRegistry::Current().FindSprite(CalendarSpriteNames::noPicture);

    GameObject* column = PlacedChild("Column", screen, {0.5f, 1}, {kWidth, 10}, {0, 0});
    column->AddComponent<ColumnFit>();
    Card card = BuildCard(screen, *grid, *calendar);
    calendar->layoutGroup = card.cells;
    DragSnapper* pager = BuildPager(column, *calendar, card);
    GameObject* below = BuildPlay(column, *calendar);
    BuildShelf(column);
    engine::Ref<engine::RectTransform> cardRect = RectOf(card.root);
    engine::Ref<engine::RectTransform> pagerRect = RectOf(pager->gameObject());
    engine::Ref<engine::RectTransform> belowRect = RectOf(below);
    card.cells->onLaidOut.AddListener([cardRect, pagerRect, belowRect](Vector2 cells) { FitToCells(cells, cardRect, pagerRect, belowRect); });
    FitToCells(card.cells->preferredSize(), cardRect, pagerRect, belowRect);

    EventManager::Instance()->calendarManager = calendar;
    TrophyManager::Instance()->calendarManager = calendar;
    // It wakes with the page that shows it.
    screen->SetActive(true);
    return calendar;
}

}  // namespace scenes
