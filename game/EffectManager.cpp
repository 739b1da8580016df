/*
 * Switches an effect between its prebuilt variants and shuts the whole effect off after a fixed
 * time. The setters record the chosen variant in currentEffectIndex, and the stop, hide and tint
 * helpers act on whichever variant that index names, so the order of writes and calls matters.
 * Awake has to run before OnEnable, because it builds the wait that each activation hands to the
 * Disable routine.
 */
#include "game/EffectManager.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SpriteManager.h"

void EffectManager::Awake() {
    falseDelay = engine::WaitSeconds{_leftTime};
    for (engine::GameObject* variant : objectList)
        if (variant && variant->activeSelf()) variant->SetActive(false);
}

void EffectManager::OnEnable() {
    // Taken again before its time ran out: the effect starts its full time anew.
    StopAllCoroutines();
    StartCoroutine(Disable(falseDelay));
}

engine::Routine EffectManager::Disable(engine::WaitSeconds wait) {
    co_await wait;
    ParticleEffects_Disable();
    gameObject()->SetActive(false);
}

engine::GameObject* EffectManager::Variant(int index) const {
    // With three variants, 0 to 2 pass while -1 and 3 give null. The size is cast to int because a
    // negative index compared with an unsigned size would turn into a huge number.
    if (index < 0 || index >= static_cast<int>(objectList.size())) return nullptr;
    return objectList[static_cast<std::size_t>(index)];
}

void EffectManager::SetEffectQF3(int newIndex) {
    // Must come before the index changes, since it finds the variant to stop through
    // currentEffectIndex.
    ParticleEffects_Disable();
    currentEffectIndex = newIndex;
    if (engine::GameObject* variant = Variant(newIndex)) variant->SetActive(true);
}

void EffectManager::SetEffectQF3(int newIndex, engine::Color newColor) {
    ParticleEffects_Disable();
    currentEffectIndex = newIndex;
    // Runs after the index is set, so the tint reaches the new variant, and before activation, so
    // its first particles already carry the colour.
    ParticleEffects_SetColor(newColor);
    if (engine::GameObject* variant = Variant(newIndex)) variant->SetActive(true);
}

void EffectManager::SetExpandEffectQF3(int newIndex) {
    currentEffectIndex = newIndex;
    engine::GameObject* variant = Variant(newIndex);
    if (!variant) return;
    variant->SetActive(true);
    sm = variant->GetComponent<SpriteManager>();
}

void EffectManager::SetExpandEffectQF3(int newIndex, engine::Color color1) {
    SetExpandEffectQF3(newIndex);
    if (sm && !sm->spriteArray.empty() && sm->spriteArray[0]) sm->spriteArray[0]->color = color1;
}

void EffectManager::SetExpandEffectQF3(int newIndex, std::shared_ptr<engine::Sprite> sprite1,
                                       std::shared_ptr<engine::Sprite> sprite2) {
    SetExpandEffectQF3(newIndex);
    if (!sm) return;
    // Each slot is checked on its own, so a variant with a single renderer takes sprite1 and
    // ignores sprite2.
    if (sm->spriteArray.size() > 0 && sm->spriteArray[0]) sm->spriteArray[0]->sprite = std::move(sprite1);
    if (sm->spriteArray.size() > 1 && sm->spriteArray[1]) sm->spriteArray[1]->sprite = std::move(sprite2);
}

void EffectManager::CurrentEffect_Disable() {
    // Unlike ParticleEffects_Disable, this hides the variant without calling Stop on its emitters.
    if (engine::GameObject* variant = Variant(currentEffectIndex)) variant->SetActive(false);
}

void EffectManager::ParticleEffects_Disable() {
    engine::GameObject* variant = Variant(currentEffectIndex);
    if (!variant) return;
    for (const auto& child : variant->children()) {
        psChild = child->GetComponent<engine::ParticleEmitter>();
        if (psChild && psChild->isPlaying()) psChild->Stop();
    }
    ps = variant->GetComponent<engine::ParticleEmitter>();
    if (ps && ps->isPlaying()) ps->Stop();
    variant->SetActive(false);
}

void EffectManager::ParticleEffects_SetColor(engine::Color newColor) {
    engine::GameObject* variant = Variant(currentEffectIndex);
    if (!variant) return;
    for (const auto& child : variant->children())
        if ((psChild = child->GetComponent<engine::ParticleEmitter>())) psChild->startColor = newColor;
    if ((ps = variant->GetComponent<engine::ParticleEmitter>())) ps->startColor = newColor;
}
