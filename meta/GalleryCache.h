#pragma once
// The gallery cache as it stands on disk (the folder "JigsawGallery" under the persistent folder, with its
// catalogue "GalleryMeta.csv" and one folder per theme) and the level snapshots: read directly, at once, until
// the content client, which also seeds the cache and downloads what it lacks, is in the game and takes their
// place. Each load ends with one call of its completion: true when a picture or video was applied.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/GalleryInfo.h"
#include "meta/SnapshotInfo.h"

namespace engine {
class Sprite;
}

struct GalleryHooks;
struct RandomManagerHooks;

namespace GalleryCache {

struct Row {
    int number = 0;
    std::string theme;
    bool video = false;
};

// The cached catalogue's rows in file order; none when it is missing or holds no row.
std::vector<Row> Catalogue();
// The entry of catalogue index `index` (from 1), nothing for an index the catalogue lacks or a theme that is
// not one plain folder name.
std::optional<GalleryInfo> CreateGallery(int index);
SnapshotInfo CreateSnapshot(int level);
// A sprite of the whole picture in that file, pivot in the middle, 100 pixels a unit; null when it cannot be read.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);

// Fills the viewer's and the tiles' loads, and the picker's catalogue, with these reads.
void FillLoads(GalleryHooks& hooks);
void FillCatalogue(RandomManagerHooks& hooks);

}  // namespace GalleryCache
