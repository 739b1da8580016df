/*
 * Registers a factory with GameObject that hands over each new RectTransform as an owned
 * Transform.
 */
#include "engine/ui/Ui.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Ui::Install() {
    GameObject::SetRectTransformFactory([]() -> std::unique_ptr<Transform> { return std::make_unique<RectTransform>(); });
}

}  // namespace engine
