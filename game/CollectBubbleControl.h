#pragma once
// A collected copy flying to the goal, taken from PoolManager::collectBubbleControlPool. Its flight is the
// collection's work; the pool only needs to find it among the pooled object's children.
#include "engine/core/Component.h"

class CollectBubbleControl final : public engine::Component {};
