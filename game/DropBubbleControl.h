#pragma once
// A falling copy of a dropped bubble, taken from PoolManager::dropBubblePool. Its fall is the drop's work;
// the pool only needs to find it on the pooled object.
#include "engine/core/Component.h"

class DropBubbleControl final : public engine::Component {};
