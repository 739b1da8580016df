#pragma once
// The object tree of "00.LevelEditor": the camera over the editor's grid, the cell box and row labels, the
// editor's managers (EditorManager, the reference holder, the pictures, the grid maker), and its interface:
// the top bar with the level navigation, save, status line and test button; the level fields; the palette;
// the grid tools; the drawing tools, brush and counters; the test-play settings; the question windows, the
// help and the tooltip.
namespace engine {
class Scene;
}

class EditorManager;

namespace scenes {

EditorManager* BuildEditorScene(engine::Scene& scene);

}  // namespace scenes
