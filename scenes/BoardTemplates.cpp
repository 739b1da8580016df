#include "scenes/BoardTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/BubbleControl.h"
#include "game/CellControl.h"
#include "game/CollectBubbleControl.h"
#include "game/DropBubbleControl.h"
#include "game/EffectManager.h"
#include "game/ResourceManager.h"
#include "game/SpriteManager.h"
#include "scenes/BoardSprites.h"
#include "scenes/BubblePainting.h"
#include "scenes/GameScene.h"

namespace scenes {

namespace {

// Above the cells' five layers; effects over the moving bubbles.
constexpr int kBubbleOrder = 20;
constexpr int kEffectOrder = 30;
constexpr int kBlackHoleOrder = 6;
constexpr int kOutLineOrder = 7;
// The launch speed of a dropped bubble: a short hop before it falls.
constexpr float kDropBounceSpeed = 8;

// The board atlas of that name, registered now if the engine lacks it. Registering again would replace the
// atlases that managers already hold, so an existing one is kept.
const engine::SpriteAtlas* BoardAtlas(std::string_view atlas) {
    engine::AtlasRegistry& registry = engine::AtlasRegistry::Current();
    if (!registry.FindAtlas(atlas)) RegisterBoardSprites();
    return registry.FindAtlas(atlas);
}

std::shared_ptr<engine::Sprite> BoardSprite(std::string_view atlas, std::string_view name) {
    const engine::SpriteAtlas* found = BoardAtlas(atlas);
    return found ? found->GetSprite(name) : nullptr;
}
std::shared_ptr<engine::Sprite> EffectSprite(std::string_view name) { return BoardSprite(kEffectAtlas, name); }

// Every pooled object is made switched off, so that its settings are in place before it first wakes.
engine::GameObject* MakeRoot(std::string_view name, engine::GameObject* parent, bool rect = false) {
    engine::GameObject* root = engine::GameObject::Create(std::string(name), parent, rect);
    root->SetActive(false);
    return root;
}

engine::SpriteRenderer* AddSprite(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A one-shot burst of `count` particles.
engine::ParticleEmitter* AddBurst(engine::GameObject* object, std::string_view sprite, int count, float lifetime,
                                  float speedMin, float speedMax) {
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->sprite = EffectSprite(sprite);
    emitter->sortingOrder = kEffectOrder;
    emitter->duration = lifetime;
    emitter->bursts = {{0, count}};
    emitter->maxParticles = count;
    emitter->startLifetime = lifetime;
    emitter->startSpeedMin = speedMin;
    emitter->startSpeedMax = speedMax;
    emitter->colorOverLifeEnd = engine::Color(1, 1, 1, 0);
    return emitter;
}

// One picture that swells and fades where it was put (a ring, a blast, a puff).
engine::ParticleEmitter* AddSwell(engine::GameObject* object, std::string_view sprite, float lifetime, float fromSize,
                                  float toSize) {
    engine::ParticleEmitter* emitter = AddBurst(object, sprite, 1, lifetime, 0, 0);
    emitter->startSizeMin = emitter->startSizeMax = 1;
    emitter->sizeOverLifeStart = fromSize;
    emitter->sizeOverLifeEnd = toSize;
    return emitter;
}

engine::GameObject* MakeVariant(EffectManager* effect, std::string_view name) {
    engine::GameObject* variant = engine::GameObject::Create(std::string(name), effect->gameObject());
    variant->SetActive(false);
    effect->objectList.push_back(variant);
    return variant;
}

engine::GameObject* CreateShotBubble(engine::GameObject* parent) {
    // The shot flies straight, without gravity, and bounces off the two side walls only.
    engine::GameObject* shot = MakeRoot("ShotBubble", parent);
    auto* body = shot->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0;
    body->collisionMask = 1 << kLayerLineReflectWall;
    // The guide line is drawn with rays that reflect on the walls' faces; a circle this small reflects
    // there too, so the shot keeps to the line the player aimed along.
    auto* bounce = shot->AddComponent<engine::CircleCollider2D>();
    bounce->radius = 0.01f;
    engine::GameObject* picture = engine::GameObject::Create("Sprite", shot);
    engine::SpriteRenderer* renderer = AddSprite(picture, nullptr, kBubbleOrder);  // coloured when fired
    // What the landing cell feels: a little smaller than the bubble, so the shot reaches into its cell.
    engine::GameObject* trigger = engine::GameObject::Create("Trigger", shot);
    trigger->layer = CellControl::kLayerShotTrigger;
    auto* feeler = trigger->AddComponent<engine::CircleCollider2D>();
    feeler->isTrigger = true;
    feeler->radius = 0.3f;
    auto* control = shot->AddComponent<BubbleControl>();
    control->myRigidbody2D = body;
    control->circleCollider2D = bounce;
    control->rendererTransform = picture->transform();
    control->bubbleSpriteRenderer = renderer;
    control->bubbleTrigger = trigger;
    return shot;
}

engine::GameObject* CreateBlackHole(engine::GameObject* parent);

// A copy's pictures, bottom to top: bubble, duet half, base kind, overlay kind and the counter's number; its
// counter label and a hidden black-hole marker.
void AddCopyPictures(engine::GameObject* object, BubbleCopy& copy) {
    copy.cellSpriteRenderer_0 = AddSprite(object, nullptr, kBubbleOrder);
    copy.cellSpriteRenderer_1 = AddSprite(object, nullptr, kBubbleOrder + 1);
    copy.SpecialCellSpriteRenderer_0 = AddSprite(object, nullptr, kBubbleOrder + 2);
    copy.SpecialCellSpriteRenderer_1 = AddSprite(object, nullptr, kBubbleOrder + 3);
    copy.countBubbleSprite = AddSprite(object, nullptr, kBubbleOrder + 4);
    engine::GameObject* label = engine::GameObject::Create("CountLabel", object, true);
    copy.countBubbleLabel = label->AddComponent<engine::Text>();
    copy.countBubbleLabel->alignment = engine::TextAlign::MiddleCenter;
    copy.countBubbleLabel->raycastTarget = false;
    copy.blackHole = CreateBlackHole(object);
    copy.blackHole->SetActive(false);
}

engine::GameObject* CreateDropBubble(engine::GameObject* parent) {
    engine::GameObject* drop = MakeRoot("DropBubble", parent);
    // Dynamic under gravity; its collision mask is empty, so it falls through the board and away.
    auto* body = drop->AddComponent<engine::Rigidbody2D>();
    body->collisionMask = 0;
    auto* collider = drop->AddComponent<engine::CircleCollider2D>();
    collider->radius = 0.5f;
    auto* copy = drop->AddComponent<DropBubbleControl>();
    copy->_rigidbody2D = body;
    copy->circleCollider2D = collider;
    copy->bounceSpeed = kDropBounceSpeed;
    AddCopyPictures(drop, *copy);
    return drop;
}

engine::GameObject* CreateCollectBubble(engine::GameObject* parent) {
    engine::GameObject* collect = MakeRoot("CollectBubble", parent);
    engine::GameObject* bubble = engine::GameObject::Create("Bubble", collect);
    auto* copy = bubble->AddComponent<CollectBubbleControl>();
    copy->collectBubble = collect;
    AddCopyPictures(bubble, *copy);
    return collect;
}

engine::GameObject* CreatePlusScore(engine::GameObject* parent) {
    engine::GameObject* label = MakeRoot("PlusScore", parent, true);
    auto* effect = label->AddComponent<EffectManager>();
    effect->_leftTime = 1.0f;
    // The outline is the same number drawn first, a little larger, in the outline colour.
    auto makeText = [label](std::string_view name, int size) {
        engine::GameObject* object = engine::GameObject::Create(std::string(name), label, true);
        auto* text = object->AddComponent<engine::Text>();
        text->fontSize = size;
        text->bold = true;
        text->wrap = false;
        text->alignment = engine::TextAlign::MiddleCenter;
        text->raycastTarget = false;
        return text;
    };
    effect->scoreOutline = makeText("OutLine", 44);
    effect->scoreOutline->color = engine::Color::Black();
    effect->scoreText = makeText("Text", 40);
    return label;
}

engine::GameObject* CreateBubblePop(engine::GameObject* parent) {
    engine::GameObject* pop = MakeRoot("BubblePop", parent);
    pop->AddComponent<EffectManager>()->_leftTime = 1.0f;
    AddSwell(pop, BoardSpriteNames::popRing, 0.35f, 0.6f, 1.6f);
    // The droplets and sparkles take the popped bubble's colour (the pool's two particle arrays).
    engine::ParticleEmitter* drops =
        AddBurst(engine::GameObject::Create("Drops", pop), BoardSpriteNames::popDrop, 8, 0.6f, 2.0f, 4.0f);
    drops->gravity = {0, -12};
    drops->startSizeMin = 0.6f;
    drops->startSizeMax = 1.0f;
    engine::ParticleEmitter* sparks =
        AddBurst(engine::GameObject::Create("Sparks", pop), BoardSpriteNames::popSpark, 6, 0.45f, 1.0f, 2.5f);
    sparks->sizeOverLifeEnd = 0.2f;
    return pop;
}

engine::GameObject* CreateSpecialPop(engine::GameObject* parent) {
    engine::GameObject* special = MakeRoot("SpecialPop", parent);
    auto* effect = special->AddComponent<EffectManager>();
    effect->_leftTime = 1.0f;
    AddSwell(MakeVariant(effect, "Boom"), BoardSpriteNames::boom, 0.5f, 0.5f, 3.0f);
    AddBurst(MakeVariant(effect, "Smoke"), BoardSpriteNames::smoke, 5, 0.7f, 0.3f, 0.8f);
    engine::ParticleEmitter* laser = AddSwell(MakeVariant(effect, "Laser"), BoardSpriteNames::laser, 0.4f, 1.0f, 1.2f);
    laser->startSizeMin = laser->startSizeMax = 1.0f;
    AddSwell(MakeVariant(effect, "Burst"), BoardSpriteNames::burst, 0.4f, 0.4f, 1.8f);
    AddBurst(MakeVariant(effect, "ColorBurst"), BoardSpriteNames::popSpark, 12, 0.6f, 1.5f, 3.5f);
    return special;
}

engine::GameObject* CreateExpandEffect(engine::GameObject* parent) {
    engine::GameObject* expand = MakeRoot("ExpandEffect", parent);
    auto* effect = expand->AddComponent<EffectManager>();
    effect->_leftTime = 2.0f;
    auto addPictures = [effect](std::string_view name, std::shared_ptr<engine::Sprite> first, bool second) {
        engine::GameObject* variant = MakeVariant(effect, name);
        auto* pictures = variant->AddComponent<SpriteManager>();
        pictures->spriteArray.push_back(AddSprite(variant, std::move(first), kEffectOrder));
        if (second) pictures->spriteArray.push_back(AddSprite(variant, nullptr, kEffectOrder + 1));
    };
    addPictures("Glue", EffectSprite(BoardSpriteNames::glueBlob), false);
    addPictures("Color", EffectSprite(BoardSpriteNames::colorBlob), false);
    addPictures("Bubble", nullptr, true);  // the UFO's bubble: its colour and duet half are set per flight
    return expand;
}

engine::GameObject* CreateBlackHole(engine::GameObject* parent) {
    engine::GameObject* marker = engine::GameObject::Create("BlackHole", parent);
    AddSprite(marker, BoardSprite(kBubbleAtlas, BoardSpriteNames::blackHole), kBlackHoleOrder);
    return marker;
}

// The booster preview's ring, over the bubble it marks and under the shot.
engine::GameObject* CreateOutLine(engine::GameObject* parent) {
    engine::GameObject* ring = engine::GameObject::Create("OutLine", parent);
    AddSprite(ring, BoardSprite(kBubbleAtlas, BoardSpriteNames::outLine), kOutLineOrder);
    return ring;
}

}  // namespace

void RegisterBoardTemplates() {
    engine::Templates::Register(std::string(BoardTemplateNames::shotBubble), CreateShotBubble);
    engine::Templates::Register(std::string(BoardTemplateNames::dropBubble), CreateDropBubble);
    engine::Templates::Register(std::string(BoardTemplateNames::collectBubble), CreateCollectBubble);
    engine::Templates::Register(std::string(BoardTemplateNames::plusScore), CreatePlusScore);
    engine::Templates::Register(std::string(BoardTemplateNames::bubblePop), CreateBubblePop);
    engine::Templates::Register(std::string(BoardTemplateNames::specialPop), CreateSpecialPop);
    engine::Templates::Register(std::string(BoardTemplateNames::expandEffect), CreateExpandEffect);
    engine::Templates::Register(std::string(BoardTemplateNames::blackHole), CreateBlackHole);
    engine::Templates::Register(std::string(BoardTemplateNames::outLine), CreateOutLine);
}

std::array<prefabPool, CellManager::PrefabCount> BoardPrefabList() {
    // Enough for the busiest shot: a whole screen of bubbles dropping, popping and scoring at once.
    return {{
        {std::string(BoardTemplateNames::shotBubble), 3},
        {std::string(BoardTemplateNames::dropBubble), 120},
        {std::string(BoardTemplateNames::collectBubble), 60},
        {std::string(BoardTemplateNames::plusScore), 80},
        {std::string(BoardTemplateNames::bubblePop), 80},
        {std::string(BoardTemplateNames::specialPop), 20},
        {std::string(BoardTemplateNames::expandEffect), 20},
    }};
}

void SetUpBoardVisuals(CellManager& cellManager, ResourceManager& resourceManager) {
    RegisterBoardTemplates();
    cellManager.prefabList = BoardPrefabList();
    const auto& colors = BubbleColors();
    std::copy(colors.begin(), colors.end(), resourceManager.bubbleColor.begin());
    resourceManager.blackHole = std::string(BoardTemplateNames::blackHole);
    resourceManager.outLine = std::string(BoardTemplateNames::outLine);
    resourceManager.atlasBubble = BoardAtlas(kBubbleAtlas);
}

}  // namespace scenes
