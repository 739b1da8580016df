/*
 * Builds the board's cells as template objects. RegisterGridBlocks hands the two builder functions
 * to the engine's template registry under their names. The block builder makes an object with a
 * GridList, fills it through CreateCellObject and records each cell's CellControl as it goes. The
 * order of the two loops therefore fixes what an index in gridCells means: row * kColumns +
 * column.
 */
#include "scenes/GridBlocks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CellControl.h"
#include "game/GridList.h"

namespace scenes {

namespace {

// Half the square root of three: circles of diameter 1 in rows shifted by half a cell just touch
// at this row distance.
constexpr float kRowHeight = 0.866f;
constexpr float kFirstColumnX = -32.0f;

engine::GameObject* CreateBlock(engine::GameObject* parent) {
    engine::GameObject* block = engine::GameObject::Create("Grid", parent);
    auto* list = block->AddComponent<GridList>();
    list->gridCells.reserve(static_cast<std::size_t>(GridBlockNames::kBlockRows) * CellControl::kColumns);
    for (int row = 0; row < GridBlockNames::kBlockRows; ++row) {
        for (int column = 0; column < CellControl::kColumns; ++column) {
            engine::GameObject* cell = CreateCellObject(block);
            // Odd rows of the store sit half a cell to the right; a block holds an even number of rows, so
            // its own odd rows are the store's.
            const float shift = row % 2 == 1 ? 0.5f : 0.0f;
            // Row 3, column 32 lands at x = -32 + 32 + 0.5 = 0.5 and y = -2.598.
            cell->transform()->localPosition = {kFirstColumnX + static_cast<float>(column) + shift,
                                                -kRowHeight * static_cast<float>(row), 0};
            list->gridCells.push_back(cell->GetComponent<CellControl>());
        }
    }
    return block;
}

engine::GameObject* CreateRoofCollider(engine::GameObject* parent) {
    engine::GameObject* roof = engine::GameObject::Create("Collider", parent);
    // The shot's rays meet the roof as they meet bubbles: a shot into a gap of the top row finds its cell.
    roof->layer = CellControl::kLayerCellOn;
    // The roof shares the cells' tag and layer but gets no CellControl, so code that picks objects
    // by either must not count on finding one.
    roof->tag = "Cell";
    roof->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    return roof;
}

}  // namespace

engine::GameObject* CreateCellObject(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("Cell", parent);
    object->SetActive(false);
    object->layer = CellControl::kLayerCellOff;
    object->tag = "Cell";
    object->AddComponent<CellControl>();
    object->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    engine::GameObject* sprites = engine::GameObject::Create(std::string(CellControl::kSpriteChild), object);
    // One renderer per draw layer, added in layer order: the renderer's index is its layer, and
    // each sorts one step above the one before.
    for (int layer = 0; layer < CellControl::DrawLayerCount; ++layer)
        sprites->AddComponent<engine::SpriteRenderer>()->sortingOrder = CellControl::kSortingOrderBubble + layer;
    return object;
}

void RegisterGridBlocks() {
    // The names run from GridBlock_0 to GridBlock_15; all share one builder, so the blocks start
    // out identical.
    for (int k = 0; k < GridBlockNames::kBlocks; ++k)
        engine::Templates::Register("Prefabs/Grid/GridBlock_" + std::to_string(k), CreateBlock,
                                    {std::string(GridBlockNames::gridLabel)});
    engine::Templates::Register("Prefabs/Grid/AddCellsBlock", CreateBlock, {std::string(GridBlockNames::addCellsLabel)});
    engine::Templates::Register(std::string(GridBlockNames::roofCollider), CreateRoofCollider);
}

}  // namespace scenes
