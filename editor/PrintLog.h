#pragma once
// The editor's status line: one message at a time in its colour. A message goes after 3 s of game time
// unless it is a loading message, which stays until the next one replaces it.
#include "editor/EditorStatus.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

class PrintLog final : public engine::Component {
public:
    engine::Ref<engine::Text> logText;
    float logDelay = 3;
    EditorStatus shown;  // what the label shows now (empty text once cleared)

    void DebugLog(const EditorStatus& status);
    static engine::Color ColorOf(EditorStatusColor color);

private:
    engine::Routine Co_Clear();
};
