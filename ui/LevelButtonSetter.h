#pragma once
// One button of the adventure path: the path's own number (its place from 1), the level it plays, and one
// face per status (locked, current, cleared), shown one at a time. The adventure screen lays the buttons
// out and tells each its status; clearing one opens the next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Seam.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LevelButtonSetter;

// What a path button asks of the adventure screen, which owns the path and its stored progress and is not
// in the game yet; the screen fills these when it lays the buttons out.
struct AdventurePathHooks {
    // The button after this one on the path; unfilled or the last: nullptr.
    Seam<LevelButtonSetter*(const LevelButtonSetter&)> nextButton{"LevelButtonSetter.adventure.nextButton"};
    // Books the path level as cleared, stores the adventure's progress and refreshes its display.
    Seam<void(int eventLevel)> bookClear{"LevelButtonSetter.adventure.bookClear"};
    // Remembers the button whose level is being played.
    Seam<void(LevelButtonSetter&)> setCurrentButton{"LevelButtonSetter.adventure.setCurrentButton"};
};

class LevelButtonSetter final : public engine::Component {
public:
    static constexpr int kLocked = 0;
    static constexpr int kCurrent = 1;
    static constexpr int kCleared = 2;

    std::vector<engine::Ref<engine::GameObject>> statusArray;  // one face per status
    engine::Ref<engine::Text> levelText;
    int index = 0;       // place on the path from 0
    int eventLevel = 1;  // index + 1, the number shown
    int level = 0;       // the level it plays
    int status = kLocked;
    AdventurePathHooks adventure;

    void Initialize(int _index, int _level, int _status);
    void UpdateStatus(int _status);
    void ChangeStatus(int _status);
    void SetClear();
    void OnClick_Play();
};
