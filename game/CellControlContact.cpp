// The shot's contact: the flying bubble comes to rest only in the cell the shooter predicted.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BubbleControl.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/GameManager.h"

void CellControl::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->layer() != kLayerShotTrigger) return;
    // The trigger is a part of the shot body, which is what is put away.
    engine::Rigidbody2D* body = other->attachedRigidbody();
    engine::GameObject* shot = body ? body->gameObject() : other->gameObject();
    const BubbleControl* flight = shot->GetComponent<BubbleControl>();
    const BubbleShooter* shooter = flight && flight->bubbleShooter ? flight->bubbleShooter.Get() : GameManager::Instance()->bubbleShooter;
    if (shooter) TakeShot(*shot, shooter->targetCellControl);
}

bool CellControl::TakeShot(engine::GameObject& shot, const CellControl* landingCell) {
    if (landingCell != this || BubbleOn) return false;
    BubblePlace();
    shot.SetActive(false);
    return true;
}
