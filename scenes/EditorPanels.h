#pragma once
// The level editor's three panels: the level's fields (left), the palette with the grid tools (middle), and
// the drawing tools, brush, counters and test-play settings (right of the grid).
namespace engine {
class GameObject;
}

class EditorManager;

namespace scenes::editor {

void BuildLevelPanel(engine::GameObject* canvas, EditorManager& editor);
void BuildPalettePanel(engine::GameObject* canvas, EditorManager& editor);
void BuildToolPanel(engine::GameObject* canvas, EditorManager& editor);

}  // namespace scenes::editor
