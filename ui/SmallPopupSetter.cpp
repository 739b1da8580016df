#include "ui/SmallPopupSetter.h"

#include "foundation/GlobalDefine.h"
#include "foundation/SingletonMono.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

namespace {

void ShootAble(bool able) {
    BubbleShooter* shooter = GameManager::Instance()->bubbleShooter;
    if (!shooter) return;
    if (able)
        shooter->ShootAbleTrue();
    else
        shooter->ShootAbleFalse();
}

}  // namespace

void SmallPopupSetter::Awake() {
    _popup = GetComponent<Popup>();
    PopupList::Instance()->SetCurrentSmallSetter(this);
}

void SmallPopupSetter::OnDestroy() {
    // The register may already be gone with its scene; then there is nothing to clear.
    // A reference to this banner already reads as gone here; one to another banner is left alone.
    PopupList* popups = singleton_detail::FindInScenes<PopupList>();
    if (popups && (!popups->currentSmallPopupSetter || popups->currentSmallPopupSetter == this))
        popups->SetCurrentSmallSetter(nullptr);
}

void SmallPopupSetter::OnMoveInStart() {
    // The start, clear and fail banners stand over a board that must not take shots meanwhile.
    if (banner == SmallBanner::Start || banner == SmallBanner::Clear || banner == SmallBanner::Fail) ShootAble(false);
}

void SmallPopupSetter::OnMoveOutComplete() {
    GameManager* game = GameManager::Instance();
    switch (banner) {
        case SmallBanner::Start:
            ShootAble(true);
            game->TutorialOpen();
            break;
        case SmallBanner::Fail: game->LevelFail(); break;
        case SmallBanner::Unlimited:
            UIManager::Instance()->OpenWindow(GlobalDefine::window_in_game);
            ShootAble(true);
            break;
        case SmallBanner::Clear:
        case SmallBanner::BubbleDrop: break;
    }
    Popup* popup = _popup.Get();
    if (!popup || popup->isClosing()) return;
    if (PopupOpener* opener = PopupList::Instance()->popupOpener_Small.Get())
        opener->ClosePopup(popup);
    else
        popup->Close();
}
