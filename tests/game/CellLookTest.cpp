/*
 * Checks which sprites a cell really draws, from the renderers' state up to the pixels on a
 * screen. The tests give a cell its board resources, set its data through Give, which ends in
 * CellSet, and compare the five renderers with names from the sprite tables. Further tests cover
 * unknown kinds, the renderers of a grid cell's sprite child, the black hole's marker and a camera
 * picture read back from an offscreen renderer.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GlobalDefine.h"
#include "game/ResourceManager.h"
#include "scenes/BoardSprites.h"
#include "scenes/BoardTemplates.h"
#include "scenes/GridBlocks.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/BoardResources.h"

namespace {

// What each of a cell's five renderers draws: a sprite name, or "" for nothing.
using Drawn = std::array<std::string, CellControl::DrawLayerCount>;

class CellLookTest : public BoardTest {
protected:
    void SetUp() override { resources = MakeBoardResources(); }

    // A missing renderer, a disabled one and one without a sprite all read as "", so a test need
    // not know by which of these ways a layer was emptied.
    static Drawn DrawnBy(const CellControl& cell) {
        Drawn drawn;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const engine::SpriteRenderer* renderer = cell.layerRenderers[i];
            if (renderer && renderer->enabled() && renderer->sprite) drawn[i] = renderer->sprite->name;
        }
        return drawn;
    }

    // CellSet comes last because it reads the fields written above it; -1 stands for no base,
    // overlay or colour.
    static void Give(CellControl& cell, bool bubble, int base, int overlay, int color0, int color1) {
        cell.BubbleOn = bubble;
        cell.specialBubbleNumber = {base, overlay};
        cell.colorNumber = {color0, color1};
        cell.CellSet();
    }

    // Each test hands this to its cell before the first Give, as CellSet looks up its sprites
    // there.
    ResourceManager* resources = nullptr;
};

std::string Name(std::string_view name) { return std::string(name); }

TEST_F(CellLookTest, EachKindDrawsItsLayersFromTheSpriteTables) {
    struct KindCase {
        const char* what;
        bool bubble;
        int base, overlay, color0, color1;
        Drawn drawn;  // bubble, second colour, base, overlay, counter
    };
    const auto& bubble = GlobalDefine::atlasBubble_Default;
    const auto& duet = GlobalDefine::atlasBubble_Duet;
    const auto& base = GlobalDefine::atlasBubble_Special_0;
    const auto& overlay = GlobalDefine::atlasBubble_Special_1;
    // Counters draw on the fifth layer and leave the overlay layer empty: overlay 5 gives
    // Counter(1) and overlay 13 gives Counter(9), the number less 4. Stone, iron and cloud draw no
    // bubble although color0 is set, and the black hole uses none of the five layers. The emptied
    // case keeps overlay 5 and colour 2 in its data, to show that BubbleOn being false overrides
    // both.
    const KindCase cases[] = {
        {"plain red", true, -1, -1, 0, -1, {Name(bubble[0]), "", "", "", ""}},
        {"plain pink", true, -1, -1, 5, -1, {Name(bubble[5]), "", "", "", ""}},
        {"duet yellow and blue", true, 2, -1, 1, 4, {Name(bubble[1]), Name(duet[4]), "", "", ""}},
        {"stone", true, 0, -1, 3, -1, {"", "", Name(base[0]), "", ""}},
        {"iron", true, 1, -1, 3, -1, {"", "", Name(base[1]), "", ""}},
        {"cloud", true, 4, -1, 2, -1, {"", "", Name(base[4]), "", ""}},
        {"black hole", true, 3, -1, 2, -1, {"", "", "", "", ""}},
        {"chained sky", true, -1, 0, 3, -1, {Name(bubble[3]), "", "", Name(overlay[0]), ""}},
        {"iced stone", true, 0, 4, 3, -1, {"", "", Name(base[0]), Name(overlay[4]), ""}},
        {"first counter", true, -1, 5, 2, -1, {Name(bubble[2]), "", "", "", scenes::BoardSpriteNames::Counter(1)}},
        {"last counter", true, -1, 13, 2, -1, {Name(bubble[2]), "", "", "", scenes::BoardSpriteNames::Counter(9)}},
        {"curtain", true, -1, 23, 1, -1, {Name(bubble[1]), "", "", Name(overlay[23]), ""}},
        {"ufo", true, -1, 29, 4, -1, {Name(bubble[4]), "", "", Name(overlay[29]), ""}},
        {"emptied", false, -1, 5, 2, -1, {"", "", "", "", ""}},
    };
    // One cell through every kind: each look must also clear what the one before drew.
    CellControl& cell = Cell(130);
    cell.resourceManager = resources;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Give(cell, c.bubble, c.base, c.overlay, c.color0, c.color1);
        EXPECT_EQ(DrawnBy(cell), c.drawn);
    }
}

TEST_F(CellLookTest, AnUnknownKindDrawsNothingAndIsLoggedOnce) {
    // Two cells get the same unknown numbers, so a warning for each cell would make four instead
    // of two. Colour 0 is a known colour, yet the bubble layer must stay empty as well.
    for (int number : {10, 11}) {
        CellControl& cell = Cell(number);
        cell.resourceManager = resources;
        Give(cell, true, 7, 31, 0, -1);
        EXPECT_EQ(DrawnBy(cell), Drawn{});
    }
    EXPECT_EQ(WarningsMentioning("No sprite"), 2);  // the base table's entry 7 and the overlay table's entry 31, each once
}

TEST_F(CellLookTest, AGridCellDrawsWithTheRenderersOfItsSpriteChild) {
    engine::GameObject* object = scenes::CreateCellObject(grid);
    object->SetActive(true);
    auto* cell = object->GetComponent<CellControl>();
    cell->resourceManager = resources;
    // A duet under a chain fills three of the five layers at once: bubble 0, second colour 3 and
    // overlay 0.
    Give(*cell, true, 2, 0, 0, 3);
    const engine::GameObject* sprites = object->Find(CellControl::kSpriteChild);
    ASSERT_NE(sprites, nullptr);
    const auto renderers = sprites->GetComponents<engine::SpriteRenderer>();
    ASSERT_EQ(renderers.size(), static_cast<std::size_t>(CellControl::DrawLayerCount));
    // The order of the renderers on the child is the order of the draw layers, so adding or moving
    // one there changes which picture lies in which layer.
    for (std::size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(cell->layerRenderers[i], renderers[i]);
    EXPECT_EQ(object->GetComponents<engine::SpriteRenderer>().size(), 0u);  // none made on the cell itself
    EXPECT_EQ(DrawnBy(*cell), (Drawn{Name(GlobalDefine::atlasBubble_Default[0]), Name(GlobalDefine::atlasBubble_Duet[3]),
                                     "", Name(GlobalDefine::atlasBubble_Special_1[0]), ""}));
}

// Renderers must not be made for a cell that has had nothing to draw; this is why DrawnBy allows
// for null entries.
TEST_F(CellLookTest, AnEmptyCellMakesNoRenderers) {
    CellControl& cell = Cell(300);
    cell.resourceManager = resources;
    Give(cell, false, -1, -1, -1, -1);
    EXPECT_EQ(cell.gameObject()->GetComponents<engine::SpriteRenderer>().size(), 0u);
}

TEST_F(CellLookTest, ABlackHoleShowsTheMarkerTemplate) {
    // The template must be registered and its name stored in the resources before Give, because
    // CellSet brings up the marker during that call.
    scenes::RegisterBoardTemplates();
    resources->blackHole = std::string(scenes::BoardTemplateNames::blackHole);
    CellControl& cell = Cell(200);
    cell.resourceManager = resources;
    Give(cell, true, 3, -1, 1, -1);
    ASSERT_NE(cell.blackHole, nullptr);
    EXPECT_TRUE(cell.blackHole->activeSelf());
    const auto* marker = cell.blackHole->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->sprite, nullptr);
    EXPECT_EQ(marker->sprite->name, scenes::BoardSpriteNames::blackHole);
}

// The screen shows what the cell's look says: a cell one unit wide in the middle of a 100-pixel screen.
TEST_F(CellLookTest, TheCameraDrawsTheCellsPictures) {
    engine::OffscreenRenderer screen(100, 100);
    ASSERT_TRUE(screen.ok());
    // The screen is a local, so the engine must let go of it before the test returns. Use only
    // EXPECT from here to the reset at the end: a failed ASSERT would return early and leave the
    // engine with a dangling pointer.
    engine::SetCurrentRenderer(&screen);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->localPosition = {0, 0, -10};
    auto* camera = eye->AddComponent<engine::Camera>();
    // This is half the height of the view, so 100 pixels cover one unit and a cell at the origin
    // has its centre at pixel (50, 50).
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = engine::Color(0, 0, 0);

    CellControl& cell = Cell(0);
    cell.resourceManager = resources;
    cell.gameObject()->transform()->SetPosition({0, 0, 0});
    cell.SetShown(true);
    auto centre = [&] {
        // A frame has to run before the pixels are read, or they would still show the look before
        // the latest Give.
        Step();
        return screen.ReadPixels().At(50, 50);
    };
    Give(cell, true, -1, -1, 0, -1);  // red
    const engine::Color32 red = centre();
    // Only the leading channel is tested, by a margin of 60 out of 255, so the exact shade of the
    // picture is left open.
    EXPECT_GT(red.r, red.g + 60);
    EXPECT_GT(red.r, red.b + 60);
    Give(cell, true, -1, -1, 4, -1);  // blue
    const engine::Color32 blue = centre();
    EXPECT_GT(blue.b, blue.r + 60);
    Give(cell, false, -1, -1, -1, -1);
    const engine::Color32 empty = centre();
    EXPECT_LT(empty.r + empty.g + empty.b, 10);
    engine::SetCurrentRenderer(nullptr);
}

}  // namespace
