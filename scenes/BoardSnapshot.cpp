#include "scenes/BoardSnapshot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ServerDefine.h"
#include "game/CellManager.h"
#include "meta/Screenshot.h"
#include "scenes/UiTree.h"

namespace scenes {

namespace {

// Keeps the capture area as tall as it is wide, so the picture of the board is not stretched.
class SquareArea final : public engine::Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit() {
        auto* rect = RectOf(gameObject());
        const float width = rect->rect().width;
        if (rect->sizeDelta.y != width) rect->sizeDelta.y = width;
    }
};

}  // namespace

void BuildBoardSnapshot(engine::GameObject* gameCanvas, engine::GameObject* managers, CellManager& cells) {
    engine::GameObject* area = engine::GameObject::Create("CaptureArea", gameCanvas, true);
    engine::RectTransform* rect = RectOf(area);
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 720};
    area->AddComponent<SquareArea>();
    // The area's frame is clear: the picture is of the board alone.
    auto* frame = area->AddComponent<engine::Image>();
    frame->color = engine::Color(1, 1, 1, 0);
    frame->raycastTarget = false;

    // Put together hidden, so that it starts with the game's settings in place.
    engine::GameObject* object = engine::GameObject::Create("Screenshot", managers);
    object->SetActive(false);
    auto* shot = object->AddComponent<Screenshot>();
    shot->captureArea = rect;
    shot->showAreaImage = false;
    shot->outputFolder = std::string(ServerDefine::LocalSnapshotFolder);  // where the content client reads them
    shot->encodeFormat = Screenshot::EncodeFormat::JPG;
    shot->jpgQuality = 100;
    object->SetActive(true);

    engine::Ref<Screenshot> owner = shot;
    cells.hooks.setCaptureAreaPosition = [owner](float height) {
        if (Screenshot* s = owner.Get()) s->SetCaptureAreaPosition({0, height}, false);
    };
}

}  // namespace scenes
