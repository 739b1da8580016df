#pragma once
// The meta-game's picture screens in the game scene: the special event's screen (the running jigsaw's
// three pictures on a pager, or the adventure's path of 50 buttons, or a line that no event runs), the
// collections with their three tabs of picture tiles, and over every screen the gallery viewer popup; and
// the templates they are made of (the picture tile, the jigsaw piece, the adventure path) and the two event
// tutorial popups. The event and collections screens are built into the tab page body they are given.
class GameThemes;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

struct EventScreenObjects {
    engine::GameObject* root = nullptr;       // the event screen, stretched over its body
    engine::GameObject* jigsaw = nullptr;     // shown while a jigsaw runs
    engine::GameObject* adventure = nullptr;  // shown while an adventure runs
    engine::GameObject* noEvent = nullptr;    // shown while none runs
};

// The templates, the tutorial popups and the gallery viewer on a canvas of its own in `scene`; the content
// loads the tiles and the viewer use. Call once the popup register and the shell stand.
void BuildGalleryParts(engine::Scene& scene);
// The cover colours the jigsaw's pieces draw from: candy tones, each with a deeper shade for its centre mark.
void SetJigsawPieceThemes(GameThemes& themes);
// The event screen inside `body`; it shows the event that runs each time it is shown.
EventScreenObjects BuildEventScreen(engine::GameObject* body);
// The collections inside `body`: the three tab toggles over their scrolling grids of tiles.
engine::GameObject* BuildCollectionScreen(engine::GameObject* body);

// Shows the event tab of the main screen, with its window name.
void OpenEventPage();

}  // namespace scenes
