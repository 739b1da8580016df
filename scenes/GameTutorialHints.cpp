#include "scenes/GameTutorialHints.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "scenes/GameHud.h"
#include "scenes/HintPainting.h"
#include "scenes/HudFit.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Text indexes of the string table.
constexpr std::array<int, 3> kLevelHintTexts{130, 133, 132};  // aim and shoot, match three, swap
constexpr int kTextBoosterFree = 128;
constexpr int kTextBoosterHint = 129;

constexpr Color kHintText = Color::FromRGBA8(120, 40, 90);  // the plum of the bomb's pop-up caption

// The notes of the first levels stand over the shooter, in the gap between the board's lowest rows and the
// shooter, their tail pointing down at it.
constexpr float kShooterNoteY = 300;  // the note's centre above the screen's bottom edge
// The notes of the boosters stand in a strip laid out as the booster bar is, centred on the buttons' line:
// a booster's free note over its hand and clear of the shooter's bubbles, held inside the screen however
// far out its button is; the note beside a taken booster level with the shooter, on its other side from
// the booster's button, under the free note and clear of the buttons.
constexpr float kFreeNoteAbove = 275;  // its centre above the buttons' line
constexpr float kSideNoteAbove = 130;  // level with the shooter's bubble
constexpr float kSideNoteX = 200;      // its centre from the shooter's
constexpr float kHandAbove = 92;       // the hand's centre above the button's centre, fingertip on its rim
constexpr float kHandBob = 14;
constexpr float kHandBobSeconds = 0.8f;
constexpr float kScreenHalfWidth = 360;
constexpr float kEdgeMargin = 10;

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

struct NoteLook {
    std::string_view sprite;
    Vector2 size;
    int fontSize;
};
constexpr NoteLook kWideNote{HintSpriteNames::wideNote, kHintWideNoteSize, 28};
constexpr NoteLook kSmallNote{HintSpriteNames::smallNote, kHintSmallNoteSize, 20};
constexpr NoteLook kSideNote{HintSpriteNames::sideNote, kHintSideNoteSize, 20};

// Where a note's tail stands: on its bottom edge, `along` from the middle, pointing down; or on its left
// or right edge, in the middle, pointing out that way.
struct Tail {
    enum class Side { Bottom, Left, Right } side = Side::Bottom;
    float along = 0;
};

// A cream note with a caption from the string table and its tail.
GameObject* Note(const std::string& name, GameObject* parent, Vector2 anchor, const NoteLook& look, Vector2 position,
                 int text, Tail at = {}) {
    GameObject* note = PlacedChild(name, parent, anchor, look.size, position);
    popup::Picture(note, look.sprite);
    // The tail's base tucks under the note's rim, so the two read as one outline.
    const float out = kHintTailSize.y * 0.5f - 4;
    GameObject* tail = nullptr;
    switch (at.side) {
        case Tail::Side::Bottom: tail = PlacedChild("Tail", note, {0.5f, 0}, kHintTailSize, {at.along, -out}); break;
        case Tail::Side::Left:
            tail = PlacedChild("Tail", note, {0, 0.5f}, kHintTailSize, {-out, 0});
            tail->transform()->localRotation = -90;
            break;
        case Tail::Side::Right:
            tail = PlacedChild("Tail", note, {1, 0.5f}, kHintTailSize, {out, 0});
            tail->transform()->localRotation = 90;
            break;
    }
    popup::Picture(tail, HintSpriteNames::tail);
    GameObject* caption = popup::Stretched("Caption", note);
    RectOf(caption)->SetOffsetMin({16, 8});
    RectOf(caption)->SetOffsetMax({-16, -8});
    // A longer translation breaks into more lines rather than run over the note's edge.
    popup::Caption(caption, text, look.fontSize, kHintText)->wrap = true;
    return Hidden(note);
}

// A wide note over the shooter; a screen narrower than the reference shrinks it to keep it whole.
GameObject* ShooterNote(const std::string& name, GameObject* canvas, int text) {
    GameObject* note = Note(name, canvas, {0.5f, 0}, kWideNote, {0, kShooterNoteY}, text);
    auto* fit = note->AddComponent<HudFit>();
    fit->width = kHintWideNoteSize.x;
    fit->margin = kEdgeMargin * 2;
    return note;
}

// A strip laid over the booster bar and fitted to the screen as it is, so the notes on it keep their places
// over the buttons; it stays put when the bar slides away for a taken booster.
GameObject* BoosterNoteStrip(GameObject* canvas, GameObject* boosterBar) {
    GameObject* strip = engine::GameObject::Create("BoosterHints", canvas, true);
    engine::RectTransform* rect = RectOf(strip);
    const engine::RectTransform* bar = RectOf(boosterBar);
    rect->anchorMin = bar->anchorMin;
    rect->anchorMax = bar->anchorMax;
    rect->pivot = bar->pivot;
    rect->sizeDelta = bar->sizeDelta;
    rect->anchoredPosition = bar->anchoredPosition;
    strip->AddComponent<HudFit>();
    return strip;
}

// The hand bobs on real time, so it keeps pointing while a tutorial popup holds the game still.
GameObject* Hand(GameObject* button) {
    GameObject* hand = PlacedChild("TutorialHand", button, {0.5f, 0.5f}, kHintHandSize, {0, kHandAbove});
    popup::Picture(hand, HintSpriteNames::hand);
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::AnimatorState& bob = animator->AddState("Point", kHandBobSeconds, true);
    bob.tracks.push_back({"", engine::AnimProperty::Position,
                          {{0, {0, kHandAbove + kHandBob}}, {0.5f, {0, kHandAbove}}, {1, {0, kHandAbove + kHandBob}}}});
    return Hidden(hand);
}

}  // namespace

TutorialHintObjects BuildTutorialHints(const GameHudObjects& hud, GameManager& game, BubbleShooter* shooter) {
    RegisterHintSprites();
    TutorialHintObjects hints;
    for (std::size_t i = 0; i < hints.levelBoxes.size(); ++i)
        hints.levelBoxes[i] = ShooterNote("LevelTutorialBox_" + std::to_string(i + 1), hud.canvas, kLevelHintTexts[i]);

    GameObject* strip = BoosterNoteStrip(hud.canvas, hud.boosterBar);
    for (std::size_t i = 0; i < hints.hands.size(); ++i) {
        GameObject* button = hud.boosterButtons[i];
        if (!button) continue;
        hints.hands[i] = Hand(button);
        const std::string number = std::to_string(i);
        const float buttonX = RectOf(button)->anchoredPosition.x;
        const float reach = kScreenHalfWidth - kEdgeMargin - kSmallNote.size.x * 0.5f;
        const float noteX = std::clamp(buttonX, -reach, reach);
        hints.freeNotes[i] = Note("ItemTutorialCounter_" + number, strip, {0.5f, 0.5f}, kSmallNote, {noteX, kFreeNoteAbove},
                                  kTextBoosterFree, {Tail::Side::Bottom, buttonX - noteX});
        const bool onTheRight = buttonX < 0;
        hints.boosterHints[i] = Note("SpecialBubbleTutorial_" + number, strip, {0.5f, 0.5f}, kSideNote,
                                     {onTheRight ? kSideNoteX : -kSideNoteX, kSideNoteAbove}, kTextBoosterHint,
                                     {onTheRight ? Tail::Side::Left : Tail::Side::Right});
    }

    game.levelTutorialBox = hints.levelBoxes;
    game.tutorialHand = hints.hands;
    game.itemTutorialCounter = hints.freeNotes;
    if (shooter) shooter->specialBubbleTutorial = hints.boosterHints;
    return hints;
}

}  // namespace scenes
