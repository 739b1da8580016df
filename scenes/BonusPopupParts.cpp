/*
 * Builds the shared pieces of the bonus popups as object trees under a given panel, each piece
 * placed by an anchor and an offset in canvas units. A popup's builder lays the reward view over
 * its finished contents, hangs prizes, the video offer and its own lowest button on that view,
 * then raises the frame parts and fits the opening animation to the screen. Nothing here decides
 * which piece is visible: the objects are returned and the caller hands them to its controller.
 * Later siblings cover earlier ones, so the order of building matters.
 */
#include "scenes/BonusPopupParts.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BonusPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/RewardPainting.h"
#include "scenes/TapPause.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"

namespace scenes::bonus {

namespace {

constexpr Color kDimmed{0.55f, 0.52f, 0.62f, 1};
// BonusPopups.cpp keeps its own constant of the same value for its OK button, which the video
// offer is stacked above; change both together or the gap between the two buttons changes.
constexpr float kFirstButton = 48;  // the lowest button's bottom edge above the panel's

std::string CountText(const RewardRow& row) { return "+" + std::to_string(row.count); }

}  // namespace

engine::Text* Note(GameObject* parent, const std::string& name, float y, float height, int textIndex, int fontSize, engine::Color color) {
    engine::Text* text = popup::Caption(PlacedChild(name, parent, {0.5f, 0}, {540, height}, {0, y}), textIndex, fontSize, color);
    text->wrap = true;
    return text;
}

engine::Text* Line(GameObject* parent, const std::string& name, float y, float height, int fontSize, engine::Color color) {
    return AddLabel(PlacedChild(name, parent, {0.5f, 0}, {540, height}, {0, y}), fontSize, engine::TextAlign::MiddleCenter, color, true);
}

// Pictures stand 1.15 icons apart, symmetric about the centre: three rows at icon 92 give a step
// of 105.8 and x of -105.8, 0 and 105.8. An empty table skips the loop and yields an object with
// no children.
GameObject* Prize(GameObject* parent, const std::string& name, RewardTable rows, Vector2 centre, float icon, int fontSize,
                  engine::Color countColor) {
    GameObject* prize = PlacedChild(name, parent, {0.5f, 0.5f}, {icon * 3.6f, icon + fontSize * 1.4f}, centre);
    const float step = icon * 1.15f;
    const float first = -0.5f * step * static_cast<float>(rows.size() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RewardRow& row = rows[i];
        const float x = first + step * static_cast<float>(i);
        // The picture goes up by half the font size to make room for the count: with icon 120 and
        // font 40 its centre is at 20 and the count's at -56.
        GameObject* picture = PlacedChild("Item_" + std::to_string(i), prize, {0.5f, 0.5f}, {icon, icon}, {x, fontSize * 0.5f});
        // The daily reward view's icons of 120 and 92 take the pile, the day cells' 50, 38 and 25
        // the single coin.
        if (row.kind == RewardRow::Coin) {
            // A big prize of coins is a pile; a small one a single coin.
            popup::Picture(picture, icon >= 80 ? BonusSpriteNames::coinPile : PopupSpriteNames::coin);
        } else {
            // The booster's picture must not catch taps, or it would block whatever lies beneath
            // the prize.
            auto* image = picture->AddComponent<engine::Image>();
            image->sprite = popup::BoosterIcon(row.kind);
            image->raycastTarget = false;
        }
        AddLabel(PlacedChild("Count_" + std::to_string(i), prize, {0.5f, 0.5f}, {step + 20, fontSize * 1.3f},
                             {x, -icon * 0.5f + fontSize * 0.1f}),
                 fontSize, engine::TextAlign::MiddleCenter, countColor, true)
            ->text = CountText(row);
    }
    return prize;
}

// The prize centre is 300 below the panel's top edge, so a panel of 770 gives 385 - 300 = 85 above
// its middle. The shine is built at that same point, and prizes have to be added afterwards to
// stand in front of it.
RewardView AddRewardView(GameObject* panel, float panelHeight) {
    GameObject* view = popup::Stretched("RewardView", panel);
    popup::Picture(view, PopupSpriteNames::panel, true)->type = engine::Image::Type::Sliced;
    // It grows in over the panel, and the tap that showed it does not press what it shows.
    auto* animator = view->AddComponent<engine::Animator>();
    // Unscaled time lets the view grow in even while the game's time scale is zero.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::AnimatorState& show = animator->AddState("Show", 0.3f);
    // The scale overshoots to 1.03 and must end on 1, the size the view rests at; the alpha is
    // already full at key 0.5.
    show.tracks.push_back({"", engine::AnimProperty::Scale, {{0, {0.85f, 0.85f}}, {0.7f, {1.03f, 1.03f}}, {1, {1, 1}}}});
    show.tracks.push_back({"", engine::AnimProperty::Alpha, {{0, {0}}, {0.5f, {1}}, {1, {1}}}});
    view->AddComponent<engine::CanvasGroup>();
    view->AddComponent<TapPause>();
    popup::Caption(PlacedChild("Congratulations", view, {0.5f, 1}, {540, 60}, {0, -72}), kTextCongratulations, 40, popup::kGoldText);
    popup::Caption(PlacedChild("YouGot", view, {0.5f, 1}, {540, 40}, {0, -124}), kTextYouGot, 28, popup::kBody);
    const Vector2 prize{0, panelHeight * 0.5f - 300};
    popup::Picture(PlacedChild("Shine", view, {0.5f, 0.5f}, {kShineSize, kShineSize}, prize), BonusSpriteNames::shine);
    return {view, prize};
}

// Leaves the place at kFirstButton free for the caller's own button and stacks upward from one gap
// above it. The offer and its paid replacement overlap and are both built here, so the controller
// has to show one at a time.
VideoOffer AddVideoOffer(const RewardView& view, int textIndex, int slot) {
    const float y = kFirstButton + popup::kButtonGap;
    GameObject* offer = popup::Stretched("VideoOffer", view.root);
    Note(offer, "Text", y + kPopupButtonSize.y + 10, 60, textIndex, 26);
    SlotVideoButton(offer, "VideoButton", y, slot);
    GameObject* paid = popup::Stretched("PaidAgain", view.root);
    popup::Caption(PlacedChild("Text", paid, {0.5f, 0}, {540, 60}, {0, y + 18}), kTextPaidAgain, 44, popup::kGoldText);
    // The prize shown was paid twice over.
    AddLabel(PlacedChild("Times", paid, {0.5f, 0.5f}, {120, 80}, view.prizeCentre + Vector2{0, -108}), 60, engine::TextAlign::MiddleCenter,
             popup::kGoldText, true)
        ->text = "x2";
    return {offer, paid};
}

void RaiseFrame(GameObject* panel) {
    // The close button is raised last and so ends above the ribbon; a part the panel lacks is
    // skipped.
    for (const char* name : {"Ribbon", "CloseButton"})
        if (GameObject* part = panel->Find(name)) part->SetAsLastSibling();
}

// Scales the keys of the animation rather than the panel, because the animator writes the scale
// and would overwrite one set directly. The parent must already have its width. The keys are
// multiplied in place, so a second call on the same panel would shrink it again.
void FitToWidth(GameObject* panel, GameObject* parent) {
    // The close button stands out of the panel's corner; a margin of the same again on either side.
    constexpr float kNeeded = popup::kPanelWidth + 2 * 64;
    engine::RectTransform* room = parent ? RectOf(parent) : nullptr;
    if (!room) return;
    // A parent nine tenths of kNeeded wide gives 0.9, turning a key of 1 into 0.9; a wider one is
    // capped at 1 and leaves the keys alone.
    const float scale = std::min(1.f, room->size().x / kNeeded);
    if (scale >= 1) return;
    auto* animator = panel->GetComponent<engine::Animator>();
    if (!animator) return;
    // Close is scaled along with Open, so that the popup does not jump back to full size as it
    // leaves.
    for (const char* state : {"Open", "Close"})
        if (engine::AnimatorState* found = animator->FindState(state))
            for (engine::KeyframeTrack& track : found->tracks)
                if (track.property == engine::AnimProperty::Scale)
                    for (engine::Keyframe& key : track.keys) {
                        key.value[0] *= scale;
                        key.value[1] *= scale;
                    }
}

GameObject* VideoButton(GameObject* parent, const std::string& name, float y) {
    // The film badge is one of the reward sprites, which are registered here so that callers need
    // not do it. The button gets no click handler; that is left to the caller.
    RegisterRewardSprites();
    GameObject* button = popup::ButtonFace(name, parent, PopupSpriteNames::buttonBuy, y);
    popup::Caption(PlacedChild("Label", button, {0.5f, 0.5f}, {250, 60}, {10, 4}), kTextWatchVideo, 30);
    popup::Picture(PlacedChild("Badge", button, {0, 1}, {56, 56}, {-22, 22}), RewardSpriteNames::video);
    return button;
}

GameObject* SlotVideoButton(GameObject* parent, const std::string& name, float y, int slot) {
    GameObject* button = VideoButton(parent, name, y);
    MiddlePopupSetter* setter = nullptr;
    // Takes the nearest popup setter at or above the parent, so the popup's frame must exist
    // before this button is built.
    for (GameObject* up = parent; up && !setter; up = up->parent()) setter = up->GetComponent<MiddlePopupSetter>();
    // The handler holds a Ref and checks it on each click, as the popup may be gone by then; when
    // no setter was found the click does nothing.
    engine::Ref<MiddlePopupSetter> popup = setter;
    button->AddComponent<CleanButton>()->onClicked.AddListener([popup, slot] {
        if (MiddlePopupSetter* p = popup.Get()) p->OnButton_RequestAD_RewardVideo(slot);
    });
    return button;
}

// No click handler is attached, which is what makes the button dead. With the padlock the label
// narrows from 270 to 210 and moves 16 to the right to clear it.
GameObject* LockedButton(GameObject* parent, const std::string& name, float y, int caption, bool locked, std::string_view face) {
    GameObject* button = popup::ButtonFace(name, parent, face, y);
    button->GetComponent<engine::Image>()->color = kDimmed;
    // The face takes the taps, so nothing under the button is pressed through it.
    if (locked) popup::Picture(PlacedChild("Lock", button, {0, 0.5f}, {kLockSize, kLockSize}, {30, 4}), BonusSpriteNames::lock);
    popup::Caption(PlacedChild("Label", button, {0.5f, 0.5f}, {locked ? 210.f : 270.f, 60}, {locked ? 16.f : 0.f, 4}), caption, 32,
                   Color(1, 1, 1, 0.85f));
    return button;
}

}  // namespace scenes::bonus
