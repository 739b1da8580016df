#pragma once
// The world's part of the frame: an Engine service whose drawing hook clears the screen to the main
// camera's background and draws the enabled sprite renderers through it. The composition root makes it
// before any canvas, so that the interface draws over the world.
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class Engine;
class Camera;
class Renderer;
class SpriteRenderer;

class CameraSystem final {
public:
    explicit CameraSystem(Engine& engine);
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    static CameraSystem& Of(Engine& engine);

    void Add(Camera* camera);
    void Add(SpriteRenderer* sprite);
    std::vector<Camera*> cameras() const;              // live and enabled, in order of enabling
    std::vector<SpriteRenderer*> SpritesInOrder() const;  // live and enabled, in drawing order
    void DrawAll(Renderer& renderer);

private:
    Engine& owner;
    int hookId = 0;
    std::vector<Tracked<Camera>> cameraList;
    std::vector<Tracked<SpriteRenderer>> spriteList;
};

}  // namespace engine
