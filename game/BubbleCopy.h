#pragma once
// What the falling and the collected copies of a bubble share: the bubble they show (colours, kinds and
// the curtain or mask state), the renderers that draw it, and the references they take when they wake.
// A copy shows the bubble as it left the board, so the player sees the same bubble fall and fly away.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine

struct FallingBubble;
class GameManager;
class ResourceManager;

class BubbleCopy : public engine::Component {
public:
    std::array<int, 2> specialBubbleNumber{-1, -1};  // base kind, overlay kind
    int specialCount = -1;                           // curtain or mask state
    int colorNum_0 = -1;
    int colorNum_1 = -1;  // the second colour of a duet, else -1

    // The template's parts.
    engine::SpriteRenderer* cellSpriteRenderer_0 = nullptr;         // bubble
    engine::SpriteRenderer* cellSpriteRenderer_1 = nullptr;         // duet half
    engine::SpriteRenderer* SpecialCellSpriteRenderer_0 = nullptr;  // base kind
    engine::SpriteRenderer* SpecialCellSpriteRenderer_1 = nullptr;  // overlay kind
    engine::Text* countBubbleLabel = nullptr;
    // The counter's number drawn as the board draws it (the label is not drawn in the world).
    engine::SpriteRenderer* countBubbleSprite = nullptr;
    engine::GameObject* blackHole = nullptr;  // the black-hole marker

    engine::Ref<ResourceManager> resourceManager;
    engine::Ref<GameManager> gameManager;

    void Awake() override;

    // Takes what the bubble showed, and hands it on.
    void TakeBubble(const FallingBubble& bubble);
    FallingBubble Bubble() const;

    // Draws the bubble by its colours and kinds; the counter label shows the counter's number.
    void SetPictures();
    // The tint of the two bubble pictures (a dropped copy fades out).
    void SetBubbleColor(engine::Color color);
    engine::Color BubbleColor() const;

protected:
    // A manager the game manager holds, else the scene's own (the game manager of a bare board holds none).
    template <class T> static T* SceneManagerOf(T* held) { return held ? held : engine::FindObjectOfType<T>(true); }
};
