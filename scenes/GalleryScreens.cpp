// The event screen (the jigsaw's pager of pictures, the adventure's path, or no event) and the collections
// with their tabs of tiles, each on its tab of the main screen.
#include "scenes/GalleryScreens.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "meta/AdventureManager.h"
#include "meta/CollectionManager.h"
#include "meta/DragSnapper.h"
#include "meta/EventManager.h"
#include "meta/JigsawManager.h"
#include "meta/JigsawModule.h"
#include "meta/RandomManager.h"
#include "meta/RemainTimeSetter.h"
#include "scenes/GalleryPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/ToggleController.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Picture;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextCollection = 23;
constexpr int kTextEvent = 24;
constexpr int kTextEventEndsIn = 144;
constexpr int kTextTabs[3] = {170, 171, 172};  // "Pixel Art", "Jigsaw", "Bookmarks"
constexpr int kTextEmpty = 174;
constexpr int kTextNextPuzzle = 179;
constexpr int kTextLocked = 180;
constexpr int kTextNoEvent = 182;
constexpr int kTextAdventure = 186;
constexpr int kTextPlay = 189;

// Zero-based index into the footer's toggle array, so OpenEventPage needs at least four toggles
// there.
constexpr std::size_t kEventTab = 3;  // the footer's event tab
// Also the pager's own width, so exactly one page fills it: page i starts at x = 640 * i, and the
// content is this width times the number of pages.
constexpr float kPageWidth = 640;
constexpr float kPictureSide = 520;
// The jigsaw from the top of its screen: the theme and the time left, then the pager, then its dots.
constexpr float kPagerTop = 104;
// 610 in all: the framed picture takes 544 from the top, which leaves 66 for the progress plate,
// 56 high and raised 8 from the bottom.
constexpr float kPageHeight = kPictureSide + 90;
constexpr float kTile = 200;
constexpr float kTileGap = 16;
constexpr int kTileColumns = 3;
constexpr Color kPlate = Color::FromRGBA8(52, 30, 96, 235);
constexpr Color kPlateSolid = Color::FromRGBA8(52, 30, 96);

// A negative `textIndex` adds no LocalizingText, so the text stays under the caller's control;
// index 0 still counts as a string of the table.
engine::Text* Line(GameObject* object, int size, Color color = Color::White(), int textIndex = -1, bool wrap = false) {
    engine::Text* text = AddLabel(object, size, TextAlign::MiddleCenter, color, true);
    text->wrap = wrap;
    if (textIndex >= 0) object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    return text;
}

// Sliced drawing keeps the sprite's corners unstretched, so one sprite serves plates of different
// sizes. Pass `catchesPointer` where the plate is itself the surface to press, as the collection
// tabs do.
engine::Image* Plate(GameObject* object, Color tone, bool catchesPointer = false) {
    engine::Image* plate = Picture(object, ResultSpriteNames::plate, catchesPointer);
    plate->type = engine::Image::Type::Sliced;
    plate->color = tone;
    return plate;
}

// The button keeps `act` for as long as it lives, so whatever the function captures has to stay
// valid that long or be checked when it runs; the callers here capture a Ref and test it.
CleanButton* OnClick(GameObject* object, std::function<void()> act) {
    auto* button = object->AddComponent<CleanButton>();
    button->onClicked.AddListener(std::move(act));
    return button;
}

// A label that writes what `text` gives each time it is shown (the running event's own words).
class ShownText final : public engine::Component {
public:
    // Assigned after the component is added. Until then it is empty, and OnEnable has to skip it,
    // since calling an empty std::function throws.
    std::function<std::string()> text;
    engine::Ref<engine::Text> label;
    void OnEnable() override {
        if (engine::Text* l = label.Get(); l && text) l->text = text();
    }
};

// The tiles of a tab in rows of three, newest first, the content as tall as its rows; the empty line shows
// while the tab has none. It lays them out again only when its tiles change.
class TileGrid final : public engine::Component {
public:
    engine::Ref<GameObject> emptyLine;
    // Polls every frame, so whoever adds or removes tiles need not notify the grid. The key mixes
    // the child addresses in order (key * 31 + address), so a swap of two tiles normally changes
    // it as well as an added or removed one. Children waiting for destruction are left out of both
    // the key and the layout, so their cells close up at once.
    void Update() override {
        std::size_t shown = 0, key = 0;
        for (const auto& child : gameObject()->children())
            if (child && !child->IsDestroyRequested()) key = key * 31 + reinterpret_cast<std::size_t>(child.get()), ++shown;
        // `count` starts at the largest size_t because an empty grid gives key 0, the same as the
        // initial `laidOut`. Without that the first pass over an empty tab would return here and
        // never switch the empty line on.
        if (key == laidOut && shown == count) return;
        laidOut = key;
        count = shown;
        int i = 0;
        for (const auto& child : gameObject()->children()) {
            if (!child || child->IsDestroyRequested()) continue;
            auto* rect = RectOf(child.get());
            // Anchored and pivoted at the top centre, so a tile keeps its distance from the
            // content's top when the content's height changes below.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 1};
            const int column = i % kTileColumns, row = i / kTileColumns;
            // Columns 0, 1, 2 stand at x = -216, 0, 216. Tile i = 4 is column 1 of row 1: x = 0, y
            // = -16 - 216 = -232. Tiles follow the child order as it is; nothing is sorted here.
            rect->anchoredPosition = {(static_cast<float>(column) - 1) * (kTile + kTileGap), -kTileGap - static_cast<float>(row) * (kTile + kTileGap)};
            ++i;
        }
        // Rounds up, so a part-filled row counts: 4 tiles give (4 + 2) / 3 = 2 rows, and the
        // height below becomes 16 + 2 * 216 = 448. No tiles give 0 rows and a height of 16.
        const int rows = (i + kTileColumns - 1) / kTileColumns;
        // The width is 0 because the content's anchors span the view, so sizeDelta.x only adds to
        // the view's width.
        RectOf(gameObject())->sizeDelta = {0, kTileGap + static_cast<float>(rows) * (kTile + kTileGap)};
        if (GameObject* empty = emptyLine.Get()) empty->SetActive(i == 0);
    }

private:
    std::size_t laidOut = 0, count = static_cast<std::size_t>(-1);
};

// A scroll view over `parent`'s area below `top`, its content anchored at the top (or, with `fromBottom`,
// at the bottom), scrolling one way.
engine::ScrollRect* ScrollView(const std::string& name, GameObject* parent, float top, float bottom, bool vertical, bool fromBottom,
                               engine::RectTransform*& content) {
    // `content` is an output: the caller receives the scrolled rect through it and must give it a
    // size, since it leaves here with no extent along the scrolling axis.
    GameObject* view = Stretched(name, parent);
    RectOf(view)->SetOffsetMax({0, -top});
    RectOf(view)->SetOffsetMin({0, bottom});
    // An invisible image over the whole view, so a drag can start in the gaps between the
    // content's items too.
    auto* hit = view->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    GameObject* contentObject = GameObject::Create("Content", view, true);
    content = RectOf(contentObject);
    if (vertical) {
        // Anchor and pivot share one edge, so content that grows keeps that edge in place and
        // extends away from it: downwards from the top, or upwards from the bottom.
        const float edge = fromBottom ? 0.f : 1.f;
        content->anchorMin = {0, edge};
        content->anchorMax = {1, edge};
        content->pivot = {0.5f, edge};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
    }
    content->sizeDelta = {0, 0};
    scroll->content = content;
    return scroll;
}

// ---- The jigsaw ----

// One picture page: the picture under its pieces, the lock of a page still closed, the progress under it.
JigsawModule* BuildJigsawPage(GameObject* pagesContent, int index) {
    GameObject* page = PlacedChild("Page_" + std::to_string(index), pagesContent, {0, 0.5f}, {kPageWidth, kPageHeight},
                                   {kPageWidth * static_cast<float>(index), 0});
    // The pivot on the left edge makes the x given above the page's left side, so pages 0, 1, 2
    // begin at 0, 640 and 1280.
    RectOf(page)->pivot = {0, 0.5f};
    auto* module = page->AddComponent<JigsawModule>();
    GameObject* frame = PlacedChild("Frame", page, {0.5f, 1}, {kPictureSide + 24, kPictureSide + 24}, {0, 0});
    engine::Image* frameImage = Picture(frame, GallerySpriteNames::frame);
    frameImage->type = engine::Image::Type::Sliced;
    GameObject* area = PlacedChild("ImageModule", frame, {0.5f, 0.5f}, {kPictureSide, kPictureSide});
    module->imageModuleRT = RectOf(area);
    // Created before its siblings, so it is drawn lowest: the picture covers it once shown, then
    // come the plate for the pieces and the lock over all of them. Keep this order of creation.
    Line(PlacedChild("Loading", area, {0.5f, 0.5f}, {kPictureSide, 60}), 28, popup::kBody, 177);
    GameObject* holder = Stretched("Image", area);
    auto* image = holder->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // Hidden at first so the loading line can be seen. The module gets both the object, to switch
    // it, and the image on it.
    holder->SetActive(false);
    module->imageModuleObject = holder;
    module->m_Image = image;
    module->jigsawPlate = RectOf(Stretched("Plate", area));
    GameObject* lock = Stretched("GlobalLock", area);
    // This dark sheet takes the pointer, so a press on a locked page does not reach what lies
    // under it.
    Picture(lock, ResultSpriteNames::white, true)->color = Color(0.08f, 0.05f, 0.16f, 0.82f);
    Picture(PlacedChild("Lock", lock, {0.5f, 0.5f}, {160, 160}, {0, 50}), GallerySpriteNames::lock);
    Line(PlacedChild("Text", lock, {0.5f, 0.5f}, {480, 100}, {0, -90}), 30, popup::kBody, kTextLocked, true);
    lock->SetActive(false);
    module->globalLock = lock;
    GameObject* progress = PlacedChild("TextArea", page, {0.5f, 0}, {220, 56}, {0, 8});
    Plate(progress, kPlate);
    // No text index: the module is handed the label and no string of the table is bound to it.
    module->clearText = Line(Stretched("Text", progress), 30, popup::kGoldText);
    module->textArea = progress;
    return module;
}

GameObject* BuildJigsaw(GameObject* parent) {
    GameObject* root = Stretched("Jigsaw", parent);
    // Switched off before anything is added, so the components below are not enabled while their
    // fields are still unset; EventScreenSwitch turns the root on later.
    root->SetActive(false);
    auto* manager = root->AddComponent<JigsawManager>();
    // The theme and the time left.
    GameObject* title = PlacedChild("Theme", root, {0.5f, 1}, {640, 52}, {0, -6});
    auto* theme = title->AddComponent<ShownText>();
    theme->label = Line(title, 40, popup::kGoldText);
    // Read through the instance at each showing, so a theme that changed since the screen was
    // built appears the next time it opens.
    theme->text = [] { return RandomManager::Instance()->currentJigsawTheme_Localized; };
    GameObject* left = PlacedChild("TimeLeft", root, {0.5f, 1}, {640, 40}, {0, -58});
    // Aligned right while the count beside it is aligned left, so the two read as one line
    // whatever the caption's length in a language.
    Line(PlacedChild("Caption", left, {0, 0.5f}, {330, 40}, {0, 0}), 24, popup::kBody, kTextEventEndsIn)->alignment = TextAlign::MiddleRight;
    auto* countdown = PlacedChild("Count", left, {1, 0.5f}, {300, 40})->AddComponent<RemainTimeSetter>();
    countdown->eventTimeType = EventTimeType::EVENT;
    countdown->printText = AddLabel(countdown->gameObject(), 26, TextAlign::MiddleLeft, Color::White(), true);
    RectOf(countdown->gameObject())->pivot = {1, 0.5f};

    GameObject* pager = PlacedChild("Pager", root, {0.5f, 1}, {kPageWidth, kPageHeight}, {0, -kPagerTop});
    pager->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);
    pager->AddComponent<engine::RectMask>();
    auto* scroll = pager->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia the pages stop where the drag ends instead of coasting on past a page.
    scroll->inertia = false;
    GameObject* pages = GameObject::Create("Pages", pager, true);
    engine::RectTransform* content = RectOf(pages);
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {kPageWidth * JigsawManager::kPages, 0};
    scroll->content = content;
    // The array index, the page's place in the row and its dot below share the same number; keep
    // them in step.
    for (int i = 0; i < JigsawManager::kPages; ++i) manager->jigsawModules[static_cast<std::size_t>(i)] = BuildJigsawPage(pages, i);
    auto* snapper = pager->AddComponent<DragSnapper>();
    manager->dragSnapper = snapper;

    GameObject* dots = PlacedChild("Dots", root, {0.5f, 1}, {120, 24}, {0, -(kPagerTop + kPageHeight + 10)});
    for (int i = 0; i < JigsawManager::kPages; ++i) {
        // Centred for three pages: x = -36, 0, 36.
        const Vector2 at{(static_cast<float>(i) - 1) * 36, 0};
        Picture(PlacedChild("Dot_" + std::to_string(i), dots, {0.5f, 0.5f}, {20, 20}, at), GallerySpriteNames::dot)->color = Color(1, 1, 1, 0.35f);
        // The gold dot is created after the faint one and is 2 units larger, so it covers it
        // fully. Only the gold dots go to the manager, in page order; the faint ones stay as they
        // are.
        GameObject* on = PlacedChild("On_" + std::to_string(i), dots, {0.5f, 0.5f}, {22, 22}, at);
        Picture(on, GallerySpriteNames::dot)->color = popup::kGoldText;
        manager->pageDots.emplace_back(on);
    }

    // The listeners hold this Ref rather than a raw pointer, so a click that arrives once the
    // manager is gone does nothing.
    engine::Ref<JigsawManager> owner = manager;
    const popup::ButtonParts play = popup::CapsuleButton("PlayButton", root, {320, 100}, {0, 12}, kTextPlay);
    play.back->color = Color::FromRGBA8(72, 200, 120);
    play.button->onClicked.AddListener([owner] {
        if (JigsawManager* m = owner.Get()) m->OnClick_Play();
    });
    manager->playButton = play.button->gameObject();
    const popup::ButtonParts jump = popup::CapsuleButton("JumpButton", root, {320, 100}, {0, 12}, kTextNextPuzzle);
    jump.back->color = Color::FromRGBA8(236, 112, 60);
    jump.button->onClicked.AddListener([owner] {
        if (JigsawManager* m = owner.Get()) m->OnClick_Jump();
    });
    manager->jumpButton = jump.button->gameObject();
    // Jump occupies the same place as Play, so the two must not be shown together; the screen
    // starts with Play.
    jump.button->gameObject()->SetActive(false);
    // Beside Play, whatever the screen's width.
    GameObject* next = PlacedChild("NextButton", root, {0.5f, 0}, {88, 88}, {236, 18});
    // Spans x = 192 to 280 from the centre, 32 clear of Play's right edge at 160. The picture
    // takes the pointer, as the button needs a surface to press.
    Picture(next, PopupSpriteNames::slot, true);
    Line(PlacedChild("Arrow", next, {0.5f, 0.5f}, {80, 80}, {2, 2}), 48, popup::kGoldText)->text = ">";
    OnClick(next, [owner] {
        if (JigsawManager* m = owner.Get()) m->OnClick_Next();
    });
    return root;
}

// ---- The adventure ----

GameObject* BuildAdventure(GameObject* parent) {
    GameObject* root = Stretched("Adventure", parent);
    root->SetActive(false);
    auto* manager = root->AddComponent<AdventureManager>();
    engine::RectTransform* content = nullptr;
    // The path scrolls between the title and the Play button.
    ScrollView("Path", root, 112, 128, true, true, content);
    // The height is read straight after the manager is added, so `contentsSize` has to hold its
    // value from construction. Being anchored at the bottom, the path grows upwards from its
    // start.
    content->sizeDelta = {0, manager->contentsSize};
    manager->contents = content;
    // Ends 102 below the top, 10 short of where the scroll view begins; the view's lower edge at
    // 128 likewise stays clear of the Play button.
    GameObject* title = PlacedChild("Title", root, {0.5f, 1}, {560, 96}, {0, -6});
    Plate(title, kPlateSolid);
    Line(PlacedChild("Text", title, {0.5f, 1}, {520, 48}, {0, -4}), 36, popup::kGoldText, kTextAdventure);
    auto* countdown = PlacedChild("TimeLeft", title, {0.5f, 0}, {520, 40}, {0, 4})->AddComponent<RemainTimeSetter>();
    countdown->eventTimeType = EventTimeType::EVENT;
    countdown->printText = Line(countdown->gameObject(), 24, Color::White());
    engine::Ref<AdventureManager> owner = manager;
    const popup::ButtonParts play = popup::CapsuleButton("PlayButton", root, {340, 100}, {0, 12}, kTextPlay);
    play.back->color = Color::FromRGBA8(72, 200, 120);
    play.button->onClicked.AddListener([owner] {
        if (AdventureManager* m = owner.Get()) m->OnClick_Play();
    });
    manager->playButton = play.button->gameObject();
    return root;
}

// Shows the screen of the event that runs now.
class EventScreenSwitch final : public engine::Component {
public:
    engine::Ref<GameObject> jigsaw, adventure, noEvent;
    // The choice is made only on being shown: exactly one of the three screens is left on, and any
    // event other than the two handled ones falls to the no-event line. An event that changes
    // while the screen is open shows at the next opening.
    void OnEnable() override {
        const SpecialEventType running = EventManager::Instance()->currentEvent;
        if (GameObject* j = jigsaw.Get()) j->SetActive(running == SpecialEventType::JIGSAW_PUZZLE);
        if (GameObject* a = adventure.Get()) a->SetActive(running == SpecialEventType::ADVENTURE);
        if (GameObject* n = noEvent.Get())
            n->SetActive(running != SpecialEventType::JIGSAW_PUZZLE && running != SpecialEventType::ADVENTURE);
    }
};

}  // namespace

// The sprites are registered first because the builders below name them while creating their
// pictures.
EventScreenObjects BuildEventScreen(GameObject* body) {
    RegisterGallerySprites();
    EventScreenObjects objects;
    objects.root = Stretched("EventScreen", body);
    // The switch is added before its three targets exist. Should it be enabled right away, its
    // Refs are empty and it does nothing, so the choice is made at a later showing.
    auto* choose = objects.root->AddComponent<EventScreenSwitch>();
    objects.noEvent = PlacedChild("NoEvent", objects.root, {0.5f, 0.5f}, {600, 160});
    Line(objects.noEvent, 34, popup::kBody, kTextNoEvent, true);
    objects.jigsaw = BuildJigsaw(objects.root);
    objects.adventure = BuildAdventure(objects.root);
    choose->jigsaw = objects.jigsaw;
    choose->adventure = objects.adventure;
    choose->noEvent = objects.noEvent;
    return objects;
}

// CollectionManager's instance has to exist before this call: it is dereferenced at once to
// receive the three grids.
GameObject* BuildCollectionScreen(GameObject* body) {
    RegisterGallerySprites();
    GameObject* root = Stretched("CollectionScreen", body);
    CollectionManager& collections = *CollectionManager::Instance();
    GameObject* tabs = PlacedChild("Tabs", root, {0.5f, 1}, {660, 80}, {0, -12});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    // `kTextTabs` is indexed by the same counter, so a further collection type needs a further
    // caption there, and the tab positions are centred for three.
    for (int i = 0; i < kCollectionTypeCount; ++i) {
        GameObject* tab = PlacedChild("Tab_" + std::to_string(i), tabs, {0.5f, 0.5f}, {210, 72}, {(static_cast<float>(i) - 1) * 220, 0});
        Plate(tab, kPlate, true);
        // Lies between the tab's plate and its text, so the pink highlight covers the plate but
        // leaves the caption readable.
        GameObject* on = Stretched("On", tab);
        Plate(on, Color::FromRGBA8(236, 92, 164));
        Line(Stretched("Text", tab), 28, Color::White(), kTextTabs[i]);
        engine::RectTransform* content = nullptr;
        ScrollView("Grid_" + std::to_string(i), root, 104, 0, true, false, content);
        GameObject* grid = content->gameObject();
        GameObject* view = grid->parent();
        // Attached to the view, not the grid: as a child of the grid it would be counted and
        // placed as a tile, and it would scroll with the content.
        GameObject* empty = PlacedChild("Empty", view, {0.5f, 0.5f}, {600, 180});
        Plate(empty, kPlate);
        Line(PlacedChild("Text", empty, {0.5f, 0.5f}, {560, 150}), 30, popup::kBody, kTextEmpty, true);
        grid->AddComponent<TileGrid>()->emptyLine = empty;
        // The tab's number doubles as the collection type: the grid stored at i is the one whose
        // tab later calls ChangeType(i).
        collections.tabParentArray[static_cast<std::size_t>(i)] = grid;
        view->SetActive(i == 0);
        on->SetActive(i == 0);
        auto* toggle = tab->AddComponent<engine::Toggle>();
        // The toggle draws no change of its own; the listener below switches the highlight.
        toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
        toggle->SetGroup(group);
        // Set before the listener is attached, so building the screen does not call ChangeType.
        // That is why the first view and highlight were switched on by hand above.
        if (i == 0) toggle->SetIsOn(true);
        engine::Ref<GameObject> viewRef = view, onRef = on;
        // Runs for the tab that turns off as well as the one that turns on: the first hides its
        // view and highlight, the second shows its own, and only the second changes the manager's
        // type.
        toggle->onValueChanged.AddListener([viewRef, onRef, i](bool isOn) {
            if (GameObject* v = viewRef.Get()) v->SetActive(isOn);
            if (GameObject* o = onRef.Get()) o->SetActive(isOn);
            if (isOn) CollectionManager::Instance()->ChangeType(i);
        });
    }
    return root;
}

// Works by switching the footer's toggle instead of showing the screen directly, so the footer's
// selection and the visible page stay in agreement.
void OpenEventPage() {
    // The footer's event tab slides the screen in and asks for its window name; a first visit's tutorial,
    // opened as the screen shows, takes over from it.
    const ToggleController* footer = EventManager::Instance()->footerToggle.Get();
    // Does nothing if the footer is gone or has too few toggles; the size test must come before
    // the indexing.
    if (!footer || footer->_togglesArray.size() <= kEventTab) return;
    if (engine::Toggle* tab = footer->_togglesArray[kEventTab].Get()) tab->SetIsOn(true);
}

}  // namespace scenes
