/*
 * Reads the gallery from disk in place of a content client: catalogue rows become entries with
 * full paths, and the paths become sprites. FillLoads and FillCatalogue put these reads behind the
 * hooks that the tiles, the viewer and the picker call. No state is kept between calls, so a
 * changed file is seen at the next read. The loads run synchronously, so a completion has already
 * run when the hook returns.
 */
#include "meta/GalleryCache.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/ServerDefine.h"
#include "meta/GalleryHooks.h"
#include "meta/GalleryModule.h"
#include "meta/RandomManagerHooks.h"

namespace GalleryCache {

namespace {

constexpr std::string_view kCatalogue = "GalleryMeta.csv";
// No picture the gallery shows is near this size; a larger file is not read.
constexpr uint64_t kMaxPictureBytes = 16u << 20;

std::string Root() {
    return engine::Files::JoinPath(engine::Application::persistentDataPath(), ServerDefine::LocalRootFolder);
}

// The catalogue comes from the content server: a theme is used as a folder only when it is one plain name.
bool PlainFolderName(const std::string& theme) {
    // Rejecting separators and the two dot names keeps the joined path one level below the root;
    // an empty theme would drop the folder level altogether.
    return !theme.empty() && theme != "." && theme != ".." && theme.find('/') == std::string::npos &&
           theme.find('\\') == std::string::npos;
}

// The result is root, then theme, then the file name made by putting the four-digit name into the
// given format.
std::string PictureFile(const std::string& theme, const std::string& name, std::string_view format) {
    return engine::Files::JoinPath(engine::Files::JoinPath(Root(), theme), Format(format, name));
}

// Puts the sprite on the tile's image and reports the outcome. A null sprite leaves the tile's
// former picture in place, and a tile that is gone or has no image also reports false.
void Apply(const std::shared_ptr<engine::Sprite>& sprite, const engine::Ref<GalleryModule>& tile, const GalleryHooks::Done& done) {
    GalleryModule* module = tile.Get();
    engine::Image* image = module ? module->m_Image.Get() : nullptr;
    if (image && sprite) image->sprite = sprite;
    if (done) done(image && sprite);
}

}  // namespace

std::vector<Row> Catalogue() {
    std::vector<Row> rows;
    const std::string path = engine::Files::JoinPath(Root(), kCatalogue);
    if (!engine::Files::IsFile(path)) return rows;
    for (const CsvRow& row : CSVReader::ReadFile(path)) {
        Row entry;
        entry.number = CsvField(row, "No").ToInt();
        entry.theme = CsvField(row, "Theme").ToString();
        // Only the exact text "1" means video; an empty field or "true" counts as none.
        entry.video = CsvField(row, "Video").ToString() == "1";
        rows.push_back(std::move(entry));
    }
    return rows;
}

// The index is a position in the catalogue, not the number in its "No" column: index 3 takes
// rows[2], and that row's own number then names the files. The files themselves are not checked
// here.
std::optional<GalleryInfo> CreateGallery(int index) {
    // This test must precede the cast to size_t below, where a negative index would turn into a
    // huge one.
    if (index < 1) {
        Debug::LogError("{0} must bigger than 0", index);
        return std::nullopt;
    }
    const std::vector<Row> rows = Catalogue();
    if (static_cast<std::size_t>(index) > rows.size()) return std::nullopt;
    const Row& row = rows[static_cast<std::size_t>(index - 1)];
    if (!PlainFolderName(row.theme)) return std::nullopt;
    // Number 7 gives "0007"; a number of five digits keeps them all.
    const std::string name = Format("{0:0000}", row.number);
    return GalleryInfo(row.number, row.theme, row.video, PictureFile(row.theme, name, ServerDefine::ImageFileFormat),
                       PictureFile(row.theme, name, ServerDefine::VideoFileFormat));
}

// Builds the path only; the level is not range-checked and the file may be missing, which the
// caller asks with Exist.
SnapshotInfo CreateSnapshot(int level) {
    const std::string folder = engine::Files::JoinPath(engine::Application::persistentDataPath(), ServerDefine::LocalSnapshotFolder);
    return SnapshotInfo(level, engine::Files::JoinPath(folder, Format(ServerDefine::SnapshotFileFormat, level)));
}

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    // The size is checked before the file is decoded, so an oversized picture costs no memory.
    // Exactly 16 MiB (16,777,216 bytes) still passes.
    const auto size = engine::Files::Size(path);
    if (!size || *size > kMaxPictureBytes) return nullptr;
    auto picture = engine::LoadImageFile(path);
    if (!picture || picture->empty()) {
        Debug::LogWarning("The picture {0} cannot be read", path);
        return nullptr;
    }
    return engine::Sprite::Create(engine::Texture::Create(std::move(*picture)));
}

void FillLoads(GalleryHooks& hooks) {
    hooks.serverClientIsInitialized = [] { return true; };
    hooks.serverClientLoadContents = [](int index, engine::Ref<GalleryModule> tile, GalleryHooks::Done done) {
        const std::optional<GalleryInfo> entry = CreateGallery(index);
        if (!entry) {
            if (done) done(false);
            return;
        }
        // The entry goes onto the tile before its picture is read, so the tile holds the new index
        // even when the read then fails. GalleryModule therefore needs its reload flag to try the
        // same index again.
        if (GalleryModule* module = tile.Get()) module->galleryInfo = *entry;
        Apply(LoadSprite(entry->fullPathImage), tile, done);
    };
    hooks.serverClientLoadContentsEntry = [](GalleryInfo entry, engine::Ref<GalleryModule> tile, GalleryHooks::Done done) {
        if (GalleryModule* module = tile.Get()) module->galleryInfo = entry;
        Apply(LoadSprite(entry.fullPathImage), tile, done);
    };
    hooks.serverClientLoadSnapshot = [](int level, engine::Ref<GalleryModule> tile, GalleryHooks::Done done) {
        const SnapshotInfo entry = CreateSnapshot(level);
        if (GalleryModule* module = tile.Get()) module->snapshotInfo = entry;
        // The snapshot entry is already on the tile here, so a level without a board picture can
        // still be opened and replayed in the viewer.
        if (!entry.Exist()) {
            if (done) done(false);
            return;
        }
        Apply(LoadSprite(entry.fullPathImage), tile, done);
    };
    hooks.serverClientApplyVideoContents = [](GalleryInfo entry, engine::Ref<engine::VideoPlayer> player, GalleryHooks::Done done) {
        if (!entry.video) return;
        engine::VideoPlayer* video = player.Get();
        const bool readable = video && engine::Files::IsFile(entry.fullPathVideo);
        // Only the presence of the file is tested; whether it can be played shows later, when the
        // player prepares it.
        if (readable) {
            video->source = engine::VideoPlayer::VideoSource::Url;
            video->url = entry.fullPathVideo;
        } else {
            Debug::LogWarning("The video {0} cannot be read", entry.fullPathVideo);
        }
        if (done) done(readable);
    };
}

void FillCatalogue(RandomManagerHooks& hooks) {
    hooks.serverClientCatalogue = [] {
        std::vector<GalleryCatalogueRow> rows;
        // Only number and theme are passed on; the video flag is left out.
        for (const Row& row : Catalogue()) rows.push_back({row.number, row.theme});
        return rows;
    };
}

}  // namespace GalleryCache
