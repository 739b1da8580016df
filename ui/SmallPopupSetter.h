#pragma once
// The controller of a small in-game banner ("Start", "Clear", "Fail", "Unlimited", "BubbleDrop"). It is the
// register's open banner from its creation to its end; the banner's animation calls it when it starts to
// move in and when it has moved out, which is when the banner's moment in the level begins and ends.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Popup;

enum class SmallBanner { Start, Clear, Fail, Unlimited, BubbleDrop };

class SmallPopupSetter final : public engine::Component {
public:
    SmallBanner banner = SmallBanner::Start;  // set on the template
    engine::Ref<Popup> _popup;

    void Awake() override;
    void OnDestroy() override;

    void OnMoveInStart();
    void OnMoveOutComplete();
};
