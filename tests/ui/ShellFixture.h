#pragma once
// The interface shell on a fresh engine: the game manager, the shell, the popup register and a canvas
// named "Canvas" that popups without a parent go under. Past the first start, so fades run in full.
// Popup templates are registered by the tests themselves under the register's paths.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "tests/support/TestEngine.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

class ShellTest : public EngineTest {
protected:
    ShellTest() {
        engine::Ui::Install();
        UserData::SaveData("FIRST_START", false);
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        game->uiManager = ui;
        popups = engine::GameObject::Create("PopupList")->AddComponent<PopupList>();
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        opener = engine::GameObject::Create("PopupOpener_Main")->AddComponent<PopupOpener>();
        popups->popupOpener_Main = opener;
    }

    // A popup template at `path`: a popup with an animator whose "Open" state holds until closed, when
    // `animated`; its creation is counted.
    void RegisterPopup(const std::string& path, bool animated = true) {
        engine::Templates::Register(path, [this, animated, path](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(path, parent, true);
            if (animated) {
                auto* animator = root->AddComponent<engine::Animator>();
                animator->AddState("Open", 0.3f, true);
                animator->AddState("Close", 0.3f);
            }
            root->AddComponent<Popup>();
            created.push_back(path);
            return root;
        });
    }

    // The window name once every change has settled.
    void Settle() { Step(FramesFor(ui->openWindowDelay.seconds) + 1); }

    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    PopupList* popups = nullptr;
    engine::GameObject* canvas = nullptr;
    PopupOpener* opener = nullptr;
    std::vector<std::string> created;
};
