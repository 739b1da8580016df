#pragma once
// Colour tags in interface texts: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>", nestable. Texts
// are split into runs of one colour for the rasteriser; a tag that is not one of these stays as written.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextRaster.h"

namespace engine {

// Untagged text takes `baseColor`. Neighbouring runs of one colour are joined; empty runs are dropped.
std::vector<TextSpan> SplitColorTags(std::string_view text, Color baseColor);

}  // namespace engine
