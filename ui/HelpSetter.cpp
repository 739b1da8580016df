#include "ui/HelpSetter.h"

#include "engine/core/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

void HelpSetter::OnButton_Help_Item(int booster) {
    // Checked before the window name moves on: a name left on a tutorial that never came up would leave
    // the help screen's back key with nothing to close.
    if (booster < 0 || booster >= static_cast<int>(PopupList::Instance()->tutorial_item.size())) {
        Debug::LogWarning("Unexpected booster : {0}", booster);
        return;
    }
    UIManager::Instance()->OpenWindow(GlobalDefine::window_help_item);
    PopupList::Instance()->OpenPopup_Tutorial_Item(booster);
}

void HelpSetter::OnButton_Help_Bubble_0(int kind) { OpenBubble(kind, 0); }

void HelpSetter::OnButton_Help_Bubble_1(int kind) { OpenBubble(kind, 1); }

void HelpSetter::OpenBubble(int kind, int category) {
    // The popup copies its kind from the popup arguments when it is created.
    MainButtonManager* arguments = MainButtonManager::Instance();
    arguments->subIndex = kind;
    arguments->subIndex2 = category;
    UIManager* ui = UIManager::Instance();
    ui->OpenWindow(GlobalDefine::window_help_bubble);
    PopupOpener* opener = PopupList::Instance()->popupOpener_Tutorial_Bubble.Get();
    if (!opener) {
        // As for any popup that cannot open: the back key must not answer to a tutorial that is not there.
        Debug::LogWarning("No popup opener for the bubble tutorial");
        ui->RestoreWindowForMissingPopup();
        return;
    }
    opener->OpenPopup();
}
