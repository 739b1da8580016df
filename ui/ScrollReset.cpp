/*
 * Zeroes each content's anchored position on enable, skipping references that no longer resolve.
 */
#include "ui/ScrollReset.h"

using namespace engine;

void ScrollReset::OnEnable() {
    for (const Ref<RectTransform>& content : _scrollContents)
        if (RectTransform* rect = content.Get()) rect->anchoredPosition = Vector2::Zero();
}
