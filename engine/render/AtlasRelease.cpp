/*
 * Hands each listed atlas name to ForgetAtlas upon destruction.
 */
#include "engine/render/AtlasRelease.h"

#include "engine/render/BakedAtlases.h"

namespace engine {

void AtlasRelease::OnDestroy() {
    for (const std::string& name : atlasNames) ForgetAtlas(name);
}

}  // namespace engine
