#pragma once
// The close animation shared by popups and their side panels: a template that is open plays its "Close"
// state; one in any other state (or without an animator) simply goes after its wait.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

inline void PlayCloseAnimation(engine::Ref<engine::Animator>& animator, const engine::Component& owner) {
    if (!animator) animator = owner.GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get(); a && a->IsInState("Open")) a->Play("Close");
}
