// Walls, roof colliders and the cell box for the width of the level being played.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/CellMaker.h"

void CellMaker::SetWallPosition(int gridX) {
    const float x = (static_cast<float>(gridX) + 0.5f) * 0.5f;
    for (const auto* walls : {&wallBallBounce, &wallLineBounce}) {
        if ((*walls)[0]) (*walls)[0]->SetPosition({-x, 0, 0});
        if ((*walls)[1]) (*walls)[1]->SetPosition({x, 0, 0});
    }
    if (cellBox) cellBox->transform()->SetPosition({0, 0, 0});
}

void CellMaker::SetCellBoxPosition(int gridX) {
    if (!cellBox) return;
    engine::Transform* box = cellBox->transform();
    // The level's columns are centred on the walls, and the roof sits just below the top interface strip.
    const float x = static_cast<float>(kColumns - gridX) * 0.5f + 0.25f;
    const float y = topAdjust + cellBoxFrame.topUIHeight * (cellBoxFrame.defaultCameraSize * -2.0f) / 1280.0f;
    const engine::Vector3 at = box->position();
    box->SetPosition({x, y, at.z});
    const float localX = box->localPosition.x;
    if (cellBoxFrame.topBlack) cellBoxFrame.topBlack->localPosition = {-localX, cellBoxFrame.topBlackPositionY, cellBoxFrame.topBlack->localPosition.z};
    if (cellBoxFrame.topBar) cellBoxFrame.topBar->localPosition = {-localX, cellBoxFrame.topBarPositionY, cellBoxFrame.topBar->localPosition.z};
}

void CellMaker::SetRoofColliders(int gridX) {
    for (std::size_t j = 0; j < roofColliderList.size(); ++j)
        if (roofColliderList[j]) roofColliderList[j]->SetActive(static_cast<int>(j) <= gridX);
}
