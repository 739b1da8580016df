/*
 * Supplies the default theme index, turning "not found" into 0.
 */
#include "foundation/UserDataHooks.h"

#include <algorithm>

#include "foundation/UserData.h"

int UserDataHooks::DefaultThemeIndex(const std::string& theme) { return std::max(0, UserData::JigsawThemeIndex(theme)); }
