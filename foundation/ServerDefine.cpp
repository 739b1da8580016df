/*
 * Holds the theme names as a constant-initialized array, ready before any dynamic initializer
 * runs.
 */
#include "foundation/ServerDefine.h"

constinit const std::array<std::string_view, 17> ServerDefine::JigsawThemes{
    "hobby",  "garden life", "fashion", "money",  "world landmark", "christmas", "cartoon",   "flower", "season",
    "food",   "children",    "dream",   "travel", "animal",         "landscape", "interior", "fruits"};
