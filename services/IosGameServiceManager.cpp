/*
 * Stores an achievement's flag under "ACHIEVEMENT_" and its number, while useAchievement is on.
 */
#include "services/IosGameServiceManager.h"

#include <string>

#include "foundation/UserData.h"

void IosGameServiceManager::Achievement(int num) {
    if (useAchievement) UserData::SaveData("ACHIEVEMENT_" + std::to_string(num), true);
}
