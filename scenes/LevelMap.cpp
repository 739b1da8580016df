/*
 * Assembles the level map's object tree out of placed rectangles, images and labels. BuildLevelMap
 * registers the sprites, registers BuildRow as a template and gives the template's name to the
 * scroll list, which makes its rows from it. BuildRow places the five slots and BuildLevelButton
 * fills each one, handing the parts to the slot's LevelButtonManager. The sprites have to be
 * registered before a row is built, because MapSprite looks each one up at the moment its picture
 * is made.
 */
#include "scenes/LevelMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "scenes/LevelMapPainting.h"
#include "scenes/UiTree.h"
#include "ui/LevelButtonManager.h"
#include "ui/LevelMapScrollCell.h"
#include "ui/LevelMapScrollController.h"
#include "ui/TransformScaler.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kSlotSize = 120;
constexpr float kStarSize = 30;
constexpr int kStarObjects = 3;

// A child centred on its parent's centre, `position` away from it.
GameObject* Centred(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    return PlacedChild(name, parent, {0.5f, 0.5f}, size, position);
}

std::shared_ptr<engine::Sprite> MapSprite(std::string_view name) { return engine::AtlasRegistry::Current().FindSprite(name); }

engine::Image* Picture(GameObject* object, std::string_view sprite) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = MapSprite(sprite);
    // This holds for the button faces too: no picture made here is a raycast target.
    image->raycastTarget = false;
    return image;
}

// Star object k - 1 shows k earned stars in a low arc, the rest of the three unlit.
GameObject* BuildStars(GameObject* button, int earned) {
    GameObject* stars = Centred("Star_" + std::to_string(earned), button, {3 * kStarSize + 8, kStarSize + 8}, {0, -54});
    for (int i = 0; i < kStarObjects; ++i) {
        // The stars' centres lie at -32, 0 and 32. With half a star of 15 they reach 47 to each
        // side, inside the parent's half width of 49.
        const float x = (static_cast<float>(i) - 1) * (kStarSize + 2);
        const float y = i == 1 ? 4.f : 0.f;
        GameObject* star = Centred("Star", stars, {kStarSize, kStarSize}, {x, y});
        Picture(star, i < earned ? GlobalDefine::atlasUI_StarSmall : GlobalDefine::atlasUI_StarSmallOff);
    }
    stars->SetActive(false);
    return stars;
}

LevelButtonManager* BuildLevelButton(GameObject* slot) {
    // The parts are made from back to front: the glow, the face over it, the frame, then the label
    // and the corner marks.
    GameObject* glow = Centred("CurrentLevelEffect", slot, {kLevelGlowSize, kLevelGlowSize});
    Picture(glow, LevelMapSpriteNames::glow);
    glow->SetActive(false);
    GameObject* face = Centred("LevelButton", slot, {kLevelButtonSize, kLevelButtonSize});
    // The button starts out grey with the locked label colour, and its frame, marks, glow and
    // stars hidden. The frame's first sprite is only a starting value.
    engine::Image* faceImage = Picture(face, GlobalDefine::atlasUI_LevelButtonGray);
    GameObject* frame = Centred("LevelOutline", slot, {kLevelFrameSize, kLevelFrameSize});
    engine::Image* frameImage = Picture(frame, GlobalDefine::atlasUI_LevelOutLine[0]);
    frame->SetActive(false);

    GameObject* labelObject = Centred("LevelLabel", slot, {kLevelButtonSize, 60}, {0, 2});
    // The colour follows the face: ButtonUpdate sets it.
    engine::Text* label = AddLabel(labelObject, 40, engine::TextAlign::MiddleCenter, LevelButtonManager::labelColorLocked, true);

    GameObject* pixel = Centred("PxLvImage", slot, {kLevelMarkSize, kLevelMarkSize}, {-42, 42});
    Picture(pixel, LevelMapSpriteNames::pixelMark);
    pixel->SetActive(false);
    GameObject* gift = Centred("Gift", slot, {kLevelMarkSize, kLevelMarkSize}, {42, 42});
    Picture(gift, LevelMapSpriteNames::gift);
    gift->SetActive(false);

    // Taller phones draw the row's buttons closer together; they shrink with the screen so they stay apart.
    slot->AddComponent<TransformScaler>();
    auto* button = slot->AddComponent<LevelButtonManager>();
    button->levelButtonImage = faceImage;
    button->levelOutlineImage = frameImage;
    button->levelLabel = label;
    button->PxLvImage = pixel;
    button->gift = gift;
    button->currentLevelEffect = glow;
    // starObject[k - 1] is the picture for k stars; there is none for zero.
    for (int k = 1; k <= kStarObjects; ++k) button->starObject.emplace_back(BuildStars(slot, k));
    return button;
}

// A row: the outer buttons hang from the row's edges, the inner ones ride on the road between them, so a
// narrower road on a taller screen draws the inner buttons together.
GameObject* BuildRow(GameObject* parent) {
    GameObject* row = GameObject::Create("ScrollCell", parent, true);
    RectOf(row)->sizeDelta = {720, kLevelMapRowHeight};
    GameObject* road = Centred("Background", row, {400, kLevelRoadHeight});
    engine::Image* roadImage = Picture(road, LevelMapSpriteNames::road);
    // Only the middle of the band stretches, so its rounded ends keep their shape at any road
    // width.
    roadImage->type = engine::Image::Type::Sliced;

    // Added before the slots, since the outer ones take their starting positions from its fields.
    auto* cell = row->AddComponent<ScrollCell>();
    cell->background = RectOf(road);
    for (int slot = 0; slot < kLevelButtonsPerRow; ++slot) {
        const std::string name = "LevelButton_" + std::to_string(slot);
        GameObject* object = nullptr;
        if (slot == 0) {
            object = PlacedChild(name, row, {0, 0.5f}, {kSlotSize, kSlotSize}, {cell->leftAnchoredXInit, 0});
            cell->levelButtonsLeft.emplace_back(RectOf(object));
        } else if (slot == kLevelButtonsPerRow - 1) {
            object = PlacedChild(name, row, {1, 0.5f}, {kSlotSize, kSlotSize}, {cell->rightAnchoredXInit, 0});
            cell->levelButtonsRight.emplace_back(RectOf(object));
        } else {
            // Puts the inner buttons at the centres of equal parts of the road: slots 1, 2 and 3
            // get 1/6, 3/6 and 5/6, which on a road 400 wide is about 67, 200 and 333 from its
            // left end. The divisor counts the inner slots only, so it is never zero here: with
            // two buttons a row this branch would not be reached.
            const float share = (2.f * static_cast<float>(slot) - 1.f) / (2.f * (kLevelButtonsPerRow - 2));
            object = PlacedChild(name, road, {share, 0.5f}, {kSlotSize, kSlotSize});
            // The slot's middle has to lie on its share of the road; with another pivot it would
            // sit off to one side.
            RectOf(object)->pivot = {0.5f, 0.5f};
        }
        // Filled from left to right whatever a slot's parent is, so a manager's index is its
        // column in the row.
        cell->levelButtonManagers.emplace_back(BuildLevelButton(object));
    }
    return row;
}

}  // namespace

engine::GameObject* BuildLevelMap(engine::GameObject* parent) {
    RegisterLevelMapSprites();
    const std::string rowTemplate(kLevelMapRowTemplate);
    // A second map under the same engine finds the template in place and does not register it
    // again.
    if (!engine::Templates::Has(rowTemplate)) engine::Templates::Register(rowTemplate, BuildRow);

    GameObject* map = GameObject::Create("LevelMap", parent, true);
    RectOf(map)->Stretch();
    // Put together hidden, so the list wakes with its scroll view and its content already in place.
    map->SetActive(false);
    auto* view = map->AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    view->vertical = true;
    view->movementType = engine::ScrollRect::MovementType::Elastic;
    GameObject* content = GameObject::Create("Content", map, true);
    view->content = RectOf(content);

    auto* list = map->AddComponent<ScrollController>();
    list->scrollDirection = Direction::Vertical;
    list->cellObject = rowTemplate;
    // Has to match the height BuildRow gives a row: with no spacing, a smaller value would make
    // rows overlap and a larger one would leave gaps.
    list->defaultCellSize = kLevelMapRowHeight;
    list->spacing = 0;
    list->contentPadding = {0, 0, 24, 24};
    list->activePadding = kLevelMapRowHeight;
    map->SetActive(true);
    return map;
}

}  // namespace scenes
