#include <algorithm>

#include "game/GameManager.h"

void GameManager::ScoreUp(int num) { score += num; }

void GameManager::DisplayScoreUp(int num) { displayScore += num; }

void GameManager::ComboCountUp() {
    if (comboCountUp) return;
    comboCountUp = true;
    ++comboCount;
}

void GameManager::ItemGaugeUp(int num, float value) {
    if (num < 0 || num >= static_cast<int>(itemGaugeValue.size())) return;
    itemGaugeValue[static_cast<std::size_t>(num)] = std::clamp(itemGaugeValue[static_cast<std::size_t>(num)] + value, 0.0f, 1.0f);
}

void GameManager::VibrationLight() {}
void GameManager::VibrationMedium() {}
void GameManager::VibrationSuccess() {}
