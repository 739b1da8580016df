/*
 * Advances a frame index by elapsed game time and hands the matching picture to the renderer;
 * leftover time is carried over, so the pace stays steady when updates come irregularly.
 */
#include "ui/Animation_seq.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void Animation_seq::Start() {
    if (!rendererMy) rendererMy = GetComponent<SpriteRenderer>();
    sinceFlip = 0;
    Show();
}

void Animation_seq::Update() {
    if (fps <= 0 || frames.empty()) return;
    const float interval = 1 / fps;
    sinceFlip += Time::deltaTime();
    // A long update can span several frames: at 24 fps a step of 0.1 s flips twice and keeps about
    // 0.017 s.
    while (sinceFlip >= interval) {
        sinceFlip -= interval;
        frameIndex = frameIndex + 1 >= static_cast<int>(frames.size()) ? 0 : frameIndex + 1;
        Show();
    }
}

void Animation_seq::Show() {
    SpriteRenderer* renderer = rendererMy.Get();
    if (!renderer || frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) return;
    renderer->sprite = frames[static_cast<std::size_t>(frameIndex)];
}
