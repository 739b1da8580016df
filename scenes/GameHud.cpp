#include "scenes/GameHud.h"
#include "scenes/UiTree.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "scenes/BoardSprites.h"
#include "scenes/HudFit.h"
#include "scenes/HudPainting.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/MainScreenRow.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Text indexes of the string table.
constexpr int kTextScore = 70;
constexpr int kTextShots = 71;
constexpr int kTextFree = 49;
constexpr int kTextLevel = 5;

constexpr int kHudSortingOrder = 5;  // over the board, under the loading panel
constexpr float kTopBarHeight = 176;
constexpr float kBoosterBarHeight = 130;
constexpr float kStarMarkSize = 50;
constexpr float kLevelMarkSize = 36;
// The pause button in the bar's top-right corner, and what stands left of it.
constexpr Vector2 kPausePosition{-16, -14};
constexpr float kBesidePause = -104;
// Booster buttons left and right of the shooter, which stands in the middle of the bottom.
constexpr std::array<float, 4> kBoosterX{-292, -172, 172, 292};
// On the level editor's landscape screen the bar has the width to set them further out, in pairs.
constexpr std::array<float, 4> kBoosterXLandscape{-440, -320, 320, 440};
// Shares of the gauge's width, so 0.7 puts a star 70% of the way along. BuildScore indexes this
// with the size of the game manager's starSlider, so the two lengths have to agree.
constexpr std::array<float, 3> kStarMarkShare{0.5f, 0.7f, 0.9f};

constexpr Color kCaption = Color::FromRGBA8(255, 200, 236);


// Gives null while the HUD atlas is not registered, and the picture is then built without a
// sprite. That is why BuildGameHud registers the atlas before it builds any piece.
std::shared_ptr<engine::Sprite> HudSprite(std::string_view name) {
    const engine::SpriteAtlas* atlas = engine::AtlasRegistry::Current().FindAtlas(kHudAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The booster icons come from the board's atlas, not the HUD's. It is registered here on demand,
// so the display does not depend on the board having been set up first. The item indexes
// atlasUI_Item unchecked and must be a valid booster number.
std::shared_ptr<engine::Sprite> BoosterSprite(int item) {
    if (!engine::AtlasRegistry::Current().FindAtlas(kBubbleAtlas)) RegisterBoardSprites();
    const engine::SpriteAtlas* atlas = engine::AtlasRegistry::Current().FindAtlas(kBubbleAtlas);
    return atlas ? atlas->GetSprite(GlobalDefine::atlasUI_Item[static_cast<std::size_t>(item)]) : nullptr;
}

engine::Image* Picture(GameObject* object, std::string_view sprite) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = HudSprite(sprite);
    // Decoration must not swallow presses meant for what lies beneath. A caller that wants presses
    // turns this back on, as the pause button does.
    image->raycastTarget = false;
    return image;
}

// A gauge's fill over the whole of its parent, empty.
engine::Image* EmptyFill(const char* name, GameObject* parent, std::string_view sprite, engine::FillMethod method, int origin) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Stretch();
    engine::Image* fill = Picture(object, sprite);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = method;
    // The meaning of the origin depends on the fill method, so the two are passed as a pair: left
    // for the horizontal score gauge, top for the radial booster rings.
    fill->fillOrigin = origin;
    fill->fillAmount = 0;
    return fill;
}

// A caption from the string table, in the player's language.
engine::Text* Caption(GameObject* object, int textIndex, int fontSize, engine::TextAlign alignment) {
    engine::Text* text = AddLabel(object, fontSize, alignment, kCaption, true);
    object->AddComponent<LocalizingText>()->localizingIndex = textIndex;
    return text;
}

void BuildShotsSlot(GameObject* topBar, GameHudObjects& objects) {
    // The slot covers x 20 to 148 from the bar's left edge, and the score box begins at 170. A
    // wider slot has to move that box too.
    objects.shotsSlot = PlacedChild("ShotsSlot", topBar, {0, 1}, {128, 128}, {20, -26});
    Picture(objects.shotsSlot, HudSpriteNames::shotsBadge);
    Caption(PlacedChild("ShotsTitle", objects.shotsSlot, {0.5f, 0.5f}, {120, 28}, {0, 30}), kTextShots, 20,
            engine::TextAlign::MiddleCenter);
    objects.shotsLabel = AddLabel(PlacedChild("LeftBubbleCountLabel", objects.shotsSlot, {0.5f, 0.5f}, {120, 60}, {0, -10}), 48,
                               engine::TextAlign::MiddleCenter, Color::White(), true);
}

void BuildScore(GameObject* topBar, GameManager& game) {
    GameObject* box = GameObject::Create("ScoreBox", topBar, true);
    RectTransform* rect = RectOf(box);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0, 1};
    // The anchors span the bar's width, so this is a difference and not a size: the box is 190
    // units narrower than the bar. In a 720-unit bar it is 530 wide and runs from 170 to 700,
    // which leaves 20 units free at the right.
    rect->sizeDelta = {-190, 150};
    rect->anchoredPosition = {170, -16};

    GameObject* title = PlacedChild("ScoreTitle", box, {0, 1}, {220, 30}, {6, 0});
    Caption(title, kTextScore, 22, engine::TextAlign::MiddleLeft);
    GameObject* score = PlacedChild("ScoreLabel", box, {0, 1}, {320, 56}, {4, -28});
    game.scoreLabel = AddLabel(score, 44, engine::TextAlign::MiddleLeft, Color::White(), true);
    game.scoreLabel->text = GameManager::ScoreString(0);

    GameObject* gauge = PlacedChild("ScoreGauge", box, {0, 1}, kScoreGaugeSize, {4, -100});
    Picture(gauge, HudSpriteNames::gaugeBack);
    // On a tall phone the box is narrower than the gauge: the gauge shrinks with its stars to stay in it.
    auto* fit = gauge->AddComponent<HudFit>();
    fit->width = kScoreGaugeSize.x;
    fit->margin = 8;
    game.scoreGauge = EmptyFill("ScoreGaugeFill", gauge, HudSpriteNames::gaugeFill, engine::FillMethod::Horizontal,
                                engine::FillOriginLeft);

    // The bar's stars ride on the gauge at their star scores: a star lights up where the gauge has to reach.
    for (std::size_t i = 0; i < game.starSlider.size(); ++i) {
        // The marks are children of the gauge and anchored to a share of its width, so they keep
        // their places when HudFit shrinks it.
        GameObject* mark = PlacedChild(("StarMark_" + std::to_string(i)).c_str(), gauge, {kStarMarkShare[i], 0.5f},
                                 {kStarMarkSize, kStarMarkSize});
        RectOf(mark)->pivot = {0.5f, 0.5f};  // the star's centre on its share of the gauge
        game.starSlider[i] = RectOf(mark);
        GameObject* star = GameObject::Create("TopStar", mark, true);
        RectOf(star)->Stretch();
        // The name comes from GlobalDefine but is looked up in the HUD atlas, so that atlas must
        // carry a sprite under this very name.
        engine::Image* image = Picture(star, GlobalDefine::atlasUI_StarSmallOff);
        game.topStarImage[i] = image;
        // The flight aims at the star's transform and not at a fixed point, so the target moves
        // along when the mark is placed anew on the gauge.
        game.starIntroTarget[i] = star->transform();
    }
}

// The pause button, the one the back key presses during a level. It lies on the display's canvas, over
// the level's touch area, so its press never reaches the shooter as an aim.
void BuildPauseButton(GameObject* topBar, GameHudObjects& objects) {
    GameObject* button = PlacedChild("PauseButton", topBar, {1, 1}, {kPauseButtonSize, kPauseButtonSize}, kPausePosition);
    Picture(button, HudSpriteNames::pause)->raycastTarget = true;
    // The manager is looked up at the press and not captured, so this builder does not need it to
    // exist yet.
    button->AddComponent<CleanButton>()->onClicked.AddListener([] { MainButtonManager::Instance()->OnButton_Pause(); });
    objects.pauseButton = button;
}

// "Level" and the level's number on the score's title line, and under them the level's marks, held to the
// right beside the pause button.
void BuildLevelInfo(GameObject* topBar, GameHudObjects& objects) {
    // The number is aligned left and the title right, so they meet at a fixed gap whatever their
    // lengths. The number's box runs from -176 to -104 and the title's ends at -184, 8 units
    // before it.
    GameObject* number = PlacedChild("InGameLevelLabel", topBar, {1, 1}, {72, 34}, {kBesidePause, -16});
    objects.levelLabel = AddLabel(number, 26, engine::TextAlign::MiddleLeft, Color::White(), true);
    GameObject* title = PlacedChild("LevelTitle", topBar, {1, 1}, {160, 34}, {kBesidePause - 72 - 8, -16});
    Caption(title, kTextLevel, 22, engine::TextAlign::MiddleRight);

    // The width holds the whole row: five marks of 36 and four gaps of 4 make 196 of the 200
    // units. Another mark or a larger size needs a wider panel.
    objects.summaryPanel = PlacedChild("SummaryPanel", topBar, {1, 1}, {200, kLevelMarkSize}, {kBesidePause, -62});
    auto* row = objects.summaryPanel->AddComponent<MarkRow>();
    row->alignment = 1;
    row->spacing = 4;
    for (std::size_t i = 0; i < objects.marks.size(); ++i) {
        GameObject* mark = PlacedChild("Mark_" + std::to_string(i), objects.summaryPanel, {0, 0.5f}, {kLevelMarkSize, kLevelMarkSize});
        auto* image = mark->AddComponent<engine::Image>();
        image->sprite = engine::AtlasRegistry::Current().FindSprite(kLevelMarkSprites[i]);
        image->raycastTarget = false;
        mark->SetActive(false);
        objects.marks[i] = mark;
    }
    // Both the panel and its single marks start hidden, so showing a mark takes switching on the
    // two of them.
    objects.summaryPanel->SetActive(false);
}

// Copies pointers that the other builders have already stored, so it must run after BuildLevelInfo
// and BuildPauseButton; before them the pause button would still be null. The marks keep their
// order, so an index means the same mark on both sides.
void HandToShell(const GameHudObjects& objects, UIManager& ui) {
    ui.pauseButton = objects.pauseButton->GetComponent<CleanButton>();
    ui.inGameLevelLabel = objects.levelLabel;
    ui.summaryPanel = objects.summaryPanel;
    for (std::size_t i = 0; i < objects.marks.size(); ++i) ui.levelSummaryButtonsInGame[i] = objects.marks[i];
}

void BuildStarFlight(GameObject* canvas, GameManager& game) {
    GameObject* box = GameObject::Create("StarIntroBox", canvas, true);
    RectOf(box)->Stretch();
    // The scale applies to the stars' size and to their steps alike: a 30-unit star shows 75
    // canvas units wide at its own scale of 1, and a step of 4 moves it 10.
    box->transform()->localScale = {kStarFlightScale, kStarFlightScale, 1};
    for (std::size_t i = 0; i < game.starIntroEffect.size(); ++i) {
        GameObject* effect = PlacedChild(("StarIntroEffect_" + std::to_string(i)).c_str(), box, {0.5f, 0.5f}, {30, 30});
        Picture(effect, HudSpriteNames::starFly);
        effect->SetActive(false);
        game.starIntroEffect[i] = effect;
    }
}

// The banner pops in, holds and fades; switching it off and on again plays it from the start.
void BuildCombo(GameObject* canvas, GameManager& game) {
    GameObject* banner = PlacedChild("ComboCount", canvas, {0.5f, 0.5f}, {400, 116}, {0, 250});
    Picture(banner, HudSpriteNames::comboBanner);
    // The group lets the alpha track fade the banner's picture and its label as one.
    banner->AddComponent<engine::CanvasGroup>();
    game.comboCountLabel = AddLabel(PlacedChild("ComboCountLabel", banner, {0.5f, 0.5f}, {380, 80}, {0, 2}), 52,
                                 engine::TextAlign::MiddleCenter, Color::White(), true);
    auto* animator = banner->AddComponent<engine::Animator>();
    // Key times are fractions of this length. The scale overshoots to 1.15 at 0.144 seconds and
    // settles at 0.3; the fade starts at 0.84 and ends at 1.2. Changing the length stretches all
    // of them.
    engine::AnimatorState& show = animator->AddState("Show", 1.2f);
    show.tracks.push_back({"", engine::AnimProperty::Scale, {{0, {0.3f, 0.3f}}, {0.12f, {1.15f, 1.15f}}, {0.25f, {1, 1}}}});
    show.tracks.push_back({"", engine::AnimProperty::Alpha, {{0, {1}}, {0.7f, {1}}, {1, {0}}}});
    engine::GameObject* self = banner;
    // Fires at the end of the state. The animator belongs to the banner it switches off, so the
    // captured pointer refers to the animator's own object.
    animator->AddEvent("Show", 1, [self] { self->SetActive(false); });
    banner->SetActive(false);
    game.comboCountObject = banner;
}

void BuildBoosters(GameObject* canvas, GameManager& game, GameHudObjects& objects) {
    GameObject* bar = GameObject::Create("BoosterBar", canvas, true);
    RectTransform* rect = RectOf(bar);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kBoosterBarHeight};
    // The buttons are laid out for the reference width; a narrower screen shrinks the bar rather than cut
    // the outer buttons off.
    bar->AddComponent<HudFit>();
    objects.boosterBar = bar;

    for (std::size_t i = 0; i < kBoosterX.size(); ++i) {
        GameObject* button = PlacedChild(("ItemButton_" + std::to_string(i)).c_str(), bar, {0.5f, 0.5f}, {104, 104}, {kBoosterX[i], 0});
        objects.boosterButtons[i] = button;
        game.itemGaugeImageTransform[i] = button->transform();
        if (UIManager* ui = game.uiManager) {
            ui->itemIcon.emplace_back(button);
            ui->itemPosDefault.push_back({kBoosterX[i], 0});
            ui->itemPosEditor.push_back({kBoosterXLandscape[i], 0});
        }
        Picture(button, HudSpriteNames::boosterSlot);

        // The ring sweeps clockwise from the top as the gauge fills.
        game.itemGaugeImage[i] = EmptyFill("Gauge", button, HudSpriteNames::gaugeRing, engine::FillMethod::Radial360,
                                           engine::Origin360Top);

        auto* icon = PlacedChild("Icon", button, {0.5f, 0.5f}, {66, 66})->AddComponent<engine::Image>();
        icon->sprite = BoosterSprite(static_cast<int>(i));
        icon->raycastTarget = false;

        GameObject* mask = PlacedChild("Mask", button, {0.5f, 0.5f}, {128, 128});
        Picture(mask, HudSpriteNames::fullGlow);
        mask->SetActive(false);
        game.itemButtonMask[i] = mask;

        GameObject* counter = PlacedChild("Counter", button, {0.5f, 0.5f}, {36, 36}, {36, -36});
        Picture(counter, HudSpriteNames::countBadge);
        objects.boosterCounts[i] = AddLabel(PlacedChild("Count", counter, {0.5f, 0.5f}, {36, 30}), 20,
                                         engine::TextAlign::MiddleCenter, Color::White(), true);
        game.itemCounterObject[i] = counter;
    }

    GameObject* popUp = PlacedChild("BoomPopUp", objects.boosterButtons[0], {0.5f, 0.5f}, {150, 80}, {0, 100});
    Picture(popUp, HudSpriteNames::popUp);
    Caption(PlacedChild("FreeLabel", popUp, {0.5f, 0.5f}, {140, 40}, {0, 8}), kTextFree, 24, engine::TextAlign::MiddleCenter)->color =
        Color::FromRGBA8(120, 40, 90);
    popUp->SetActive(false);
    game.boomPopUp = popUp;
}

}  // namespace

void AddEdgeBarPlate(GameObject* bar, bool atTop) {
    // Has to be at least as large as the sprite's rounded corners, or the outer ones would show on
    // the screen. With it the 176-unit top bar gets a plate 224 units tall.
    constexpr float kReach = 48;
    GameObject* plateObject = GameObject::Create(atTop ? "TopBarPlate" : "BottomBarPlate", bar, true);
    RectOf(plateObject)->Stretch();
    RectOf(plateObject)->SetOffsetMin({6, atTop ? 0 : -kReach});
    RectOf(plateObject)->SetOffsetMax({-6, atTop ? kReach : 0});
    Picture(plateObject, HudSpriteNames::topBar)->type = engine::Image::Type::Sliced;
}

GameHudObjects BuildGameHud(engine::Scene& scene, GameManager& gameManager) {
    RegisterHudSprites();
    RegisterMainSprites();
    GameHudObjects objects;
    objects.canvas = GameObject::CreateInScene("HudCanvas", scene, true);
    auto* canvas = objects.canvas->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 1;  // as the game canvas: 1280 units tall on every screen
    canvas->sortingOrder = kHudSortingOrder;

    objects.topBar = GameObject::Create("TopBar", objects.canvas, true);
    RectTransform* top = RectOf(objects.topBar);
    top->anchorMin = {0, 1};
    top->anchorMax = {1, 1};
    top->pivot = {0.5f, 1};
    top->sizeDelta = {0, kTopBarHeight};
    // Added before the bar's other children, so that it draws behind them.
    AddEdgeBarPlate(objects.topBar, true);

    BuildShotsSlot(objects.topBar, objects);
    BuildScore(objects.topBar, gameManager);
    BuildLevelInfo(objects.topBar, objects);
    BuildPauseButton(objects.topBar, objects);
    // Without a shell the display is still built, and only this hand-over is left out. The game
    // manager's uiManager must therefore be set before this call.
    if (UIManager* ui = gameManager.uiManager) HandToShell(objects, *ui);
    BuildCombo(objects.canvas, gameManager);
    BuildBoosters(objects.canvas, gameManager, objects);
    // Last, so the stars fly over everything else.
    BuildStarFlight(objects.canvas, gameManager);
    return objects;
}

}  // namespace scenes
