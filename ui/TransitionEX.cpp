#include "ui/TransitionEX.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/GameMode.h"
#include "ui/CanvasTransition.h"
#include "ui/UIManager.h"

namespace {

// A slide of whole frames lands on its end (18 frames of 1/60 s make 0.3 s, not a hair less).
constexpr float kEndSlack = 1e-5f;

void SetAnchoredX(engine::CanvasGroup* tab, float x) {
    if (auto* rect = tab ? dynamic_cast<engine::RectTransform*>(tab->transform()) : nullptr) rect->anchoredPosition.x = x;
}

}  // namespace

engine::CanvasGroup* TransitionEX::shownCanvas() const { return _isBusy ? slide.to.Get() : currentCanvas.Get(); }

void TransitionEX::ChangeCanvas(engine::CanvasGroup* _canvasGroup, int _transitionOrder, bool _fadeOutPrevCanvas,
                                float duration, engine::Color color, SceneType sceneType) {
    if (!_canvasGroup) return;  // a tab without its canvas group has nothing to show
    if (_isBusy || _canvasGroup == currentCanvas.Get()) {
        // The tapped toggle is on and its window name asked for already; put them back once the tap is done.
        if (_isBusy && _canvasGroup != shownCanvas() && !putBackPending && gameObject()->activeInHierarchy()) {
            putBackPending = true;
            StartCoroutine(Co_PutBackDroppedTab());
        }
        return;
    }
    GameMode::Instance()->ChangeScene(sceneType);
    _isBusy = true;
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(RunChange(_canvasGroup, _transitionOrder, _fadeOutPrevCanvas, duration, color));
        return;
    }
    // A hidden main screen runs no routine; switch the tab at once rather than stay busy for good.
    slide = {currentCanvas, _canvasGroup, _transitionOrder, _fadeOutPrevCanvas, 0};
    _canvasGroup->gameObject()->SetActive(true);
    _canvasGroup->alpha = 1;
    PlaceSlide(1);
    EndSlide();
}

void TransitionEX::StartChange(engine::CanvasGroup* _canvasGroup, int _transitionOrder, bool _fadeOutPrevCanvas,
                               float duration, engine::Color color) {
    StartCoroutine(RunChange(_canvasGroup, _transitionOrder, _fadeOutPrevCanvas, duration, color));
}

engine::Routine TransitionEX::RunChange(engine::Ref<engine::CanvasGroup> _canvasGroup, int _transitionOrder,
                                        bool _fadeOutPrevCanvas, float duration, engine::Color color) {
    _isLeftToRight = _transitionOrder < transitionOrder ? 1 : -1;
    const float scale = UIManager::Instance()->currentScale;
    slide = {currentCanvas, _canvasGroup, _transitionOrder, _fadeOutPrevCanvas, leftOffset.x * _isLeftToRight * scale};
    slideWindow.clear();
    if (engine::CanvasGroup* incoming = _canvasGroup.Get()) {
        incoming->gameObject()->SetActive(true);
        incoming->alpha = 1;
    }
    float time = 0;
    bool windowNoted = false;
    while (time < duration) {
        time = std::min(duration, time + engine::Time::unscaledDeltaTime());
        if (time >= duration - kEndSlack) time = duration;
        PlaceSlide(engine::Mathf::Clamp01(time / duration));
        co_await engine::WaitFrame{};
        if (!windowNoted) {
            // Every handler of the accepted tap has run by now, its window name among them.
            slideWindow = UIManager::Instance()->currentWindowReport;
            windowNoted = true;
        }
    }
    EndSlide();
}

void TransitionEX::PlaceSlide(float progress) {
    const float d = slide.distance;
    if (engine::CanvasGroup* outgoing = slide.from.Get()) {
        if (slide.fadeOutFrom) outgoing->alpha = 1 - progress;
        SetAnchoredX(outgoing, -progress * d);
    }
    SetAnchoredX(slide.to.Get(), d - progress * d);
}

void TransitionEX::EndSlide() {
    if (engine::CanvasGroup* outgoing = slide.from.Get()) {
        outgoing->alpha = 0;
        outgoing->gameObject()->SetActive(false);
    }
    currentCanvas = slide.to;
    _isBusy = false;
    transitionOrder = slide.order;
}

engine::Toggle* TransitionEX::TabToggle(engine::CanvasGroup* tab) const {
    if (!tab) return nullptr;
    for (CanvasTransition* transition : engine::FindObjectsOfType<CanvasTransition>(true))
        if (transition->_transitionEX.Get() == this && transition->_canvasGroup.Get() == tab)
            if (auto* toggle = transition->GetComponent<engine::Toggle>()) return toggle;
    return nullptr;
}

engine::Routine TransitionEX::Co_PutBackDroppedTab() {
    co_await engine::WaitFrame{};
    putBackPending = false;
    if (engine::Toggle* toggle = TabToggle(shownCanvas())) toggle->SetIsOn(true);
    UIManager* ui = UIManager::Instance();
    if (!slideWindow.empty() && ui->currentWindowReport != slideWindow) ui->OpenWindow(slideWindow);
}

void TransitionEX::OnDisable() {
    StopAllCoroutines();
    putBackPending = false;
    // A slide cut off by hiding the main screen would leave every later tab tap dropped; finish it here.
    if (_isBusy && !IsDestroyRequested() && !gameObject()->IsDestroyRequested()) {
        PlaceSlide(1);
        EndSlide();
    }
}
