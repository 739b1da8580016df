/*
 * Enters this component in the current engine's animation pass, creating it if needed.
 */
#include "engine/anim/AnimTicked.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimTicked::JoinAnimPass() { AnimSystem::Of(Engine::Current()).Add(this); }

}  // namespace engine
