/*
 * Runs a middle popup from creation to closing. Awake registers it with PopupList, copies the
 * arguments left by MainButtonManager, picks the opener that will close it and fills in its parts.
 * Start and PopupClose then apply the pause flags, which Fill may have changed, so Fill has to run
 * before either of them. Closing takes the popup off the register before the opener, or the popup
 * itself, ends it.
 */
#include "ui/MiddlePopupSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "ui/MainButtonManager.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// Guards table lookups whose index comes from a popup argument; a negative index or one past the
// end is refused.
template <typename Table>
bool InTable(const Table& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size());
}

// Relies on the order of PopupType: any type declared between the bomb and the laser would count
// as a booster tutorial too.
bool IsBoosterTutorial(PopupType type) { return type >= PopupType::TUTORIAL_BOMB && type <= PopupType::TUTORIAL_LASER; }

}  // namespace

void MiddlePopupSetter::Awake() {
    PopupList* popups = PopupList::Instance();
    popups->SetCurrentPopupType(popupType);
    popups->SetCurrentMiddlePopupSetter(this);
    currentWindow = popups->currentWindow;

    const MainButtonManager* arguments = MainButtonManager::Instance();
    // Copied because the fields are shared and the next popup request overwrites them.
    subItemIndex = arguments->subIndex;
    subItemCount = arguments->subCount;
    specialCategory = arguments->subIndex2;
    // Every part goes off before Fill turns on the ones this popup needs; in the other order
    // Fill's choice would be lost.
    for (const engine::Ref<engine::GameObject>& part : subItem)
        if (engine::GameObject* p = part.Get()) p->SetActive(false);

    PickOpener();
    Fill();
}

// Chooses by type which opener must close this popup. A new popup type needs a case here, or it
// logs the warning and keeps whatever opener it already had.
void MiddlePopupSetter::PickOpener() {
    PopupList* popups = PopupList::Instance();
    switch (popupType) {
        case PopupType::PAUSE:
        case PopupType::RESUME:
        case PopupType::OUT_OF_SHOTS:
        case PopupType::GAME_REWARD:
        case PopupType::LEVEL_FAIL: _popupOpener = popups->popupOpener_Game; return;
        case PopupType::MORE_BUBBLES:
        case PopupType::ITEM_PLUS: _popupOpener = popups->popupOpener_Game_CoinButton; return;
        case PopupType::TUTORIAL_BOMB:
        case PopupType::TUTORIAL_RAINBOW:
        case PopupType::TUTORIAL_LIGHTNING:
        case PopupType::TUTORIAL_LASER: _popupOpener = popups->popupOpener_Tutorial_Item; return;
        case PopupType::TUTORIAL_BUBBLE: _popupOpener = popups->popupOpener_Tutorial_Bubble; return;
        case PopupType::DAILY_BONUS:
        case PopupType::LUCKY_SPIN:
        case PopupType::FREE_COIN:
        case PopupType::RATE_US:
        case PopupType::QUIT: _popupOpener = popups->popupOpener_Main; return;
        // No opener is assigned for these, so unless one was already set, PopupClose falls back to
        // the Popup component.
        case PopupType::LEVEL_CLEAR:
        case PopupType::GDPR:
        case PopupType::TRACKING: return;  // these popups close themselves
        default: break;
    }
    Debug::LogWarning("Unexpected popup type : {0}", static_cast<int>(popupType));
}

// An index without a part is ignored, so Fill can pass popup arguments straight in.
void MiddlePopupSetter::ShowPart(int index, bool shown) {
    if (!InTable(subItem, index)) return;
    if (engine::GameObject* part = subItem[static_cast<std::size_t>(index)].Get()) part->SetActive(shown);
}

void MiddlePopupSetter::Fill() {
    const bool inGame = GameManager::Instance()->inGame;
    switch (popupType) {
        case PopupType::MORE_BUBBLES: SetText(rightButtonText, std::to_string(GlobalDefine::moreBubblePrice)); break;
        // Booster 2 shows entry 2 of the price table and part 2. An index outside the table leaves
        // the price text as it was.
        case PopupType::ITEM_PLUS:
            if (InTable(GlobalDefine::specialBubblePrice, subItemIndex))
                SetText(rightButtonTextSub,
                        std::to_string(GlobalDefine::specialBubblePrice[static_cast<std::size_t>(subItemIndex)]));
            ShowPart(subItemIndex, true);
            break;
        case PopupType::OUT_OF_SHOTS:
            if (InTable(GlobalDefine::extraBubblePrice, subItemIndex))
                SetText(leftButtonText, std::to_string(GlobalDefine::extraBubblePrice[static_cast<std::size_t>(subItemIndex)]));
            ShowPart(subItemIndex, true);
            break;
        // Part 5 accompanies every reward. Part 6 is switched off last, so it stays hidden even if
        // the reward index is 6.
        case PopupType::GAME_REWARD:
            SetText(subCountText, std::to_string(subItemCount));
            ShowPart(subItemIndex, true);
            ShowPart(5, true);
            ShowPart(6, false);
            break;
        case PopupType::RATE_US:
            ShowPart(0, true);
            ShowPart(1, true);
            break;
        default: break;
    }
    if (IsBoosterTutorial(popupType) || popupType == PopupType::TUTORIAL_BUBBLE) {
        // During a level the tutorial holds the game; over the help screen nothing is running to hold.
        if (CleanButton* background = backgroundButton.Get()) background->SetEnabled(inGame);
        // These replace the values set on the popup: in a level the game stops at Start and runs
        // again on closing, while outside one neither flag touches the pause.
        pauseOnStart = inGame;
        playOnClose = inGame;
        if (engine::GameObject* help = inHelpButton.Get()) help->SetActive(!inGame);
        if (engine::GameObject* game = inGameButton.Get()) game->SetActive(inGame);
    }
    if (popupType == PopupType::TUTORIAL_BUBBLE) {
        specialCategory = MainButtonManager::Instance()->subIndex2;
        const LanguageManager* language = LanguageManager::Instance();
        const int kind = subItemIndex;
        // Only the title table is checked against the kind, so each contents table must be at
        // least as long as its title table.
        if (specialCategory == 0 && InTable(GlobalDefine::specialBubbleText_0_Title, kind)) {
            SetText(titleText, language->GetText(GlobalDefine::specialBubbleText_0_Title[static_cast<std::size_t>(kind)]));
            SetText(contentsText, language->GetText(GlobalDefine::specialBubbleText_0_Contents[static_cast<std::size_t>(kind)]));
        } else if (specialCategory == 1 && InTable(GlobalDefine::specialBubbleText_1_Title, kind)) {
            SetText(titleText, language->GetText(GlobalDefine::specialBubbleText_1_Title[static_cast<std::size_t>(kind)]));
            SetText(contentsText, language->GetText(GlobalDefine::specialBubbleText_1_Contents[static_cast<std::size_t>(kind)]));
        } else {
            Debug::LogWarning("Wrong Special Bubble Index : {0}_{1:00}", specialCategory, kind);
        }
        // The picture is looked up whatever the category: its name carries the category and the kind. A kind
        // without a picture shows none rather than a blank plate.
        if (engine::Image* image = tutorialImage.Get()) {
            image->sprite = engine::AtlasRegistry::Current().FindSprite(Format(GlobalDefine::resTutorialBubble, specialCategory, kind));
            image->SetEnabled(image->sprite != nullptr);
        }
    }
}

// When both flags are set the release comes last and wins. With doNotChangePauseState set, neither
// flag has any effect, on opening or on closing.
void MiddlePopupSetter::ApplyPause(bool pause, bool play) {
    if (doNotChangePauseState) return;
    UIManager* ui = UIManager::Instance();
    if (pause) ui->TimePause(true);
    if (play) ui->TimePause(false);
}

void MiddlePopupSetter::Start() { ApplyPause(pauseOnStart, playOnStart); }

// Closes the popup once. The flag is set before anything else, so a call that comes back here
// during the steps below returns at once.
void MiddlePopupSetter::PopupClose() {
    if (closed) return;  // a second press during the close animation must not close the one below
    closed = true;
    ApplyPause(pauseOnClose, playOnClose);
    PopupList* popups = PopupList::Instance();
    // The popup leaves the register first, and only then is the popup type reverted.
    popups->CloseMiddlePopupSetter(this);
    popups->RevertPopupType();
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    Popup* popup = GetComponent<Popup>();
    // The opener picked in Awake does the closing; the popup closes itself only when there is no
    // opener.
    if (PopupOpener* opener = _popupOpener.Get())
        opener->ClosePopup(popup);
    else if (popup)
        popup->Close();
}

// Closes first, then empties the window name so that OpenWindow starts from none. On a popup
// already closed, PopupClose returns early but the window is still opened.
void MiddlePopupSetter::CloseTo(std::string_view window) {
    PopupClose();
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    ui->OpenWindow(window);
}
