#pragma once
// The calls the gallery tiles and the viewer make into the content client (ServerClient), which is not in
// the game yet. Until it lands the scene fills them with reads of the gallery cache as it stands on disk
// (GalleryCache); each load ends with exactly one call of its completion, true when a picture or video was
// applied. A tile or player that is gone by then is simply left out.
#include <functional>

#include "engine/core/Object.h"
#include "foundation/Seam.h"
#include "meta/GalleryInfo.h"

namespace engine {
class VideoPlayer;
}

class GalleryModule;

struct GalleryHooks {
    using Done = std::function<void(bool applied)>;

    // ServerClient.isInitialized: the catalogue has been read (online or offline).
    Seam<bool()> serverClientIsInitialized{"GalleryManager.hooks.serverClientIsInitialized"};
    // ServerClient.LoadContents with a catalogue index: the tile's galleryInfo and m_Image.
    Seam<void(int index, engine::Ref<GalleryModule> tile, Done)> serverClientLoadContents{
        "GalleryManager.hooks.serverClientLoadContents"};
    // ServerClient.LoadContents with an entry: the same, downloading what the cache lacks.
    Seam<void(GalleryInfo entry, engine::Ref<GalleryModule> tile, Done)> serverClientLoadContentsEntry{
        "GalleryManager.hooks.serverClientLoadContentsEntry"};
    // ServerClient.LoadSnapshot: the tile's snapshotInfo and m_Image from the level's board picture.
    Seam<void(int level, engine::Ref<GalleryModule> tile, Done)> serverClientLoadSnapshot{
        "GalleryManager.hooks.serverClientLoadSnapshot"};
    // ServerClient.ApplyVideoContents: the player pointed at the entry's video file.
    Seam<void(GalleryInfo entry, engine::Ref<engine::VideoPlayer> player, Done)> serverClientApplyVideoContents{
        "GalleryManager.hooks.serverClientApplyVideoContents"};
};
