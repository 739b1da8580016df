// The main screen's level map: which levels each row shows, what each level button shows for the stored
// progress and the level summary, the row's layout on taller screens, the adventure path's buttons, and the
// map drawn headless. With PLIMBERRY_LEVELMAP_SHOT=dir set, the picture is saved there as levelmap.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "scenes/LevelMap.h"
#include "scenes/TitlePainting.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/LevelButtonManager.h"
#include "ui/LevelButtonSetter.h"
#include "ui/LevelMapScrollCell.h"
#include "ui/LevelMapScrollController.h"
#include "tests/support/Screenshot.h"

namespace {

using engine::GameObject;

// The map lists rows far beyond this count, so level 101 (`kLevels + 1`) stands for a place on the
// map that has no level behind it.
constexpr int kLevels = 100;

// Holds what the map's code reaches for: a game manager with a level count, the pools, and a
// canvas. The map and the row are made on first use, because some tests build the map themselves
// and others need only one row or one button.
class LevelMapTest : public ScreenTest {
protected:
    LevelMapTest() {
        game = GameManager::Instance();
        // The pools are in place before any row is built, since the level buttons register
        // themselves there.
        pools = GameObject::Create("PoolManager", nullptr, true)->AddComponent<PoolManager>();
        game->poolManager = pools;
        game->levelCount = kLevels;
        // As the game's canvas: 1280 units tall on every screen.
        canvas->AddComponent<engine::Canvas>()->matchWidthOrHeight = 1;
        RectOf(canvas)->sizeDelta = {720, 1280};
    }

    // A row of the map's own template, outside any list.
    ScrollCell* MakeRow() {
        // The row template is asked for by name once the map has been built, so the first call
        // builds the map and later calls use the one kept in `map`.
        if (!map) map = scenes::BuildLevelMap(canvas);
        GameObject* row = engine::Templates::Instantiate(std::string(scenes::kLevelMapRowTemplate), canvas);
        return row ? row->GetComponent<ScrollCell>() : nullptr;
    }

    // A button of the map's template showing `level` with the progress stored now.
    LevelButtonManager* Show(int level) {
        // Each call works on the last button of one kept row. Whatever an earlier level left
        // switched on is therefore still there when the next level is shown, and a mark that is
        // not reset fails the check.
        if (!row) row = MakeRow();
        LevelButtonManager* button = row->levelButtonManagers.back().Get();
        // The level is set on the button directly, without `UpdateContent`, so it need not fit the
        // row's own numbers.
        button->level = level;
        button->ButtonUpdate();
        return button;
    }

    // This asks for the object's own switch, whatever its parents are. An unset reference counts
    // as not shown, so an expected false also holds for an object that is absent.
    static bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->gameObject()->activeSelf(); }
    // Gives an empty name when the image or its sprite is missing, so a comparison fails with a
    // message instead of crashing.
    static std::string SpriteName(const engine::Ref<engine::Image>& image) {
        return image && image->sprite ? image->sprite->name : std::string();
    }
    // The one star object shown (0-based), or -1 for none; -2 when more than one is shown.
    static int ShownStars(const LevelButtonManager& button) {
        int shown = -1;
        // Once a second star is found the result stays -2: with stars 0, 1 and 2 all shown it goes
        // -1, 0, -2, -2. It cannot turn back into an index that looks valid.
        for (std::size_t i = 0; i < button.starObject.size(); ++i)
            if (Shown(button.starObject[i])) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    // Created by its initialiser, so it already exists when the constructor's body puts the Canvas
    // component on it.
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    GameManager* game = nullptr;
    PoolManager* pools = nullptr;
    GameObject* map = nullptr;
    ScrollCell* row = nullptr;
};

// ---- Rows ----

struct RowCase {
    int row;
    std::array<int, 5> levels;
};

TEST_F(LevelMapTest, EachRowShowsItsFiveLevelsAndHidesThePlacesBeforeLevelOne) {
    // A row starts at level 5 * row - 2, so level 1 lands in the fourth place of row 0, row 20
    // starts at 98 and row 999 at 4993. Levels 101 and 102 are still expected to be active
    // although the game has 100 levels: only numbers below 1 hide a place.
    const RowCase cases[] = {
        {0, {-2, -1, 0, 1, 2}},
        {1, {3, 4, 5, 6, 7}},
        {2, {8, 9, 10, 11, 12}},
        {20, {98, 99, 100, 101, 102}},
        {999, {4993, 4994, 4995, 4996, 4997}},  // the map's last row
    };
    ScrollCell* cell = MakeRow();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->levelButtonManagers.size(), 5u);
    for (const RowCase& c : cases) {
        // The same cell is refilled for every case, so the three places hidden for row 0 have to
        // come back for row 1.
        cell->UpdateContent(ScrollItem{c.row});
        for (std::size_t slot = 0; slot < 5; ++slot) {
            LevelButtonManager* button = cell->levelButtonManagers[slot].Get();
            EXPECT_EQ(button->level, c.levels[slot]) << "row " << c.row << " slot " << slot;
            EXPECT_EQ(button->gameObject()->activeSelf(), c.levels[slot] > 0) << "row " << c.row << " slot " << slot;
            // The label is written for hidden places too, so the first place of row 0 reads "-2".
            EXPECT_EQ(button->levelLabel->text, std::to_string(c.levels[slot]));
        }
    }
}

TEST_F(LevelMapTest, TheMapListsAThousandRowsFromTheTop) {
    map = scenes::BuildLevelMap(canvas);
    Step();
    auto* list = map->GetComponent<ScrollController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellData().size(), 1000u);
    // Each entry's `count` is its row number, counted from 0, which is why the last of 1000 is
    // 999.
    EXPECT_EQ(list->CellData().back().count, 999);
    const auto cells = list->Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->dataIndex, 0);
    auto* first = dynamic_cast<ScrollCell*>(cells.front());
    ASSERT_NE(first, nullptr);
    // Row 0 starts at -2, so its place 3 holds level 1.
    EXPECT_EQ(first->levelButtonManagers[3]->level, 1);
    // Every button of every live row registered itself with the pools for the game's refreshes.
    EXPECT_EQ(pools->levelButtonPool.size(), cells.size() * 5);
}

TEST_F(LevelMapTest, LockedPiecesOfTheContentStayBehindAndAboveTheRowsWhileScrolling) {
    map = scenes::BuildLevelMap(canvas);
    auto* list = map->GetComponent<ScrollController>();
    auto* view = map->GetComponent<engine::ScrollRect>();
    GameObject* content = view->content->gameObject();
    GameObject* behind = GameObject::Create("Behind", content, true);
    GameObject* above = GameObject::Create("Above", content, true);
    list->firstSiblingLock = RectOf(behind);
    list->lastSiblingLock = RectOf(above);
    // The positions go one way and then turn back, so the order is checked in both directions.
    // From 0.9 to 0.5 is about 400 of the 1000 rows, enough to replace all the rows on view.
    for (float position : {0.9f, 0.5f, 0.95f, 1.f}) {
        view->SetVerticalNormalizedPosition(position);
        Step();
        EXPECT_EQ(behind->GetSiblingIndex(), 0) << position;
        // The child count is read anew each time, because the number of live rows may differ from
        // one position to the next.
        EXPECT_EQ(above->GetSiblingIndex(), content->childCount() - 1) << position;
    }
}

// ---- Button states ----

struct Progress {
    // Left implicit on purpose: the case table writes `{5}` or `{40, kLevels, 0, kHard}` in place
    // of a Progress, and an explicit constructor would not accept that.
    Progress(int clearLevel, int levelCount = kLevels, int stars = 0, std::optional<LevelSummary> summary = {})  // NOLINT
        : clearLevel(clearLevel), levelCount(levelCount), stars(stars), summary(std::move(summary)) {}
    // The highest level cleared. The one after it is the next to play, so 0 is a fresh player
    // whose next level is 1.
    int clearLevel;
    int levelCount;
    int stars;  // stored for the level shown
    std::optional<LevelSummary> summary;
};

// One stored progress and the whole look expected for it. Every case states all the marks, so a
// mark that appears where it should not fails as surely as one that is absent.
struct ButtonCase {
    // Also becomes the test's name in googletest, so it must be unique and hold only letters and
    // digits.
    const char* name;
    int level;
    Progress progress;
    const char* face;
    bool darkLabel;
    bool glow;
    // The sprite's number follows the difficulty: 2 gives `UI_popupTitle_02` and 3 gives
    // `UI_popupTitle_03`.
    const char* frame;  // nullptr: no frame
    bool pixel;
    bool gift;
    // Counted from 0, so three stored stars mean object 2, and no stars mean -1.
    int starObject;  // -1: none
};

// googletest finds this by the argument's type, so it has to stay in the same namespace as
// ButtonCase. Without it a failure prints the raw bytes of the case.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class LevelButtonStateTest : public LevelMapTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LevelButtonStateTest, ShowsTheStoredProgress) {
    const ButtonCase& c = GetParam();
    UserData::SaveData("CLEAR_LEVEL", c.progress.clearLevel);
    UserData::SaveData("CLEAR_STAR_COUNT_" + std::to_string(c.level), c.progress.stars);
    game->levelCount = c.progress.levelCount;
    game->levelSummaries.clear();
    // The summary of the level before comes first and carries every mark. For level 30 the list
    // ends up as 29, 30, 31, so a button that picked its summary by position instead of by level
    // number would show marks that are not its own.
    if (c.progress.summary) game->levelSummaries = {LevelSummary(c.level - 1, 3, 50, "x1111", true), *c.progress.summary};
    // A button last used for a framed, rewarded pixel-art level: whatever it showed must not stay.
    LevelSummary previous(c.level + 1, 2, 10, "x0000", true);
    game->levelSummaries.push_back(previous);
    // Show hands back the same button both times, which is what carries the old marks into the
    // case under test.
    Show(c.level + 1);

    const LevelButtonManager* button = Show(c.level);
    EXPECT_EQ(SpriteName(button->levelButtonImage), c.face);
    EXPECT_EQ(button->levelLabel->color, c.darkLabel ? LevelButtonManager::labelColorOpen : LevelButtonManager::labelColorLocked);
    EXPECT_EQ(Shown(button->currentLevelEffect), c.glow);
    EXPECT_EQ(Shown(button->levelOutlineImage), c.frame != nullptr);
    // The name is compared only when a frame is expected, since a null pointer cannot be compared
    // with a string.
    if (c.frame) {
        EXPECT_EQ(SpriteName(button->levelOutlineImage), c.frame);
    }
    EXPECT_EQ(Shown(button->PxLvImage), c.pixel);
    EXPECT_EQ(Shown(button->gift), c.gift);
    EXPECT_EQ(ShownStars(*button), c.starObject);
}

// Each of these sets just one thing apart from the level, so a mark that shows can be traced to
// that one value: difficulty, coins, boosters or pixel art.
const LevelSummary kHard(30, 2, 0, "x0000", false);
const LevelSummary kCoins(30, 0, 100, "x0000", false);
const LevelSummary kBoosters(30, 0, 0, "x0100", false);
const LevelSummary kPixel(30, 0, 0, "x0000", true);

// The face of an open level changes every ten levels and starts again after six colours, by (level
// - 1) / 10 modulo 6: level 15 gives 1 (yellow), 60 gives 5 (pink), 61 gives 0 (red again) and 100
// gives 3 (sky). The gift depends only on whether the level has been cleared: level 30 shows it at
// clear level 29, and also while locked at 10, but not at 30.
INSTANTIATE_TEST_SUITE_P(
    States, LevelButtonStateTest,
    ::testing::Values(
        ButtonCase{"FreshPlayerLevelOneIsTheNextToPlay", 1, {0}, "UI_LevelButton_red", true, true, nullptr, false, false, -1},
        ButtonCase{"FreshPlayerLevelTwoIsLocked", 2, {0}, "Bubble_gray", false, false, nullptr, false, false, -1},
        ButtonCase{"LockedBeyondTheNextLevel", 10, {5}, "Bubble_gray", false, false, nullptr, false, false, -1},
        ButtonCase{"ClearedWithOneStar", 3, {5, kLevels, 1}, "UI_LevelButton_red", true, false, nullptr, false, false, 0},
        ButtonCase{"ClearedWithThreeStars", 15, {20, kLevels, 3}, "UI_LevelButton_yellow", true, false, nullptr, false, false, 2},
        ButtonCase{"LastOfTheSixthColour", 60, {70}, "UI_LevelButton_pink", true, false, nullptr, false, false, -1},
        ButtonCase{"SixtyOneStartsTheColoursAgain", 61, {70}, "UI_LevelButton_red", true, false, nullptr, false, false, -1},
        ButtonCase{"EveryLevelClearedTheLastGlows", kLevels, {kLevels}, "UI_LevelButton_sky", true, true, nullptr, false, false, -1},
        ButtonCase{"BeyondTheLastLevelIsLocked", kLevels + 1, {kLevels}, "Bubble_gray", false, false, nullptr, false, false, -1},
        ButtonCase{"HardLevelHasItsFrame", 30, {40, kLevels, 0, kHard}, "UI_LevelButton_green", true, false, "UI_popupTitle_02", false, false, -1},
        ButtonCase{"PixelLevelHasItsMark", 30, {40, kLevels, 0, kPixel}, "UI_LevelButton_green", true, false, nullptr, true, false, -1},
        ButtonCase{"CoinRewardNotWonShowsTheGift", 30, {29, kLevels, 0, kCoins}, "UI_LevelButton_green", true, true, nullptr, false, true, -1},
        ButtonCase{"BoosterRewardNotWonShowsTheGift", 30, {10, kLevels, 0, kBoosters}, "Bubble_gray", false, false, nullptr, false, true, -1},
        ButtonCase{"RewardWonHidesTheGift", 30, {30, kLevels, 2, kCoins}, "UI_LevelButton_green", true, false, nullptr, false, false, 1},
        ButtonCase{"LevelBeyondTheCountShowsNoSummary", 30, {10, 29, 0, kHard}, "Bubble_gray", false, false, nullptr, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutOfRangeCase {
    int difficulty;
    int stars;
};

TEST_F(LevelMapTest, DifficultiesAndStarCountsBeyondTheMarksShowNoMark) {
    // The marks run from 1 to 3, so 4 is the first value past them, and -1 checks the other end,
    // where an index taken from the value would fall before the array.
    const OutOfRangeCase cases[] = {{4, 4}, {99, 7}, {-1, -1}};
    // Level 30 is open here, so a lock cannot be the reason that a mark is absent.
    UserData::SaveData("CLEAR_LEVEL", 40);
    for (const OutOfRangeCase& c : cases) {
        game->levelSummaries = {LevelSummary(30, c.difficulty, 0, "x0000", false)};
        UserData::SaveData("CLEAR_STAR_COUNT_30", c.stars);
        const LevelButtonManager* button = Show(30);
        EXPECT_FALSE(Shown(button->levelOutlineImage)) << c.difficulty;
        EXPECT_EQ(ShownStars(*button), -1) << c.stars;
        // The button keeps the stored number as it is; only the display ignores a value out of
        // range.
        EXPECT_EQ(button->starCount, c.stars);
    }
    // The last frame and the last star object stay reachable.
    game->levelSummaries = {LevelSummary(30, 3, 0, "x0000", false)};
    UserData::SaveData("CLEAR_STAR_COUNT_30", 3);
    const LevelButtonManager* button = Show(30);
    EXPECT_EQ(SpriteName(button->levelOutlineImage), "UI_popupTitle_03");
    EXPECT_EQ(ShownStars(*button), 2);
}

TEST_F(LevelMapTest, AButtonThatGoesLeavesThePools) {
    ScrollCell* cell = MakeRow();
    // The pointers are copied out first because the row's own list goes with the row. After the
    // destroy they are only compared, never followed.
    std::vector<LevelButtonManager*> rowButtons;
    for (const auto& button : cell->levelButtonManagers) rowButtons.push_back(button.Get());
    const std::size_t registered = pools->levelButtonPool.size();
    for (LevelButtonManager* button : rowButtons)
        EXPECT_NE(std::find(pools->levelButtonPool.begin(), pools->levelButtonPool.end(), button), pools->levelButtonPool.end());
    GameObject::Destroy(cell->gameObject());
    Step();
    // Compared with the count from before rather than with zero, since MakeRow also built the map,
    // whose own rows may have buttons in the pools.
    EXPECT_EQ(pools->levelButtonPool.size(), registered - 5);
    for (LevelButtonManager* button : rowButtons)
        EXPECT_EQ(std::find(pools->levelButtonPool.begin(), pools->levelButtonPool.end(), button), pools->levelButtonPool.end());
}

// ---- Row layout ----

struct LayoutCase {
    // Screen height divided by width, so a larger number is a taller screen.
    float ratio;
    float backgroundWidth;
    float buttonX;
};

TEST_F(LevelMapTest, TallerScreensNarrowTheRowAndDrawItsOuterButtonsIn) {
    ScrollCell* cell = MakeRow();
    RectOf(cell->gameObject())->sizeDelta = {720, 156};
    auto* back = cell->background.Get();
    auto* left = cell->levelButtonsLeft.front().Get();
    auto* right = cell->levelButtonsRight.front().Get();
    // The template's layout stays while the screen keeps the ratio it was made for.
    back->sizeDelta.x = 123;
    // 123 is a width that no layout gives, so finding it unchanged shows that this ratio wrote
    // nothing at all.
    cell->ResolutionSet(1.7778f);
    EXPECT_EQ(back->size().x, 123);

    // Above 16:9 the values follow a straight line: at 2.0 the width is 880 - 540 = 340 and the
    // button's x is 71.4 - 43.2 = 28.2. At 1.7778 the same line meets the template's 400 and 33,
    // so there is no jump. It is not followed below that: at 1.33333 it would give 520, but 400 is
    // expected.
    const LayoutCase cases[] = {
        {2.1667f, 2.1667f * -270 + 880, 2.1667f * -21.6f + 71.4f},  // 19.5:9
        {2.f, 340, 28.2f},                                          // 18:9
        {1.33333f, 400, 33},                                        // a tablet keeps the template's layout
        {1.777778f, 400, 33},                                       // 16:9 measured rounds to 1.7778
    };
    for (const LayoutCase& c : cases) {
        // One cell goes through all the cases in order, so the tablet case must bring 400 and 33
        // back after the narrower 18:9 layout.
        cell->ResolutionSet(c.ratio);
        EXPECT_NEAR(back->size().x, c.backgroundWidth, 0.01f) << c.ratio;
        EXPECT_NEAR(left->anchoredPosition.x, c.buttonX, 0.01f) << c.ratio;
        EXPECT_NEAR(right->anchoredPosition.x, -c.buttonX, 0.01f) << c.ratio;
        // Only the width follows the ratio; the height must come through each change untouched.
        EXPECT_EQ(back->size().y, 36) << c.ratio;
    }
}

// ---- Adventure path ----

class AdventurePathTest : public EngineTest {
protected:
    // Makes a button with its three faces, in the order of the status values: locked, current,
    // cleared. The two callbacks stand in for the adventure's manager, and the test sees through
    // them what a button asks for and reports.
    LevelButtonSetter* MakeButton(int index, int level, int status) {
        GameObject* object = GameObject::Create("Path_" + std::to_string(index), nullptr, true);
        auto* button = object->AddComponent<LevelButtonSetter>();
        for (int s = 0; s < 3; ++s) button->statusArray.emplace_back(GameObject::Create("Status", object, true));
        button->levelText = GameObject::Create("Text", object, true)->AddComponent<engine::Text>();
        // `path` is looked up when the callback runs, not when it is made. The buttons can
        // therefore be created before the list that holds them is filled, but a call during
        // `Initialize` would find the list empty and get null.
        button->adventure.nextButton = [this](const LevelButtonSetter& b) {
            const std::size_t next = static_cast<std::size_t>(b.index) + 1;
            return next < path.size() ? path[next] : nullptr;
        };
        button->adventure.bookClear = [this](int eventLevel) { booked.push_back(eventLevel); };
        button->Initialize(index, level, status);
        return button;
    }
    static std::vector<bool> Faces(const LevelButtonSetter& button) {
        std::vector<bool> faces;
        for (const auto& face : button.statusArray) faces.push_back(face->activeSelf());
        return faces;
    }

    std::vector<LevelButtonSetter*> path;
    std::vector<int> booked;
};

TEST_F(AdventurePathTest, ClearingAPlaceOpensTheNextAndBooksItsNumber) {
    // The levels are out of order on purpose: the second place plays level 57 but is labelled "2",
    // so the label and the booked number must come from the place, index + 1, and not from the
    // level.
    path = {MakeButton(0, 120, 1), MakeButton(1, 57, 0), MakeButton(2, 301, 0)};
    EXPECT_EQ(path[1]->levelText->text, "2");
    EXPECT_EQ(path[1]->eventLevel, 2);
    EXPECT_EQ(Faces(*path[0]), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Faces(*path[1]), (std::vector<bool>{true, false, false}));

    path[0]->SetClear();
    EXPECT_EQ(Faces(*path[0]), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(path[1]->status, LevelButtonSetter::kCurrent);
    EXPECT_EQ(Faces(*path[1]), (std::vector<bool>{false, true, false}));
    // Clearing opens only the place directly after it, so the third stays locked.
    EXPECT_EQ(path[2]->status, LevelButtonSetter::kLocked);

    // The last place has no next one to open.
    path[2]->SetClear();
    EXPECT_EQ(path[2]->status, LevelButtonSetter::kCleared);
    // Each clear is booked once, in the order the places were cleared; opening the second place
    // books nothing.
    EXPECT_EQ(booked, (std::vector<int>{1, 3}));
}

// ---- Drawn ----

class LevelMapShotTest : public LevelMapTest {
protected:
    // The renderer belongs to the test's body and is already gone here, so the engine's pointer to
    // it is cleared before the base class tears the scene down.
    void TearDown() override {
        engine::SetCurrentRenderer(nullptr);
        LevelMapTest::TearDown();
    }
};

TEST_F(LevelMapShotTest, DrawsReadableRowsOfButtons) {
    UserData::SaveData("CLEAR_LEVEL", 12);
    // Gives one to three stars in turn: level 1 gets 2, level 2 gets 3, level 3 gets 1. All three
    // star objects are therefore in the picture.
    for (int level = 1; level <= 12; ++level) UserData::SaveData("CLEAR_STAR_COUNT_" + std::to_string(level), 1 + level % 3);
    // Spreads the marks over the rows in view: the three frames on 5, 9 and 14, pixel art on 9 and
    // 22, and gifts for coins or boosters on levels not yet cleared.
    game->levelSummaries = {LevelSummary(5, 1, 0, "x0000", false), LevelSummary(9, 2, 0, "x0000", true),
                            LevelSummary(14, 3, 0, "x0000", false), LevelSummary(16, 0, 200, "x0000", false),
                            LevelSummary(22, 0, 0, "x1000", true), LevelSummary(27, 2, 100, "x0000", false)};
    // The screen first: the rows measure it when they are laid out.
    auto renderer = std::make_unique<engine::OffscreenRenderer>(720, 1280);
    ASSERT_TRUE(renderer->ok());
    engine::SetCurrentRenderer(renderer.get());
    // Created before the map, so that it lies behind the rows.
    GameObject* back = GameObject::Create("Background", canvas, true);
    RectOf(back)->Stretch();
    back->AddComponent<engine::Image>()->sprite = scenes::TitleBackgroundSprite();
    map = scenes::BuildLevelMap(canvas);
    Step(2);
    const engine::PixelImage shot = renderer->ReadPixels();
    SaveScreenshotIfAsked(shot, "PLIMBERRY_LEVELMAP_SHOT", "levelmap.png");

    // Row 2 (levels 8 to 12, all open) sits third from the top: its middle button (level 10) is red, and
    // the row below holds level 13, the next to play, in its first place, with its glow.
    const engine::Color32 middle = shot.At(360, 24 + 2 * 156 + 78 - 30);
    // Rows are 156 pixels apart, so this row's middle is at 24 + 312 + 78 = 414 and the sample is
    // taken 30 above it, at 384. The bounds are loose to allow for shading on the face.
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 200);
    // Row 3 starts at 5 * 3 - 2 = 13. Its middle is at y 570, and the sample 66 above it, at 504,
    // is meant to fall on the glow rather than on the button's face.
    const engine::Color32 glow = shot.At(93, 24 + 3 * 156 + 78 - 66);
    EXPECT_GT(glow.r, 220);
    EXPECT_GT(glow.g, 200);
}

}  // namespace
