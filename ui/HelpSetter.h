#pragma once
// The help screen's buttons: each opens one booster's or special bubble's tutorial over the help screen.
// Opened there, the tutorial holds nothing (no level runs under it) and closes back to the help screen.
// No sound: the help screen's list is browsed, not answered.
#include "engine/core/Component.h"

class HelpSetter final : public engine::Component {
public:
    void OnButton_Help_Item(int booster);
    // A base kind's tutorial (stone, iron, two-colour, black hole, cloud).
    void OnButton_Help_Bubble_0(int kind);
    // An overlay kind's tutorial.
    void OnButton_Help_Bubble_1(int kind);

private:
    static void OpenBubble(int kind, int category);
};
