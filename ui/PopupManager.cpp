/*
 * Drives panels that close by sliding their animated parent out. A handler first asks Ready(),
 * which refreshes the references and refuses taps while the panel is closing; it then usually
 * empties the current window name, slides the panel out and opens the next window. Update turns
 * the back key into a press of the back button, so both take the same path. SlideOut raises the
 * closing flag and OnEnable clears it.
 */
#include "ui/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "foundation/AudioManager.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/AnimTween.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "ui/PopupList.h"
#include "ui/ScaleAnalyser.h"
#include "ui/UIManager.h"

namespace {

// The screens of the settings that a close of the main screen's panels must not leave: they close
// themselves.
bool KeepsItsOwnClose(const std::string& window) {
    return window == GlobalDefine::window_language || window == GlobalDefine::window_help ||
           window == GlobalDefine::window_opinion || window == GlobalDefine::window_rate;
}

}  // namespace

void PopupManager::Awake() { FindReference(); }

void PopupManager::OnDestroy() { gameManager = nullptr; }

void PopupManager::FindReference() {
    if (useInGameScene && !gameManager) gameManager = GameManager::Instance();
    // The search starts at the parent object, so an AnimTween on the panel's own object is not the
    // one taken.
    if (!parentPanel)
        if (engine::GameObject* parent = gameObject()->parent()) parentPanel = parent->GetComponentInParent<AnimTween>();
    if (useScaler) SetPopupScale();
}

void PopupManager::SetPopupScale() {
    const engine::Vector3 scale = ScaleAnalyser::Instance()->currentScaleVector;
    // Update comes here every frame, and an unchanged scale is not written again. The other
    // objects are scaled only when this panel's own scale changes.
    if (transform()->localScale == scale) return;
    transform()->localScale = scale;
    for (const engine::Ref<engine::Transform>& other : scalerOthers)
        if (engine::Transform* t = other.Get()) t->localScale = scale;
}

void PopupManager::Update() {
    if (CSVReader::isLevelEditor) return;
    CleanButton* back = backButton.Get();
    if (!back || !back->gameObject()->activeInHierarchy()) return;
    if (useScaler) SetPopupScale();
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Only the panel whose window was asked for last answers; a change still settling answers nothing.
    if (UIManager::Instance()->currentWindow.empty() || PopupList::Instance()->currentWindow != currentWindow) return;
    back->onClicked.Invoke();
}

void PopupManager::Blank() { UIManager::Instance()->currentWindow.clear(); }

bool PopupManager::Ready() {
    FindReference();
    return !closing;
}

void PopupManager::SlideOut() {
    AnimTween* panel = parentPanel.Get();
    if (!panel) return;
    // Only a panel that is showing locks its buttons; under an inactive parent closing stays
    // false.
    closing = panel->gameObject()->activeInHierarchy();
    panel->MoveOut();
}

GameManager* PopupManager::Game() {
    GameManager* game = gameManager.Get();
    // Covers panels with useInGameScene off, for which FindReference looks up no manager.
    return game ? game : GameManager::Instance();
}

void PopupManager::ScrollSound() {
    if (AudioManager* audio = Game()->audioManager) audio->ScrollSoundPlay();
}

void PopupManager::Resume() { UIManager::Instance()->TimePause(false); }

void PopupManager::OnButton_Main_Close(std::string_view window) {
    if (!Ready()) return;
    // This must run before Blank(), which empties the name it tests. With the help window current,
    // for example, nothing is blanked, slid out or opened.
    if (KeepsItsOwnClose(UIManager::Instance()->currentWindow)) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(window);
}

void PopupManager::OnButton_Main_RateUs_Close() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_mission);
}

void PopupManager::OnButton_Main_Opinion_Close() { OnButton_Main_RateUs_Close(); }

void PopupManager::OnButton_Main_Language_Close() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    ScrollSound();
    UIManager::Instance()->OpenWindow(GlobalDefine::window_setting);
}

void PopupManager::OnButton_Main_Language_Set(int language) {
    if (!Ready()) return;
    if (AudioManager* audio = Game()->audioManager) audio->PopSoundPlay();
    // The panel neither slides out nor changes the window here, so another language can be picked
    // right away.
    LanguageManager::Instance()->LanguageSet(language);
}

void PopupManager::OnButton_Main_Play() {
    if (!Ready()) return;
    Blank();
    SlideOut();
    // When the parent panel is showing, SlideOut has raised closing by now, so a second tap cannot
    // start the game twice.
    Game()->GameStart();
    ScrollSound();
    Resume();
}

void PopupManager::OnButton_Main_RateUs() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    ui->Rated();
    ui->ReviewURLOpen();
    // There is no SlideOut in this handler: the panel stays up and closing stays false when the
    // thanks window is opened.
    ui->OpenWindow(GlobalDefine::window_rate_thanks);
}

void PopupManager::OnButton_Main_Opinion() {
    if (!Ready()) return;
    UIManager* ui = UIManager::Instance();
    Blank();
    // Unlike the rating button, this one slides the panel out, and it calls SendMail where the
    // other opens the review page.
    SlideOut();
    ui->Rated();
    ui->SendMail();
    ui->OpenWindow(GlobalDefine::window_mission);
}

void PopupManager::OnButton_Main_Quit() {
    if (!Ready()) return;
    engine::Application::Quit();
}
