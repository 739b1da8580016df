// The board snapshot of a level, taken the first time the level is shown ready to play, once no popup
// stands over the board.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "meta/Screenshot.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

bool HoldsPopup(const engine::GameObject* layer) {
    if (!layer) return false;
    for (int i = 0; i < layer->childCount(); ++i)
        if (layer->GetChild(i)->activeSelf()) return true;
    return false;
}

}  // namespace

// A scene without the snapshot component (a bare board) takes no pictures: there is nothing to take.
bool CellManager::CaptureExists(const std::string& fileName) {
    Screenshot* shot = engine::FindObjectOfType<Screenshot>(true);
    return !shot || shot->CaptureExists(fileName);
}

bool CellManager::CaptureReady() {
    if (PopupList::Instance()->smallPopupIsOn) return false;
    const GameManager* game = GameManager::Instance();
    return !HoldsPopup(game->topPopupCanvas) && !HoldsPopup(game->bottomPopupCanvas);
}

engine::Routine CellManager::WaitForCapture(std::string fileName) {
    Debug::Log("");
    auto ready = [this] { return CaptureReady(); };
    co_await engine::WaitUntil{ready};
    if (Screenshot* shot = engine::FindObjectOfType<Screenshot>(true)) shot->TakeScreenshot(fileName);
}

void CellManager::StartCaptureIfMissing(const std::string& fileName) {
    if (CSVReader::isLevelEditor || CaptureExists(fileName)) return;
    ieWaitForCapture.Stop();
    ieWaitForCapture = StartCoroutine(WaitForCapture(fileName));
}
