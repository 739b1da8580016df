/*
 * Hide and Close share one path: the close animation starts, destroyTime passes in real time, and
 * then the panel is switched off or destroyed.
 */
#include "ui/PopupSlider.h"

#include "engine/core/GameObject.h"
#include "ui/PopupClose.h"

void PopupSlider::Hide() { StartClose(false); }

void PopupSlider::Close() { StartClose(true); }

void PopupSlider::StartClose(bool destroy) {
    PlayCloseAnimation(_animator, *this);
    StartCoroutine(Co_Close(destroy));
}

engine::Routine PopupSlider::Co_Close(bool destroy) {
    co_await engine::WaitRealSeconds{destroyTime};
    if (destroy)
        engine::GameObject::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}
