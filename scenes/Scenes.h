#pragma once
// The game's scenes, registered by name with the engine (the app calls this once, before the first load).
namespace scenes {

void RegisterScenes();

}  // namespace scenes
