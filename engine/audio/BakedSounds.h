#pragma once
// The game's synthesised sounds, loaded as the build baked them (Resources/Baked/Sounds/<clip>.wav, 32-bit
// float, so the samples are exactly the synthesised ones), or synthesised at start-up when a run has no
// baked files. An artist replaces a sound by a WAV file of the clip's name, Resources/Sounds/<clip>.wav (any
// rate, mono or stereo, 8, 16 or 32 bits), used as it is.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

inline constexpr std::string_view kSoundsAssetKind = "Sounds";

using MakeClip = std::function<AudioClipPtr()>;

// The clip `name` of the current engine: the artist's, else the baked one, else `make`'s (once per run; it
// must give the same samples every time). Every call of one engine gives the same clip.
AudioClipPtr LoadOrMakeClip(std::string_view name, const MakeClip& make);

// Writes the clip as a mono WAV file of 32-bit float samples at the clip's rate (atomically). False, with an
// error in the log, when it cannot be written.
bool SaveWav(const AudioClip& clip, const std::string& path);

}  // namespace engine
