#pragma once
// When its object goes, the engine forgets the named atlases (ForgetAtlas): put on the one screen that shows
// pictures the game never shows again, they leave memory with it.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AtlasRelease final : public Component {
public:
    std::vector<std::string> atlasNames;

    void OnDestroy() override;
};

}  // namespace engine
