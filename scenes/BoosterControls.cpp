#include "scenes/BoosterControls.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "game/BoardHooks.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "scenes/HudPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

constexpr float kBarSlide = 170;  // how far the booster bar sinks below the screen's edge when it slides out
constexpr float kCancelSize = 96;
constexpr Color kLockShade = Color(0.08f, 0.05f, 0.16f, 0.72f);

// A press over the whole of `parent` that runs `press` while the game lives.
CleanButton* PressArea(const char* name, GameObject* parent, GameManager& game, void (*press)(GameManager&, int), int index) {
    GameObject* area = popup::Stretched(name, parent);
    auto* catcher = area->AddComponent<engine::Image>();
    catcher->color = Color(1, 1, 1, 0);  // seen by the pointer, not by the player
    auto* button = area->AddComponent<CleanButton>();
    engine::Ref<GameManager> owner = &game;
    button->onClicked.AddListener([owner, press, index] {
        if (GameManager* g = owner.Get()) press(*g, index);
    });
    return button;
}

void TakeBooster(GameManager& game, int booster) {
    if (game.bubbleShooter) game.bubbleShooter->SpecialBubbleReady(booster);
}

}  // namespace

void BuildBoosterControls(const GameHudObjects& hud, GameManager& game, BoardHooks& hooks) {
    for (std::size_t i = 0; i < hud.boosterButtons.size(); ++i) {
        GameObject* button = hud.boosterButtons[i];
        if (!button) continue;
        CleanButton* use = PressArea("Use", button, game, TakeBooster, static_cast<int>(i));
        game.itemUseButton[i] = use->gameObject();
        // A booster the level does not allow: its button darkened and no longer pressed.
        GameObject* lock = popup::Stretched("Lock", button);
        auto* shade = lock->AddComponent<engine::Image>();
        shade->sprite = engine::AtlasRegistry::Current().FindSprite(HudSpriteNames::boosterSlot);
        shade->color = kLockShade;
        shade->raycastTarget = true;  // swallows the press
        lock->SetActive(false);
        game.itemLockImgs[i] = lock;
    }

    // The cancel button stands where the booster bar was, left of the shooter.
    GameObject* canvas = hud.boosterBar ? hud.boosterBar->transform()->parent()->gameObject() : nullptr;
    GameObject* cancel = canvas ? PlacedChild("CancelButton", canvas, {0.5f, 0}, {kCancelSize, kCancelSize}, {-232, 64}) : nullptr;
    if (cancel) {
        popup::Picture(cancel, PopupSpriteNames::close, true);
        cancel->AddComponent<CleanButton>()->onClicked.AddListener([] {
            if (MainButtonManager* buttons = MainButtonManager::Instance()) buttons->OnButton_SpecialBubbleCancel();
        });
        cancel->SetActive(false);
    }

    engine::Ref<GameObject> bar = hud.boosterBar;
    hooks.tweenBottomItem = [bar](bool in) {
        if (GameObject* b = bar.Get()) RectOf(b)->anchoredPosition.y = in ? 0 : -kBarSlide;
    };
    engine::Ref<GameObject> cancelRef = cancel;
    hooks.tweenBottomCancel = [cancelRef](bool in) {
        if (GameObject* c = cancelRef.Get()) c->SetActive(in);
    };
    hooks.openPopupItemPlus = [](int booster) {
        if (MainButtonManager* buttons = MainButtonManager::Instance()) buttons->OpenPopup_ItemPlus(booster);
    };
    engine::Ref<GameManager> owner = &game;
    hooks.playRotateSound = [owner] {
        if (GameManager* g = owner.Get(); g && g->audioManager) g->audioManager->BubbleRotateSoundSoundPlay();
    };
}

}  // namespace scenes
