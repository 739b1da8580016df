#pragma once
// The behaviour on every popup template: a dim background under the popup while it is up, the open
// animation, and the close (the popup goes) or hide (it stays, hidden) after its close animation.
// Everything a popup makes for itself goes with it: the background and its one-pixel picture are freed
// when the popup closes or hides, or when it is destroyed any other way.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class Popup : public engine::Component {
public:
    engine::Color backgroundColor{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.6f};
    float destroyTime = 0.5f;  // seconds of real time from the close to the popup going
    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Transform> m_parent;

    // Opens under the stored parent (the object named "Canvas" when none is stored yet, which is then kept).
    void Open();
    // Opens under `parent` without keeping it.
    void Open(engine::Transform* parent);
    void Close();
    void Hide();
    bool isClosing() const { return closing; }

    void OnDestroy() override;

    // The scene's object named "Canvas", where popups go when they are given no parent.
    static engine::GameObject* FindCanvas();

private:
    void AddBackground(engine::Transform* parent);
    void RemoveBackground();
    void StartClose(bool destroy);
    engine::Routine Co_Close(bool destroy);

    std::shared_ptr<engine::Sprite> backgroundSprite;
    bool closing = false;
};
