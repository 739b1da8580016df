#pragma once
// One language toggle of the language screen: switching it on sets its language. A tick the language
// switch gives it while the screen is hidden (the language chosen at start-up) is silent; a tap plays the
// pop sound.
#include "engine/core/Component.h"

class LanguageSetter final : public engine::Component {
public:
    int languageIndex = 0;

    // The toggle's change handler.
    void Selected(bool isOn);
};
