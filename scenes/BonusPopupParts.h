#pragma once
// What the three bonus popups are built of, on top of the popup parts every popup shares: buttons bound to
// a bonus controller, the row of a reward's pictures with their counts, the reward view laid over a
// popup's panel once a bonus paid, the button that plays a rewarded video, and the three templates.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/GlobalDefine.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CleanButton;

namespace scenes::bonus {

using engine::GameObject;
using engine::Vector2;

// Text indexes of the string table.
inline constexpr int kTextTimeLeft = 17;         // "Next bonus in"
inline constexpr int kTextLocked = 26;
inline constexpr int kTextOk = 30;
inline constexpr int kTextCongratulations = 94;
inline constexpr int kTextYouGot = 95;
inline constexpr int kTextWatchVideo = 91;
inline constexpr int kTextPaidAgain = 82;        // "Double Reward"

// Makes `object` a button that calls `handler` on `owner` while it lives.
template <class Owner>
CleanButton* BindTo(GameObject* object, Owner* owner, void (Owner::*handler)());

// A wrapped line of the string table's row `textIndex`, `height` tall, its bottom `y` above the parent's
// bottom edge.
engine::Text* Note(GameObject* parent, const std::string& name, float y, float height, int textIndex, int fontSize,
                   engine::Color color = popup::kBody);
// A label its code fills in, placed like Note.
engine::Text* Line(GameObject* parent, const std::string& name, float y, float height, int fontSize, engine::Color color);

// The pictures of a reward's rows side by side, each with its count under it ("+10"), centred on
// `centre` of `parent` (measured from its centre); `icon` is the size of one picture.
GameObject* Prize(GameObject* parent, const std::string& name, RewardTable rows, Vector2 centre, float icon, int fontSize,
                  engine::Color countColor = popup::kGoldText);

// A layer over the whole panel with the panel's own plate, so the popup's contents give way to the
// reward: the words of congratulation at the top and the shine the prize stands on. The ribbon and the
// close button stay over it (call RaiseFrame once the popup is built).
struct RewardView {
    GameObject* root;
    Vector2 prizeCentre;  // where the prize goes, from the panel's centre
};
RewardView AddRewardView(GameObject* panel, float panelHeight);
// The reward view's offer of more for a rewarded video of `slot` ("VideoOffer"): its words over the video
// button, above the view's lowest button; and what stands in its place once the video paid ("PaidAgain"):
// the words, and the prize marked as paid twice.
struct VideoOffer {
    GameObject* offer;
    GameObject* paid;
};
VideoOffer AddVideoOffer(const RewardView& view, int textIndex, int slot);
// Puts the title ribbon and the close button back on top of everything built after them.
void RaiseFrame(GameObject* panel);
// On a screen narrower than the popup with its close button (a tall phone), the popup grows in to the
// scale that fits it into `parent`'s width instead of to its full size.
void FitToWidth(GameObject* panel, GameObject* parent);

// The gold button with the film badge that plays a rewarded video, `y` above the bottom edge.
GameObject* VideoButton(GameObject* parent, const std::string& name, float y);
// The same, asking the popup that `parent` stands in for the video of `slot`.
GameObject* SlotVideoButton(GameObject* parent, const std::string& name, float y, int slot);
// A button face that cannot be pressed, dimmed, with its caption (and a padlock when `locked`).
GameObject* LockedButton(GameObject* parent, const std::string& name, float y, int caption, bool locked = true,
                         std::string_view face = PopupSpriteNames::buttonOff);

// The templates, built under `parent` and named `path`.
GameObject* BuildDailyBonus(GameObject* parent, const std::string& path);
GameObject* BuildLuckySpin(GameObject* parent, const std::string& path);
GameObject* BuildFreeCoin(GameObject* parent, const std::string& path);

}  // namespace scenes::bonus

#include "ui/CleanButton.h"
#include "engine/core/GameObject.h"

namespace scenes::bonus {

template <class Owner>
CleanButton* BindTo(GameObject* object, Owner* owner, void (Owner::*handler)()) {
    auto* button = object->AddComponent<CleanButton>();
    engine::Ref<Owner> alive = owner;
    button->onClicked.AddListener([alive, handler] {
        if (Owner* o = alive.Get()) (o->*handler)();
    });
    return button;
}

}  // namespace scenes::bonus
