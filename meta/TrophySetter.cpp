/*
 * Dresses one trophy with its month's picture, fill and starting angle. Initialize hides both
 * objects, sets everything while they are hidden and shows them again; SetClearPercent can be
 * called alone afterwards to change just the fill. A missing image, object or rotater is skipped.
 */
#include "meta/TrophySetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "ui/ObjectRotate.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

std::shared_ptr<engine::Sprite> TrophySetter::MonthSprite(int month) {
    return engine::AtlasRegistry::Current().FindSprite(Format(EventDefine::path_Trophy_Image, month));
}

void TrophySetter::Initialize(const std::string& name, int month, float percent) {
    Show(rotaterObject, false);
    Show(trophyObject, false);
    trophyName = name;
    LoadImage(month);
    SetClearPercent(percent);
    // Must come before the rotater is shown again, or the new angle would miss the start of the
    // turn.
    SetRandomAngle();
    // Shown again, the rotation starts from the new angle.
    Show(rotaterObject, true);
    Show(trophyObject, true);
}

void TrophySetter::LoadImage(int month) {
    currentSprite = MonthSprite(month);
    // Outline and fill share one sprite, so the partly filled cup lies exactly over its whole
    // shape.
    if (engine::Image* outline = outlineImage.Get()) outline->sprite = currentSprite;
    if (engine::Image* fill = fillImage.Get()) fill->sprite = currentSprite;
}

void TrophySetter::SetClearPercent(float percent) {
    // Stored and handed to fillAmount as given, with no scaling or clamping.
    clearPercent = percent;
    RefreshFill();
}

void TrophySetter::RefreshFill() {
    if (engine::Image* fill = fillImage.Get()) fill->fillAmount = clearPercent;
}

void TrophySetter::SetRandomAngle() {
    if (ObjectRotate* spin = rotater.Get()) spin->startDegree = engine::Random::Range(-180.0f, 180.0f);
}
