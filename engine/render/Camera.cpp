/*
 * Converts between world units and screen pixels for an orthographic view centred on the camera's
 * transform. Cameras register with the engine's CameraSystem when enabled, and main() searches
 * that list. Both conversions share one scale, taken from the screen's height.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    const auto all = CameraSystem::Of(Engine::Current()).cameras();
    for (Camera* camera : all)
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return all.empty() ? nullptr : all.front();
}

// Enabling a camera again moves it to the end of the list, which can change the one main() falls
// back to.
void Camera::OnEnable() { CameraSystem::Of(Engine::Current()).Add(this); }

Vector2 Camera::screenSize() const {
    if (const Renderer* r = CurrentRenderer(); r && r->width() > 0 && r->height() > 0)
        return {static_cast<float>(r->width()), static_cast<float>(r->height())};
    return {720, 1280};
}

float Camera::pixelsPerUnit() const {
    // A size of 5 on a screen 1280 high gives 1280 / 10 = 128. A size of zero or less gives 1,
    // which avoids a division by zero.
    return orthographicSize > 0 ? screenSize().y / (2 * orthographicSize) : 1.f;
}

float Camera::aspect() const {
    const Vector2 size = screenSize();
    return size.x / size.y;
}

Camera::View Camera::view() const { return {transform()->position(), screenSize(), pixelsPerUnit()}; }

Vector3 Camera::View::WorldToScreenPoint(Vector3 world) const {
    // With the eye at (0, 0), a 720 by 1280 screen and 128 pixels per unit, world (1, 2) lands on
    // (360 + 128, 640 + 256) = (488, 896).
    return {(world.x - eye.x) * pixelsPerUnit + screen.x / 2, (world.y - eye.y) * pixelsPerUnit + screen.y / 2, world.z - eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return view().WorldToScreenPoint(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const Vector2 size = screenSize();
    const float ppu = pixelsPerUnit();
    // The inverse of WorldToScreenPoint: x 488 gives (488 - 360) / 128 = 1 again.
    return {(screen.x - size.x / 2) / ppu + eye.x, (screen.y - size.y / 2) / ppu + eye.y, eye.z + screen.z};
}

}  // namespace engine
