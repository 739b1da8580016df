#pragma once
// The interface shell on a fresh engine: the game manager, the shell, the popup register and a canvas
// named "Canvas" that popups without a parent go under. Past the first start, so fades run in full.
// Popup templates are registered by the tests themselves under the register's paths.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "foundation/UserData.h"
#include "scenes/UiTree.h"
#include "game/GameManager.h"
#include "tests/support/TestEngine.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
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

// The shell with the main button manager that opens the middle popups, and ways to drive them. The tests
// make the manager (and the language manager) themselves, once their data paths are set.
class MiddlePopupShellTest : public ShellTest {
protected:
    MiddlePopupSetter* Current() const {
        return dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get());
    }
    // Opens and lets the popup run its first frame and its window name settle.
    MiddlePopupSetter* Open(const std::function<void(MainButtonManager&)>& open) {
        open(*buttons);
        Step();
        Settle();
        return Current();
    }
    // Clicks the button at `path` under the popup.
    static void Press(MiddlePopupSetter& setter, const std::string& path) {
        engine::GameObject* object = setter.gameObject()->Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<CleanButton>()->onClicked.Invoke();
    }

    // Popups drawn as the game draws them: onto a 720 x 1280 picture through the popup canvas, which is
    // 1280 units tall on every screen, over the board's night sky standing in for the level beneath.
    void DrawLikeTheGame() {
        engine::SetCurrentRenderer(renderer.get());
        canvas->GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
        scenes::RectOf(canvas)->sizeDelta = {720, 1280};
        engine::GameObject* board = engine::GameObject::Create("Board", canvas, true);
        scenes::RectOf(board)->Stretch();
        board->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(40, 60, 120);
    }
    void TearDown() override {
        engine::SetCurrentRenderer(nullptr);
        ShellTest::TearDown();
    }

    MainButtonManager* buttons = nullptr;
    std::unique_ptr<engine::OffscreenRenderer> renderer = std::make_unique<engine::OffscreenRenderer>(720, 1280);
};
