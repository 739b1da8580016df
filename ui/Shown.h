#pragma once
// Showing and hiding the parts a controller holds by reference: a part that is gone is skipped, and reads
// as hidden.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

inline void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.Get()) object->SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& part) {
    const engine::GameObject* object = part.Get();
    return object && object->activeSelf();
}
