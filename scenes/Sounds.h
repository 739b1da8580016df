#pragma once
// The game's sound effects, synthesised once per run (no recorded sounds ship with the game), and the
// scene's volume settings for them.
class AudioManager;

// Fills every clip and volume field of the scene's AudioManager.
void PaintSounds(AudioManager& audioManager);
