#pragma once
// The popups are laid out for the reference portrait screen (720 x 1280 canvas units). On a phone taller
// than that, a canvas fitted to the screen's height is narrower than a popup; there the popup canvas fits
// the width instead, so every popup keeps its whole width and the extra height lies above and below it (the
// same size the screen fit gives the phone's popups). Elsewhere it fits the height, as the screens under it do.
#include "engine/core/Component.h"

namespace scenes {

class PopupCanvasFit final : public engine::Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace scenes
