// The templates of the picture screens (the picture tile, the jigsaw piece, the adventure path), the jigsaw
// and adventure tutorial popups, and the gallery viewer popup that stands hidden over every screen.
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "game/GameThemes.h"
#include "meta/AdventureSetter.h"
#include "meta/DragObject.h"
#include "meta/DragZoom.h"
#include "meta/EventTutorialSetter.h"
#include "meta/GalleryManager.h"
#include "meta/GalleryModule.h"
#include "meta/JigsawPiece.h"
#include "scenes/EventsPainting.h"
#include "scenes/GalleryPainting.h"
#include "scenes/GalleryScreens.h"
#include "scenes/Palette.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/ResultPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/LevelButtonSetter.h"
#include "ui/LocalizingText.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using popup::Picture;
using popup::Stretched;

// Text indexes of the string table.
constexpr int kTextOk = 30;
constexpr int kTextJigsawPuzzle = 185;
constexpr int kTextAdventure = 186;
// BuildTutorial receives these arrays as bare pointers with a separate count, so the 3 and 2
// passed in RegisterTemplates have to follow any change of length.
constexpr int kTextJigsawHowTo[3] = {139, 140, 141};
constexpr int kTextAdventureHowTo[2] = {142, 143};
constexpr int kTextReplay = 175;
constexpr int kTextRemoveBookmark = 176;
constexpr int kTextLoading = 177;
constexpr int kTextCannotLoad = 183;

constexpr const char* kTileTemplate = "Prefabs/Gallery/Module.Image";
constexpr const char* kPieceTemplate = "Prefabs/Jigsaw/Piece";
constexpr float kTileSize = 200;
// BuildPath writes this 50 out again in the sine that places the flag, so the two numbers change
// together.
constexpr int kPathSteps = 50;
constexpr float kStepSize = 96;
constexpr float kStepRise = 100;  // from one step to the next up the path
// Step i stands at 110 + 100 * i: the first at 110, the last, with index 49, at 5010.
constexpr float kPathStart = 110;  // the first step's height above the path's bottom
constexpr popup::OpenCloseLook kOpenClose{0.25f, 0.2f, 0.6f, 1.04f};

// A negative textIndex adds no LocalizingText, which leaves the text for other code to set, as
// with the number on a path step.
engine::Text* Line(GameObject* object, int size, Color color = Color::White(), int textIndex = -1, bool wrap = false) {
    engine::Text* text = AddLabel(object, size, TextAlign::MiddleCenter, color, true);
    text->wrap = wrap;
    if (textIndex >= 0) object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    return text;
}

// ---- The picture tile ----

GameObject* BuildTile(GameObject* parent) {
    // Runs again for each tile built, besides the call in BuildGalleryParts, so registering has to
    // tolerate repeats.
    RegisterGallerySprites();
    GameObject* tile = GameObject::Create("Module.Image", parent, true);
    RectOf(tile)->Place({0.5f, 0.5f}, {kTileSize, kTileSize});
    engine::Image* back = Picture(tile, ResultSpriteNames::plate, true);
    back->type = engine::Image::Type::Sliced;
    back->color = Color::FromRGBA8(52, 30, 96, 235);
    auto* module = tile->AddComponent<GalleryModule>();
    // Under the picture: the line that tells it is still coming.
    Line(PlacedChild("Loading", tile, {0.5f, 0.5f}, {kTileSize - 24, 40}), 20, popup::kBody, kTextLoading);
    GameObject* holder = PlacedChild("Image", tile, {0.5f, 0.5f}, {kTileSize - 16, kTileSize - 16});
    auto* image = holder->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // The picture lies over the tile but takes no pointer, so a tap on it still reaches the tile's
    // button.
    image->raycastTarget = false;
    // Starts hidden so that the loading line is seen. The module gets both the holder, to switch
    // it, and the image, to fill it.
    holder->SetActive(false);
    module->imageModuleObject = holder;
    module->m_Image = image;
    engine::Image* frame = Picture(Stretched("Frame", tile), GallerySpriteNames::frame);
    frame->type = engine::Image::Type::Sliced;
    // The listener keeps a Ref and tests what Get returns at each click, so a click that finds the
    // module gone does nothing. The other buttons built here follow the same pattern.
    engine::Ref<GalleryModule> owner = module;
    tile->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (GalleryModule* m = owner.Get()) m->OnClick_SelectModule();
    });
    return tile;
}

// ---- The jigsaw piece: its cover, the selection ring, and the button that selects it ----

GameObject* BuildPiece(GameObject* parent) {
    RegisterGallerySprites();
    GameObject* object = GameObject::Create("Jigsaw.Piece", parent, true);
    RectOf(object)->Place({0, 1}, {64, 64});
    // A fully transparent image on the piece's own object gives the pointer something to hit.
    // Because it is separate from the cover and the ring, the piece can still be pressed while
    // either is switched off.
    auto* hit = object->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);
    auto* piece = object->AddComponent<JigsawPiece>();
    GameObject* cover = Stretched("Cover", object);
    piece->pieceObject = cover;
    piece->imageBack = Picture(Stretched("Back", cover), GallerySpriteNames::piece);
    // The lock mark is the plain white dot, not the padlock picture. As a child of the cover it
    // disappears along with it.
    GameObject* lock = PlacedChild("Lock", cover, {0.5f, 0.5f}, {28, 28});
    piece->imageLock = Picture(lock, GallerySpriteNames::dot);
    // A sibling of the cover, not its child, so the selection can show whether or not the cover
    // does. It is created after the cover to lie over it, and starts hidden.
    GameObject* selected = Stretched("Selected", object);
    engine::Image* ring = Picture(selected, GallerySpriteNames::frame);
    ring->type = engine::Image::Type::Sliced;
    ring->color = popup::kGoldText;
    piece->selectedObject = selected;
    selected->SetActive(false);
    engine::Ref<JigsawPiece> owner = piece;
    object->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (JigsawPiece* p = owner.Get()) p->OnSelected();
    });
    return object;
}

// ---- The adventure path: 50 round buttons winding up from the bottom, the flag at the top ----

// One step: the locked, current and cleared faces and its number.
LevelButtonSetter* BuildStep(GameObject* path, int index) {
    // The path sways up to 150 to either side and repeats about every 11.4 steps: index 0 gives x
    // = 0, index 3 gives 150 * sin(1.65), about 149.6. BuildPath uses the same formula for the
    // stones and the flag, so a change here has to be made there too.
    const float x = 150 * std::sin(static_cast<float>(index) * 0.55f);
    GameObject* slot = PlacedChild("Step_" + std::to_string(index + 1), path, {0.5f, 0}, {kStepSize, kStepSize},
                                   {x, kPathStart + static_cast<float>(index) * kStepRise});
    auto* button = slot->AddComponent<LevelButtonSetter>();
    // Indexed by status, so the order of the colours has to match the values of
    // LevelButtonSetter's status constants, which the loop compares with its counter.
    const Color faces[3] = {Color::FromRGBA8(150, 140, 175), Color::FromRGBA8(255, 150, 60), Color::FromRGBA8(72, 200, 120)};
    for (int status = 0; status < 3; ++status) {
        GameObject* face = Stretched("Status_" + std::to_string(status), slot);
        Picture(face, GallerySpriteNames::step, status == LevelButtonSetter::kCurrent)->color = faces[status];
        if (status == LevelButtonSetter::kLocked) Picture(PlacedChild("Lock", face, {0.5f, 0}, {34, 34}, {30, 4}), GallerySpriteNames::lock);
        if (status == LevelButtonSetter::kCleared)
            Picture(PlacedChild("Check", face, {0.5f, 0}, {36, 36}, {30, 2}), "Event_Check");
        // Appended in status order, which makes the position in statusArray the status itself. The
        // lookup by kCurrent below relies on that.
        button->statusArray.emplace_back(face);
    }
    // Added after the three faces, so the number lies over whichever one is showing.
    button->levelText = Line(PlacedChild("Number", slot, {0.5f, 0.5f}, {kStepSize, 50}, {0, 2}), 36);
    // Only the current step plays; the others take the tap and do nothing.
    engine::Ref<LevelButtonSetter> owner = button;
    // The button sits on the current face alone, and the listener still checks the status at the
    // moment of the click, since the status may have changed after the step was built.
    button->statusArray[LevelButtonSetter::kCurrent]->AddComponent<CleanButton>()->onClicked.AddListener([owner] {
        if (LevelButtonSetter* b = owner.Get(); b && b->status == LevelButtonSetter::kCurrent) b->OnClick_Play();
    });
    return button;
}

GameObject* BuildPath(GameObject* parent) {
    RegisterGallerySprites();
    // The tick on a cleared step, Event_Check, belongs to the events atlas and not to the
    // gallery's.
    RegisterEventsSprites();
    GameObject* path = GameObject::Create("Adventure", parent, true);
    engine::RectTransform* rect = RectOf(path);
    // The path takes exactly its parent's rectangle and sets no height of its own. The steps are
    // measured from the bottom edge, so the room for all of them, up to the flag at 5110, has to
    // come from the parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* setter = path->AddComponent<AdventureSetter>();
    // The stones between the steps, under them.
    GameObject* stones = Stretched("Stones", path);
    // Each of the 49 gaps between steps gets two stones, at a third and two thirds of the way, 98
    // in all. A fractional index t in the steps' own formula keeps them on the curve: for i = 0
    // and k = 1, t is 0.33 and the stone lands at about x = 27, y = 143.
    for (int i = 0; i + 1 < kPathSteps; ++i) {
        for (int k = 1; k <= 2; ++k) {
            const float t = static_cast<float>(i) + static_cast<float>(k) / 3.f;
            const Vector2 at{150 * std::sin(t * 0.55f), kPathStart + t * kStepRise};
            Picture(PlacedChild("Stone", stones, {0.5f, 0}, {14, 14}, at), GallerySpriteNames::dot)->color = Color(1, 1, 1, 0.45f);
        }
    }
    // Filled in path order, so the setter's entry i is the step numbered i + 1.
    for (int i = 0; i < kPathSteps; ++i) setter->levelButtonSetters.emplace_back(BuildStep(path, i));
    // The flag takes the place a further step would have, with index 50: 110 + 5000 = 5110 high
    // and about 105 to the right.
    const float top = kPathStart + static_cast<float>(kPathSteps) * kStepRise;
    Picture(PlacedChild("Flag", path, {0.5f, 0}, {120, 120}, {150 * std::sin(50 * 0.55f), top}), GallerySpriteNames::flag);
    return path;
}

// ---- The event tutorials: a card of its lines and an OK button ----

GameObject* BuildTutorial(GameObject* parent, const char* name, PopupType type, int title, const int* lines, int count) {
    RegisterPopupSprites();
    RegisterResultSprites();
    GameObject* root = GameObject::Create(name, parent, true);
    RectOf(root)->Stretch();
    popup::AddOpenClose(root, kOpenClose);
    auto* shown = root->AddComponent<Popup>();
    shown->backgroundColor = Color(0, 0, 0, 0.6f);
    // The root goes off before the setter is added and on again only at the end, so when it
    // becomes active the type, the popup, the card and the button are already in place.
    root->SetActive(false);
    auto* setter = root->AddComponent<EventTutorialSetter>();
    setter->popupType = type;
    setter->popup = shown;
    // The card grows with its lines: each line block, then the OK button under the last.
    const float height = 170 + 130 * static_cast<float>(count) + 130;
    // Three lines make a card 690 high, two make one of 560.
    GameObject* panel = PlacedChild("Panel", root, {0.5f, 0.5f}, {popup::kPanelWidth, height});
    Picture(panel, PopupSpriteNames::panel, true)->type = engine::Image::Type::Sliced;
    GameObject* ribbon = PlacedChild("Ribbon", panel, {0.5f, 1}, {540, 110}, {0, 30});
    Picture(ribbon, PopupSpriteNames::ribbon);
    Line(PlacedChild("Title", ribbon, {0.5f, 0.5f}, {460, 60}, {0, 8}), 36, Color::White(), title);
    // The blocks hang at -130, -260 and -390 from the card's top. This spacing equals the 130 that
    // each line adds to the height, so the two have to change together or the last line runs into
    // the button.
    for (int i = 0; i < count; ++i)
        Line(PlacedChild("Line_" + std::to_string(i), panel, {0.5f, 1}, {540, 120}, {0, -130 - 130 * static_cast<float>(i)}), 28,
             popup::kBody, lines[i], true);
    const popup::ButtonParts ok = popup::CapsuleButton("OkButton", panel, {300, 96}, {0, 40}, kTextOk);
    ok.back->color = Color::FromRGBA8(72, 200, 120);
    engine::Ref<EventTutorialSetter> owner = setter;
    ok.button->onClicked.AddListener([owner] {
        if (EventTutorialSetter* s = owner.Get()) s->OnButton_Close();
    });
    root->SetActive(true);
    return root;
}

// Stores builders under their template names and builds nothing yet. Each object is made when its
// template is asked for.
void RegisterTemplates(PopupList& popups) {
    engine::Templates::Register(kTileTemplate, BuildTile);
    engine::Templates::Register(kPieceTemplate, BuildPiece);
    engine::Templates::Register(std::string(EventDefine::path_Adventure_Prefab), BuildPath);
    // Both names have to be set before the Format calls below, because the keys of the tutorial
    // templates are composed from them. A popup looked up through the same format and name then
    // finds its builder.
    popups.fullscreen_Jigsaw = "Jigsaw";
    popups.fullscreen_Adventure = "Adventure";
    // A template builder takes only the parent, so the lambda supplies the name, the type and the
    // texts that set this tutorial apart.
    engine::Templates::Register(Format(popups.fullscreen_Format, popups.fullscreen_Jigsaw), [](GameObject* parent) {
        return BuildTutorial(parent, "Fullscreen.Jigsaw", PopupType::TUTORIAL_JIGSAW, kTextJigsawPuzzle, kTextJigsawHowTo, 3);
    });
    engine::Templates::Register(Format(popups.fullscreen_Format, popups.fullscreen_Adventure), [](GameObject* parent) {
        return BuildTutorial(parent, "Fullscreen.Adventure", PopupType::TUTORIAL_ADVENTURE, kTextAdventure, kTextAdventureHowTo, 2);
    });
}

// ---- The viewer: the picture or the video over a dark wash, the buttons under it ----

popup::ButtonParts ViewerButton(GameObject* bar, const char* name, float x, int caption, Color tone) {
    popup::ButtonParts parts = popup::CapsuleButton(name, bar, {300, 96}, {x, 0}, caption);
    parts.back->color = tone;
    parts.text->fontSize = 30;
    return parts;
}

void BuildViewer(engine::Scene& scene, UIManager& ui) {
    // A canvas of its own at the popups' depth: the viewer stands hidden there all the time, and the popup
    // canvas keeps holding only the popups that are up.
    constexpr int kViewerOrder = 20;
    GameObject* canvasObject = GameObject::CreateInScene("GalleryCanvas", scene, true);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = kViewerOrder;
    // The viewer's controller stays on while its popup is hidden, so its changes can run.
    auto* viewer = canvasObject->AddComponent<GalleryManager>();
    GameObject* root = GameObject::Create("Gallery.Viewer", canvasObject, true);
    RectOf(root)->Stretch();
    popup::AddOpenClose(root, kOpenClose);
    auto* shown = root->AddComponent<Popup>();
    shown->backgroundColor = Color(0, 0, 0, 0.85f);
    // The opener is given the popup that already exists in the scene. It hangs on the canvas and
    // not under the root, so hiding the viewer leaves it active.
    auto* opener = GameObject::Create("GalleryOpener", canvasObject)->AddComponent<PopupOpener>();
    opener->popupInScene = shown;
    opener->defaultParent = canvasObject->transform();
    viewer->popupOpener = opener;

    // The picture pans and zooms inside a frame of its own.
    GameObject* view = PlacedChild("View", root, {0.5f, 0.5f}, {700, 700}, {0, 60});
    GameObject* picture = Stretched("Picture", view);
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    auto* drag = picture->AddComponent<DragObject>();
    auto* zoom = picture->AddComponent<DragZoom>();
    // Dragging and zooming work on the same picture and each refers to the other, so both
    // components have to exist before they are linked.
    drag->dragZoom = zoom;
    zoom->dragObject = drag;
    viewer->imageScreenObject = picture;
    viewer->m_imageScreen = image;
    viewer->dragObject = drag;
    viewer->dragZoom = zoom;
    GameObject* video = Stretched("Video", view);
    auto* screen = video->AddComponent<engine::Image>();
    screen->preserveAspect = true;
    // The video covers the same frame as the picture. Without this it would catch the pointer
    // ahead of the picture, where dragging and zooming are handled.
    screen->raycastTarget = false;
    viewer->videoScreenObject = video;
    viewer->m_VideoScreen = screen;
    // Placed under the root, so the player is inactive whenever the viewer is hidden.
    auto* player = GameObject::Create("VideoPlayer", root)->AddComponent<engine::VideoPlayer>();
    player->isLooping = true;
    viewer->m_VideoPlayer = player;
    // The picture, the video, this notice and the failure notice share one frame and are all left
    // active here. GalleryManager holds a reference to each, so which of them shows is its
    // decision.
    GameObject* preparing = PlacedChild("Preparing", view, {0.5f, 0.5f}, {400, 60});
    Line(preparing, 30, Color::White(), kTextLoading);
    viewer->videoPrepareObject = preparing;
    GameObject* failed = PlacedChild("Failed", view, {0.5f, 0.5f}, {560, 120});
    Line(failed, 30, popup::kBody, kTextCannotLoad, true);
    viewer->failedObject = failed;

    GameObject* bar = PlacedChild("Buttons", root, {0.5f, 0}, {700, 110}, {0, 120});
    // The two buttons are 300 wide with centres 340 apart, which leaves a gap of 40 and uses 640
    // of the bar's 700.
    const popup::ButtonParts replay = ViewerButton(bar, "ReplayButton", -170, kTextReplay, Color::FromRGBA8(72, 200, 120));
    const popup::ButtonParts remove = ViewerButton(bar, "RemoveBookmarkButton", 170, kTextRemoveBookmark, Color::FromRGBA8(236, 92, 120));
    viewer->replayButton = replay.button->gameObject();
    viewer->removeBookmark = remove.button->gameObject();
    engine::Ref<GalleryManager> owner = viewer;
    replay.button->onClicked.AddListener([owner] {
        if (GalleryManager* g = owner.Get()) g->OnClick_Replay();
    });
    remove.button->onClicked.AddListener([owner] {
        if (GalleryManager* g = owner.Get()) g->OnClick_RemoveBookmark();
    });
    GameObject* close = PlacedChild("CloseButton", root, {1, 1}, {96, 96}, {-24, -36});
    // With the pivot as well as the anchor in the top right corner, the offset runs from corner to
    // corner: the button's right edge is 24 inside the root's and its top edge 36 below.
    RectOf(close)->pivot = {1, 1};
    Picture(close, ResultSpriteNames::close, true);
    auto* closeButton = close->AddComponent<CleanButton>();
    closeButton->onClicked.AddListener([owner] {
        if (GalleryManager* g = owner.Get()) g->OnClick_PopupClose();
    });
    // The UI manager receives the close button itself, so a click raised through it runs the same
    // OnClick_PopupClose as a tap.
    ui.backButton_gallery = closeButton;
    // The viewer stands hidden until a tile opens it.
    root->SetActive(false);
}

}  // namespace

// Replaces the whole list of themes. Clearing first means a second call still leaves six entries,
// not twelve. Each entry is a pair of a lighter and a deeper tone of one hue, and their order is
// kept.
void SetJigsawPieceThemes(GameThemes& themes) {
    const std::array<std::array<Color, 2>, 6> tones{{
        {Color::FromRGBA8(255, 158, 196), Color::FromRGBA8(214, 70, 150)},
        {Color::FromRGBA8(178, 150, 255), Color::FromRGBA8(120, 80, 210)},
        {Color::FromRGBA8(130, 196, 255), Color::FromRGBA8(50, 130, 220)},
        {Color::FromRGBA8(132, 226, 178), Color::FromRGBA8(40, 160, 120)},
        {Color::FromRGBA8(255, 206, 120), Color::FromRGBA8(236, 140, 40)},
        {Color::FromRGBA8(255, 172, 140), Color::FromRGBA8(226, 92, 70)},
    }};
    themes.jigsawPieceColor.clear();
    for (const auto& tone : tones) themes.jigsawPieceColor.push_back({tone[0], tone[1]});
}

// The sprites are registered before the viewer is built, because BuildViewer asks for them by
// name. Both the PopupList and the UIManager must already exist, as their instances are
// dereferenced without a check. The events atlas is left to BuildPath, which registers it when a
// path is made.
void BuildGalleryParts(engine::Scene& scene) {
    RegisterGallerySprites();
    RegisterResultSprites();
    RegisterPopupSprites();
    RegisterTemplates(*PopupList::Instance());
    BuildViewer(scene, *UIManager::Instance());
}

}  // namespace scenes
