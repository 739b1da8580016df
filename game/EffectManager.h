#pragma once
// The component on every pooled effect and score label. An effect holds its variants as child objects and
// shows one of them at a time, tinted when asked; each activation restarts its timer, and when the timer
// (scaled game time, so it freezes while the game is paused) runs out it stops the variant's particles and
// deactivates itself, which hands it back to its pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Sprite;
class Text;
}  // namespace engine

class SpriteManager;

class EffectManager final : public engine::Component {
public:
    float _leftTime = 1.0f;  // seconds the effect stays on; set per template
    int currentEffectIndex = 0;
    std::vector<engine::GameObject*> objectList;  // the variants, children of the effect
    engine::Text* scoreText = nullptr;             // a score label's text and outline
    engine::Text* scoreOutline = nullptr;
    engine::WaitSeconds falseDelay{0};  // `_leftTime` of scaled time
    SpriteManager* sm = nullptr;                  // the shown variant's renderers (expanding effects)
    engine::ParticleEmitter* ps = nullptr;        // the particle systems in use
    engine::ParticleEmitter* psChild = nullptr;

    void Awake() override;
    void OnEnable() override;

    // Stops and hides the shown variant, then shows variant `newIndex` (tinted with `newColor`).
    void SetEffectQF3(int newIndex);
    void SetEffectQF3(int newIndex, engine::Color newColor);
    // Shows variant `newIndex` without stopping the one shown before; the colour tints the variant's first
    // renderer, the two sprites replace its first two pictures.
    void SetExpandEffectQF3(int newIndex);
    void SetExpandEffectQF3(int newIndex, engine::Color color1);
    void SetExpandEffectQF3(int newIndex, std::shared_ptr<engine::Sprite> sprite1, std::shared_ptr<engine::Sprite> sprite2);
    void CurrentEffect_Disable();
    // Stops the particles of the shown variant and its children and hides it.
    void ParticleEffects_Disable();
    // Every particle system of variant `currentEffectIndex` and of its children starts new particles in the colour.
    void ParticleEffects_SetColor(engine::Color newColor);

    // Waits, then switches the effect off.
    engine::Routine Disable(engine::WaitSeconds wait);

private:
    engine::GameObject* Variant(int index) const;
};
