/*
 * Pulls the count into _coin before looking for the text, so it is kept without one.
 */
#include "ui/CoinButtonSetter.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/GameManager.h"

void CoinButtonSetter::OnEnable() { RefreshCoin(); }

void CoinButtonSetter::RefreshCoin() {
    _coin = GameManager::Instance()->coin;
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(_coin);
}
