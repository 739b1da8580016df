#pragma once
// The world's part of the frame: an Engine service whose drawing hook clears the screen to the main
// camera's background, draws what stands behind the world (the underlays) and then the enabled sprite
// renderers through the camera. The composition root makes it before any canvas, so that the interface
// draws over the world.
#include <functional>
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
    // Drawn after the clear and before the sprites, in the order added; the id (never 0) removes it again.
    int AddUnderlay(std::function<void(Renderer&)> draw);
    void RemoveUnderlay(int id);

private:
    struct Underlay {
        int id;
        std::function<void(Renderer&)> draw;
    };

    Engine& owner;
    int hookId = 0;
    std::vector<Tracked<Camera>> cameraList;
    std::vector<Tracked<SpriteRenderer>> spriteList;
    std::vector<Underlay> underlays;
    int nextUnderlayId = 1;
};

}  // namespace engine
