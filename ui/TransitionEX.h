#pragma once
// Moves the main screen from one tab to another: the new tab slides in from the side its place in the tab
// order says (a tab further left comes from the left) while the old one slides out the other way, in real
// time, so that the tabs move while a popup holds the game's time scale at 0.
//
// A tab request during a slide, or for the tab shown, is dropped, not queued. A tap dropped during a
// slide has already switched its toggle on and asked for its window name, so the next frame (after every
// handler of that tap has run) puts both back to the tab the slide shows: that tab's toggle (on the object
// of its CanvasTransition) is switched on again, and its window name asked for again.
//
// A slide cut off by hiding the main screen ends at once where it was going, and a request while the
// screen is hidden switches the tab at once: a slide that never ends would drop every later tap.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameType.h"

namespace engine { class Toggle; }

class TransitionEX final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> currentCanvas;  // the tab shown now (scene data at start)
    int transitionOrder = 0;                         // that tab's order
    engine::Vector2 leftOffset{-720, 0};             // slide distance before scaling; only x is used
    bool _isBusy = false;
    int _isLeftToRight = 1;  // +1 or -1: the direction of the running slide

    void ChangeCanvas(engine::CanvasGroup* _canvasGroup, int _transitionOrder, bool _fadeOutPrevCanvas, float duration,
                      engine::Color color, SceneType sceneType);
    // Slides at once, without the busy and same-tab tests and without recording the tab.
    void StartChange(engine::CanvasGroup* _canvasGroup, int _transitionOrder, bool _fadeOutPrevCanvas, float duration,
                     engine::Color color);
    engine::Routine RunChange(engine::Ref<engine::CanvasGroup> _canvasGroup, int _transitionOrder,
                              bool _fadeOutPrevCanvas, float duration, engine::Color color);

    // The tab a running slide leads to, else the one shown.
    engine::CanvasGroup* shownCanvas() const;

    void OnDisable() override;

private:
    struct Slide {
        engine::Ref<engine::CanvasGroup> from;
        engine::Ref<engine::CanvasGroup> to;
        int order = 0;
        bool fadeOutFrom = false;
        float distance = 0;
    };

    engine::Toggle* TabToggle(engine::CanvasGroup* tab) const;
    void PlaceSlide(float progress);
    void EndSlide();
    engine::Routine Co_PutBackDroppedTab();

    Slide slide;
    std::string slideWindow;  // the window name the accepted tap asked for
    bool putBackPending = false;
};
