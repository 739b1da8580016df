#pragma once
// The editor's reference holder: lives across scene loads, so the game scene loaded beside the editor finds
// the editor through it (to hand control back after a test play, and to clear the preload's indicator).
#include "editor/DrawingTool.h"
#include "engine/core/Object.h"
#include "foundation/SingletonDontDestroy.h"

class CellMaker_Editor;
class EditorManager;
class InsertDeleteTool;
class MoveTool;
class ResourceManager_Editor;

class RefManager_Editor final : public SingletonDontDestroy<RefManager_Editor> {
public:
    DrawingTool currentTool = DrawingTool::PEN;
    engine::Ref<EditorManager> editorManager;
    engine::Ref<ResourceManager_Editor> resourceManager_Editor;
    engine::Ref<CellMaker_Editor> cellMaker_Editor;
    engine::Ref<MoveTool> moveTool;
    engine::Ref<InsertDeleteTool> insertDeleteTool;
};
