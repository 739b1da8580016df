#include "scenes/BoosterControls.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "scenes/HudPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

constexpr float kBarSlide = 170;  // how far the booster bar sinks below the screen's edge when it slides out
constexpr float kCancelSize = 96;
constexpr float kPlusSize = 52;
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

void BuildBoosterControls(const GameHudObjects& hud, GameManager& game) {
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

    // The booster bar and the cancel button slide as the shell says.
    UIManager& ui = *game.uiManager;
    ui.tweenBottomItem = hud.boosterBar;
    ui.tweenBottomCancel = cancel;
    ui.bottomItemSlide = kBarSlide;

    // The plus-shots button on the shots badge's edge, which offers more shots when ten are left.
    if (hud.shotsSlot) {
        // At the badge's lower right, half outside it, clear of the count.
        GameObject* plus = PlacedChild("BubblePlusButton", hud.shotsSlot, {1, 0}, {kPlusSize, kPlusSize}, {kPlusSize / 2 - 4, -10});
        auto* face = plus->AddComponent<engine::Image>();
        face->sprite = engine::AtlasRegistry::Current().FindSprite(HudSpriteNames::countBadge);
        AddLabel(popup::Stretched("Plus", plus), 40, engine::TextAlign::MiddleCenter, Color::White(), true)->text = "+";
        plus->AddComponent<CleanButton>()->onClicked.AddListener([] {
            if (MainButtonManager* buttons = MainButtonManager::Instance()) buttons->OnButton_MoreBubbles();
        });
        plus->SetActive(false);
        if (game.bubbleShooter) game.bubbleShooter->bubblePlusButton = plus;
    }
}

}  // namespace scenes
