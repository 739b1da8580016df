#pragma once
// The game's sound effects, synthesised (no recorded sounds ship with the game; the build bakes them into
// WAV files, which a run loads, or synthesises them once per run without them), and the scene's volume
// settings for them.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioManager;

// Fills every clip and volume field of the scene's AudioManager.
void PaintSounds(AudioManager& audioManager);

// The clip name of every effect: the build bakes each of them.
std::vector<std::string_view> SoundNames();
// The effect of that clip name, synthesised now (nullptr for a name that is no effect's).
engine::AudioClipPtr SynthesiseSound(std::string_view name);
