// The title panel stays over the game scene while the first half of the grid blocks arrives; then the
// main screen is the first interactive screen.
#include "engine/core/GameObject.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

void UIManager::DrawSplashAndLoad() { StartCoroutine(Co_DrawSplashAndLoad()); }

engine::Routine UIManager::Co_DrawSplashAndLoad() {
    const bool editor = CSVReader::isLevelEditor;
    // The editor shows its own screen at once; the game keeps its title up while the grid loads.
    if (titlePanel) titlePanel->SetActive(!editor);
    GameManager* game = gameManager();
    if (CellMaker* maker = game->cellMaker) {
        maker->SetLoadingStatus(!editor);
        if (editor) maker->CreateGrid(game->gridSizeX, game->gridSizeY);
    }
    co_await engine::WaitFrame{};
    if (!editor) {
        LevelScrollPosSet();
        co_await gridDelay;
        game = gameManager();
        if (CellMaker* maker = game->cellMaker) maker->CreateGrid(game->gridSizeX, game->gridSizeY);
        auto titleLoaded = [this] {
            const CellMaker* maker = gameManager()->cellMaker;
            return !maker || !maker->isLoading;
        };
        co_await engine::WaitUntil{titleLoaded};
        if (titlePanel) titlePanel->SetActive(false);
        OpenWindow(GlobalDefine::window_main);
        co_await engine::WaitFrame{};
    }
    if (titlePanel) engine::GameObject::Destroy(titlePanel.Get());
}
