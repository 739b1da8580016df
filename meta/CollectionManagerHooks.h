#pragma once
// The call the collections make into the gallery tiles, which are not in the game yet: a new tile loads its
// picture (GalleryModule.Initialize with the kind and the id). Empty until the tile lands; the tile object
// then stands in its tab without a picture.
#include <functional>

#include "meta/CollectionType.h"

namespace engine {
class GameObject;
}

struct CollectionManagerHooks {
    std::function<void(engine::GameObject& tile, CollectionType type, int id)> galleryModuleInitialize;
};
