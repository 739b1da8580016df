#pragma once
// The press-feedback button of every screen: pressed, it dims a little and shrinks (itself, or each of its
// children), and it raises onClicked when the press is let go on it without a drag. Sliding off while held
// cancels the click; sliding back on before letting go restores it. Its fades and scalings run on real time,
// so buttons answer while the game is paused. Other code presses it by invoking onClicked.
// It records its own scale and its children's when it wakes: add it after the children and the scale are in
// place (or build the button hidden and show it when done).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

class CleanButton final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    float fadeTime = 0.1f;
    float onClickAlpha = 0.9f;
    float onClickScale = 0.95f;
    bool scaleSelf = true;
    bool onPress = false;
    bool onFocus = false;
    engine::Vector2 _iniScale;
    engine::Vector2 _clickScale;
    std::vector<engine::Vector2> _iniScaleChild;
    std::vector<engine::Vector2> _clickScaleChild;
    std::vector<engine::Ref<engine::Transform>> _childTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::UiEvent<> onClicked;

    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    void SetScaleSelf(engine::Vector2 scale, float duration);
    void SetScaleChild(const std::vector<engine::Vector2>& scales, float duration);
    void SetFade(engine::CanvasGroup* group, float alpha, float duration);

    engine::Routine Co_SetScaleSelf(engine::Vector2 scale, float duration);
    engine::Routine Co_SetScaleChild(std::vector<engine::Vector2> scales, float duration);
    engine::Routine Co_SetFade(engine::Ref<engine::CanvasGroup> group, float alpha, float duration);

private:
    // Towards the pressed look (true) or back to the recorded one, over `fadeTime`.
    void ScaleTo(bool pressed);
    void SetScaleNow(engine::Vector2 scale);
};
