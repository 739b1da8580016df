#pragma once
// Helpers for building interface object trees in code: a rectangle's transform, a child placed at one
// point of its parent with a fixed size, and a plain label.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {

inline engine::RectTransform* RectOf(engine::GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->transform());
}

// A new child whose anchors and pivot sit together at `anchor` of the parent, `position` away from it.
inline engine::GameObject* PlacedChild(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 size, engine::Vector2 position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, true);
    RectOf(object)->Place(anchor, size, position);
    return object;
}

// A one-line label that lets the pointer through to what lies under it.
inline engine::Text* AddLabel(engine::GameObject* object, int fontSize, engine::TextAlign alignment,
                              engine::Color color = engine::Color::White(), bool bold = false) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->bold = bold;
    text->wrap = false;
    text->raycastTarget = false;
    return text;
}

}  // namespace scenes
