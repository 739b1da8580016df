#include "game/GameThemes.h"

#include <cstddef>

#include "foundation/Debug.h"

void GameThemes::SetCurrentTheme_Jigsaw(int index) {
    const int chosen = testIndex_jigsaw >= 0 ? testIndex_jigsaw : index;
    // The index comes back from the stored jigsaw event; one the scene has no theme for keeps the button
    // as it is rather than reading past the list.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= button_jigsaw.size()) {
        Debug::LogWarning("No jigsaw theme {0} (themes : {1})", chosen, button_jigsaw.size());
        return;
    }
    button_jigsaw_current = button_jigsaw[static_cast<std::size_t>(chosen)];
}
