/*
 * Copies the game manager's coins into _coin and the label on each refresh; RefreshTopBar finds
 * the button through PopupList and does the same.
 */
#include "ui/CoinButtonSetter.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "ui/PopupList.h"

void CoinButtonSetter::OnEnable() { RefreshCoin(); }

void CoinButtonSetter::RefreshCoin() {
    _coin = GameManager::Instance()->coin;
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(_coin);
}

void CoinButtonSetter::RefreshTopBar() {
    if (CoinButtonSetter* button = PopupList::Instance()->coinButtonSetter.Get()) button->RefreshCoin();
}
