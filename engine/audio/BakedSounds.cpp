/*
 * Finds a sound by name and can write one out as a WAV file. A lookup tries the artist's folder,
 * then the baked one, and turns to the maker function last, all inside BakedAssetCache. Writing
 * builds the whole file in memory through the small Put helpers, then hands it over in one call.
 */
#include "engine/audio/BakedSounds.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BakedAssets.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 44100 (0xAC44) becomes 44 AC 00
// 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// The fifth char is the literal's terminating zero, which is left out; a tag of another length
// does not compile.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// The clip at `path` when the file is there; a file that cannot be read is warned about (by the loader) and
// passed over.
AudioClipPtr LoadIfThere(const std::string& path) { return Files::IsFile(path) ? AudioClip::Load(path) : nullptr; }

}  // namespace

bool SaveWav(const AudioClip& clip, const std::string& path) {
    constexpr uint16_t kFloatFormat = 3;  // IEEE float samples
    const auto& samples = clip.GetData();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFloatFormat);
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(clip.frequency()));
    // Bytes a second: 44100 mono samples of 4 bytes give 176400.
    PutU32(out, static_cast<uint32_t>(clip.frequency()) * sizeof(float));
    PutU16(out, sizeof(float));
    PutU16(out, 32);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        PutU32(out, bits);
    }
    if (Files::WriteAllBytes(path, out)) return true;
    Log::Error("The sound '" + clip.name() + "' could not be written to '" + path + "'");
    return false;
}

AudioClipPtr LoadOrMakeClip(std::string_view name, const MakeClip& make) {
    return BakedAssetCache<const AudioClip>::Loaded(name, [&] {
        const BakedAssetFolders folders = BakedAssetFoldersFor(kSoundsAssetKind);
        const std::string file = std::string(name) + ".wav";
        // An unreadable file gives null here too, so the search falls through to the baked clip.
        if (AudioClipPtr artist = LoadIfThere(Files::JoinPath(folders.artist, file))) return artist;
        const std::string bakedPath = Files::JoinPath(folders.baked, file);
        if (AudioClipPtr baked = LoadIfThere(bakedPath)) return baked;
        // A baked file that exists but failed to load was already warned about, so only an absent
        // one is logged.
        if (!Files::Exists(bakedPath)) LogMadeAtStartUp(kSoundsAssetKind, bakedPath);
        return BakedAssetCache<const AudioClip>::Made(name, make);
    });
}

}  // namespace engine
