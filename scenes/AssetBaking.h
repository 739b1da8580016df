#pragma once
// What the build does once so that no launch has to: paints every atlas of PaintedAtlasRecipes and
// synthesises every sound of SoundNames, and writes them below a Resources folder, where the game looks
// for them (Baked/Sprites/<atlas>.png with its sprite table, Baked/Sounds/<clip>.wav).
#include <string>

namespace scenes {

// Replaces whatever the Baked folder below `resourcesFolder` held. False, with an error in the log, when the
// folder is a link (the baked files never go into the source tree through one) or no folder, or when a file
// could not be written.
bool BakeAssets(const std::string& resourcesFolder);

}  // namespace scenes
