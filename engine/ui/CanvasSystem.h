#pragma once
// The interface's part of the frame: an Engine service that keeps the enabled root canvases and draws them
// in the engine's drawing stage, through the current renderer, lowest sort order first (equal orders in
// the order they were enabled): the camera canvases behind the world's sprites (through the world's
// drawing), the overlay canvases over them. Inside a canvas, objects draw in hierarchy order, parents under their
// children; inactive objects and everything below them are skipped.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Tracked.h"

namespace engine {

class Canvas;
class Engine;
class Renderer;
class Sprite;
struct UiDrawContext;

class CanvasSystem final {
public:
    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // The engine's service, made (with its drawing hook) on first use.
    static CanvasSystem& Of(Engine& engine);
    // The screen the canvases fit: the current renderer's drawing size, or the reference shape when
    // nothing draws (a headless test without a renderer).
    static Vector2 ScreenSize();

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // The enabled root canvases in drawing order.
    std::vector<Canvas*> CanvasesInOrder() const;

    // Fits every canvas of that kind to the renderer's screen and draws them.
    void DrawAll(Renderer& renderer);
    void DrawBehindWorld(Renderer& renderer);

    // A white pixel: what an image without a sprite is drawn with.
    const std::shared_ptr<Sprite>& WhiteSprite();

private:
    void DrawTree(GameObject* object, UiDrawContext& context);
    void DrawCanvases(Renderer& renderer, bool behindWorld);

    Engine& owner;
    int hookId = 0;
    int underlayId = 0;
    std::vector<Tracked<Canvas>> canvases;  // in order of enabling
    std::shared_ptr<Sprite> white;
};

}  // namespace engine
