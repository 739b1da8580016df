#pragma once
// The game's scenes, registered by name with the engine (the app calls this once, before the first load).
namespace scenes {

void RegisterScenes();

// The levels that can be played: the level files of the level folder.
int PlayableLevelCount();
// The developer start: loads "02.GameScene" and plays level `level` in it as soon as its board is built,
// without the title and the main screen.
void LoadGameSceneAtLevel(int level);
// The next "02.GameScene" built serves a bare board: its start-up does not run, so nothing loads or starts
// on its own (the developer start and the board tests drive it themselves).
void SkipNextGameSceneStartUp();

}  // namespace scenes
