#pragma once
// The call the collections make into the gallery tiles, which are not in the game yet: a new tile loads its
// picture (GalleryModule.Initialize with the kind and the id). Until the tile lands, the tile object
// stands in its tab without a picture.
#include "foundation/Seam.h"
#include "meta/CollectionType.h"

namespace engine {
class GameObject;
}

struct CollectionManagerHooks {
    Seam<void(engine::GameObject& tile, CollectionType type, int id)> galleryModuleInitialize{
        "CollectionManager.hooks.galleryModuleInitialize"};
};
