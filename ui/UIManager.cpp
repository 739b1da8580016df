// The shell's start-up, the time scale, going to the background and coming back, and the rated flag.
#include "ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/MainButtonManager.h"
#include "engine/ui/Text.h"

void UIManager::Start() {
    // Popups left in the scene are not kept: every popup comes from its template when it opens.
    if (engine::GameObject* canvas = popupCanvas.Get())
        for (const auto& child : canvas->children()) engine::GameObject::Destroy(child.get());
}

void UIManager::Update() {
    // Inside the level editor the back key never reaches the window routing: it ends a test play.
    if (CSVReader::isLevelEditor) {
        EditorTestPlayKeys();
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void UIManager::OnApplicationPause(bool paused) {
    if (paused) {
        ResolutionSet();
        const bool mainShown = mainCanvas && mainCanvas->activeSelf();
        // A level left running in the background is found paused on return.
        if (!mainShown && IsEnableShowResume()) MainButtonManager::Instance()->OpenPopup_Resume();
    } else {
        CheckCountTime();
    }
}

void UIManager::Initialize() {
    CheckCountTime();
    Initialize_Settings();
    RefreshMyItems();
    if (engine::Text* label = inGameLevelLabel.Get()) label->text.clear();
}

void UIManager::TimePause(bool pause) {
    const float scale = pause ? 0.f : 1.f;
    if (engine::Time::timeScale() == scale) return;
    engine::Time::SetTimeScale(scale);
    if (pause)
        Debug::Log("================================= PAUSE =================================");
    else
        Debug::Log("================================= PLAY =================================");
}

bool UIManager::IsEnableShowResume() const {
    const bool mainShown = mainCanvas && mainCanvas->activeSelf();
    const bool popupUp = popupCanvas && popupCanvas->childCount() > 0;
    return !mainShown && !popupUp;
}

void UIManager::Rated() { UserData::SaveData("RATE_US", true); }

GameManager* UIManager::gameManager() const { return GameManager::Instance(); }
