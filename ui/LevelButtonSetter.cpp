/*
 * Drives one path button: a status change swaps its visible face, while clears and taps go out
 * through the adventure hooks and the tutorial gate.
 */
#include "ui/LevelButtonSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/TutorialManager.h"

void LevelButtonSetter::Initialize(int _index, int _level, int _status) {
    index = _index;
    eventLevel = _index + 1;
    level = _level;
    status = _status;
    if (engine::Text* text = levelText.Get()) text->text = std::to_string(eventLevel);
    UpdateStatus(status);
}

void LevelButtonSetter::UpdateStatus(int _status) {
    // A status with no matching slot hides every face.
    for (std::size_t i = 0; i < statusArray.size(); ++i)
        if (engine::GameObject* face = statusArray[i].Get()) face->SetActive(static_cast<int>(i) == _status);
}

void LevelButtonSetter::ChangeStatus(int _status) {
    status = _status;
    UpdateStatus(_status);
}

void LevelButtonSetter::SetClear() {
    ChangeStatus(kCleared);
    // Winning a place on the path opens the next one.
    if (LevelButtonSetter* next = adventure.nextButton(*this)) next->ChangeStatus(kCurrent);
    // Booked under the path's own number, whereas OnClick_Play uses the level: index 4 with level
    // 37 books 5 and plays 37.
    adventure.bookClear(eventLevel);
}

void LevelButtonSetter::OnClick_Play() {
    adventure.setCurrentButton(*this);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(level);
}
