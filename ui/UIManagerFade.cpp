// The black fade between screens. Screens change only at full black, through the two queues, so the
// player never sees a half-built screen; at full black the fade also hands over to the main screen after a
// level, or to the next level.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "meta/EventManager.h"
#include "ui/AlphaCorrection.h"
#include "ui/UIManager.h"

namespace {

constexpr int kFadeSteps = 20;  // 21 frames each way, alpha 0.05 a frame
constexpr float kFadeStep = 0.05f;

}  // namespace

// A window that is not there (a board not built yet) has nothing to show or hide at the fade.
void UIManager::OpenWindow(engine::GameObject* window) {
    if (window) openWindowPool.emplace_back(window);
}

void UIManager::CloseWindow(engine::GameObject* window) {
    if (window) closeWindowPool.emplace_back(window);
}

bool UIManager::GridLoading() const {
    const CellMaker* maker = gameManager()->cellMaker;
    return maker && maker->isGridLoading;
}

void UIManager::BlackOnOff(int flag) { StartCoroutine(Co_BlackOnOff(flag)); }

void UIManager::SetBlackAlpha(float alpha) {
    if (engine::Image* black = blackImage.Get()) black->color = AlphaCorrection::GetLinearAlpha(alpha, black->color);
}

void UIManager::ShowBlack(bool shown) {
    if (engine::Image* black = blackImage.Get()) black->gameObject()->SetActive(shown);
}

void UIManager::CoverWithBlack() {
    engine::Image* black = blackImage.Get();
    if (!black) return;
    black->gameObject()->SetActive(true);
    engine::Color color = black->color;
    color.a = 1;
    black->color = color;
}

engine::Routine UIManager::Co_BlackOnOff(int flag) {
    ShowBlack(true);
    blackComplete = false;
    // The fade in always takes its 21 frames, also over a black that is already opaque (the next level's
    // fade finds it so), so every screen change takes the same time.
    for (int i = 0; i <= kFadeSteps; ++i) {
        if (blackImage && blackImage->color.a < 1) SetBlackAlpha(static_cast<float>(i) * kFadeStep);
        co_await engine::WaitFrame{};
    }
    // The screen behind must not show before its rows are in. The wait runs on real time: a fade started
    // from a popup that holds the game paused (quit from the pause popup) must still come through.
    while (GridLoading()) co_await engine::WaitRealSeconds{gridLoadingDelay.seconds};

    SetBlackAlpha(1);
    for (auto& window : openWindowPool)
        if (window) window->SetActive(true);
    for (auto& window : closeWindowPool)
        if (window) window->SetActive(false);
    openWindowPool.clear();
    closeWindowPool.clear();

    GameManager* game = gameManager();
    if (flag != 1 && game->awaitBackToMain) {
        if (engine::Text* label = inGameLevelLabel.Get()) label->text.clear();
        EventManager::Instance()->OnBackToMain();
        game->awaitBackToMain = false;
    }
    blackComplete = true;

    // The first run goes straight into level 1: no fade out over it.
    if (UserData::LoadData("FIRST_START", true)) {
        ShowBlack(false);
        co_return;
    }
    if (game->goToNextLevel) {
        game->goToNextLevel = false;
        if (game->level <= game->levelCount) {
            // The next level's own fade finds the black opaque and goes on from there.
            game->GameStart();
            co_return;
        }
        // Past the last level there is nothing to start: back on the main screen, and the back key there
        // must work, so the window name becomes "main".
        OpenWindow(GlobalDefine::window_main);
        co_await Co_BlackFadeOut();
        GameManager* after = gameManager();
        if (after->audioManager) after->audioManager->ErrorSoundPlay();
        after->VibrationLight();
        co_return;
    }
    co_await Co_BlackFadeOut();
}

engine::Routine UIManager::Co_BlackFadeOut() {
    SetBlackAlpha(static_cast<float>(kFadeSteps) * kFadeStep);
    co_await engine::WaitFrame{};
    for (int i = kFadeSteps - 1; i >= 0; --i) {
        SetBlackAlpha(static_cast<float>(i) * kFadeStep);
        co_await engine::WaitFrame{};
    }
    ShowBlack(false);
}
