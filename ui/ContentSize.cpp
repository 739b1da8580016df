/*
 * Awake records the laid-out size once, and Apply, repeated at every Update, sizes the chosen
 * sides from that record whenever the tablet scale has changed.
 */
#include "ui/ContentSize.h"

#include "ui/RectSize.h"
#include "ui/ScaleAnalyser.h"

void ContentSize::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        _originalWidth = rect->size().x;
        _originalHeight = rect->size().y;
    }
    Apply();
}

void ContentSize::Apply() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect || !(_scaleWidth || _scaleHeight)) return;
    // The interface manager's isTablet and currentScale are copies of the analyser's, taken at every fit.
    const ScaleAnalyser* analyser = ScaleAnalyser::Instance();
    if (!analyser->isTablet || analyser->currentScale == _currentScale) return;
    const float s = analyser->currentScale;
    // Remembered so that later frames return early. Scaling starts from the original size, so
    // changes do not compound: 720 at 1.25 gives 900, then at 1.5 gives 1080.
    _currentScale = s;
    _scaledWidth = _scaleWidth ? _originalWidth * s : _originalWidth;
    _scaledHeight = _scaleHeight ? _originalHeight * s : _originalHeight;
    _scaledVector = {_scaledWidth, _scaledHeight};
    SetRectSize(*rect, _scaledVector);
}
