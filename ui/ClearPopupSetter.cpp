// The clear popup's life: what it shows when it is created, the stars coming in, the fade-in of its
// contents, its three buttons and the back key.
#include "ui/ClearPopupSetter.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/AdventureManager.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "ui/AnimTween.h"
#include "ui/LanguageManager.h"
#include "ui/NotchScreen.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr int kTextChallenge = 242;  // follows the calendar date: "December 26 Challenge"
constexpr int kAdventureLevels = 50;

const std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void Paint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->color = color;
}

void Paint(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (engine::Text* t = text.Get()) t->color = color;
}

bool AdventureComplete() { return EventManager::Instance()->eventInfo_Adventure.cleared; }

// The level of the adventure's step to play next.
int NextAdventureLevel() {
    const EventInfo_Adventure& adventure = EventManager::Instance()->eventInfo_Adventure;
    // Steps count from 1, so step 3 reads levelList[2]. A negative step becomes a huge size_t and
    // fails the upper bound; like step 0 or a step past the end, it gives level 0.
    const auto step = static_cast<std::size_t>(adventure.RefreshCurrentLevel());
    return step >= 1 && step <= adventure.levelList.size() ? adventure.levelList[step - 1] : 0;
}

// The levels that show the goals panel small with the sub buttons: normal levels and an adventure on its way.
bool ShowsSubButtons(GameType type) {
    return type == GameType::Normal || (type == GameType::Adventure && !AdventureComplete());
}

std::string NormalTitle(const GameManager& game, const GameMode& mode) {
    const auto& titles = mode.localizedText_ClearPopup_HardReward;
    // The titles are ordered hard, reward, both. The test for both comes first, since a hard
    // reward level would otherwise stop at entry 0. With neither flag, or a list too short for the
    // entry, the mode's current title is used.
    int entry = -1;
    if (game.hardLevel && game.rewardLevel) entry = 2;
    else if (game.hardLevel) entry = 0;
    else if (game.rewardLevel) entry = 1;
    if (entry >= 0 && entry < static_cast<int>(titles.size())) return titles[static_cast<std::size_t>(entry)];
    return mode.currentText_ClearPopup;
}

}  // namespace

// A count outside 0 to 3 gives 0 rather than the nearest limit, so 4 shows no stars. Co_ShowStars
// relies on this to stay within the three starObjects.
int ClearPopupSetter::ShownStars(int stars) { return stars >= 0 && stars <= 3 ? stars : 0; }

std::string ClearPopupSetter::SubTextFor(GameType type) {
    switch (type) {
        case GameType::Calendar:
        case GameType::Daily: {
            const EventManager& events = *EventManager::Instance();
            // Months count from 1 and kMonthNames from 0, so month 12 reads entry 11. Without a
            // valid month the line is empty, and SetTexts then hides it.
            if (events.selectedMonth < 1 || events.selectedMonth > 12) return {};
            const std::string day = Format("{0} {1}", kMonthNames[static_cast<std::size_t>(events.selectedMonth - 1)], events.selectedDay);
            const auto& texts = LanguageManager::Instance()->gameString;
            const std::string challenge = kTextChallenge < static_cast<int>(texts.size()) ? texts[kTextChallenge] : std::string();
            // Joined without a separator, so the space before the challenge word has to come from
            // the language text. When the list is too short for that entry, the date stands alone.
            return Format("{0}{1}", day, challenge);
        }
        case GameType::Jigsaw: {
            // The picture whose piece was just won.
            const EventManager& events = *EventManager::Instance();
            const int page = events.levelBooking.jigsawPage;
            const auto& plates = events.eventInfo_Jigsaw.jigsawPlate;
            if (page < 0 || static_cast<std::size_t>(page) >= plates.size()) return {};
            const JigsawPlate& plate = plates[static_cast<std::size_t>(page)];
            return Format("{0}/{1}", plate.clearCount, plate.goalCount);
        }
        case GameType::Adventure:
            return Format("{0}/{1}", EventManager::Instance()->eventInfo_Adventure.clearedLevel, kAdventureLevels);
        case GameType::Normal:
        case GameType::Collections:
        case GameType::Secret: break;
    }
    return {};
}

void ClearPopupSetter::Awake() {
    if (!popup) popup = GetComponent<Popup>();
    // Taken once at creation; BackButton later compares it with UIManager's currentWindow to tell
    // whether the back key belongs to this popup.
    ownWindow = PopupList::Instance()->currentWindow;
}

// Loads the theme and star count before anything uses them, then sets the texts and buttons, which
// also hides the stars and the effect that Co_ShowStars switches on later. The contents are then
// faded out until Co_WaitComplete brings them back.
void ClearPopupSetter::Start() {
    if (const NotchScreen* notch = NotchScreen::Instance(); notch->isNotchScreen) notch->AdjustBottom_Up(notchBottomUpArray);
    PopupList::Instance()->SetCurrentClearPopupSetter(this);
    currentTheme = GameThemes::Instance()->clearPopup_current;
    starCount = GameManager::Instance()->starCount;
    ApplyTheme();
    const GameType type = GameMode::Instance()->currentType;
    SetTexts(type);
    SetButtons(type);

    if (AnimTween* tween = contentsTween.Get()) tween->FadeOut_NoDelay();
    // With no stars to show, Co_ShowStars is not started, so the flag has to be set here;
    // otherwise Co_WaitComplete would run through all its checks. The clear sound and the effect
    // are left out too.
    if (ShownStars(starCount) == 0) updateComplete = true;
    else StartCoroutine(Co_ShowStars());
    StartCoroutine(Co_WaitComplete());
}

void ClearPopupSetter::ApplyTheme() {
    Paint(gradientBack1, currentTheme.gradient1);
    Paint(gradientBack2, currentTheme.gradient2);
    Paint(titleText, currentTheme.titleText);
    Paint(subText, currentTheme.subText);
    Paint(collectionText, currentTheme.subText);
    Paint(buttonBack1, currentTheme.playButtonBack);
    Paint(buttonBack2, currentTheme.playButtonBack);
    Paint(buttonText1, currentTheme.playButtonText);
    Paint(buttonText2, currentTheme.playButtonText);
}

void ClearPopupSetter::SetTexts(GameType type) {
    for (const auto& star : starObjects) Show(star, false);
    const bool pixelLevel = CollectionManager::Instance()->clearedPixelLevel;
    if (collectionText) collectionText->gameObject()->SetActive(pixelLevel);

    const GameMode& mode = *GameMode::Instance();
    if (engine::Text* title = titleText.Get())
        title->text = type == GameType::Normal ? NormalTitle(*GameManager::Instance(), mode) : mode.currentText_ClearPopup;
    if (engine::Text* sub = subText.Get()) {
        sub->text = SubTextFor(type);
        sub->gameObject()->SetActive(!sub->text.empty());
    }
}

void ClearPopupSetter::SetButtons(GameType type) {
    Show(effectObject, false);
    const bool small = ShowsSubButtons(type);
    if (engine::RectTransform* panel = goals.Get()) {
        // With the default values, levels with sub buttons get the goals panel at 0.9 scale and
        // the bookmark at y 280; the others get full size and y 220.
        const engine::Vector2 scale = small ? normalScale : eventScale;
        panel->localScale = {scale.x, scale.y, 1};
    }
    if (engine::RectTransform* mark = bookmark.Get()) mark->anchoredPosition = small ? normalPosition : eventPosition;
    Show(subButtons, small);
    Show(goalsPanel, true);
}

engine::Routine ClearPopupSetter::Co_ShowStars() {
    updateComplete = false;
    co_await showStarDelay;
    const int shown = ShownStars(starCount);
    for (int i = 0; i < shown; ++i) Show(starObjects[static_cast<std::size_t>(i)], true);
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->ClearSoundPlay();
    Show(effectObject, true);
    updateComplete = true;
}

// Polls the two flags: the default 30 checks, 0.1 s apart, make the limit of about 3 s. Fading in
// after the loop covers both the early break and the last check.
engine::Routine ClearPopupSetter::Co_WaitComplete() {
    // The stars and the goals panel's count first; a panel that never ends lets the contents in after the
    // last check.
    for (int check = 0; check < completeWaitChecks; ++check) {
        const GoalsSetter* panel = goalsSetter.Get();
        // A missing goals panel counts as a finished one, so then only the stars are waited for.
        if (updateComplete && (!panel || panel->updateComplete)) break;
        co_await completeWaitDelay;
    }
    if (AnimTween* tween = contentsTween.Get()) tween->FadeIn_NoDelay();
}

void ClearPopupSetter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButton();
}

void ClearPopupSetter::BackButton() {
    // A popup opened over this one owns the window name, and with it the back key.
    const std::string& window = UIManager::Instance()->currentWindow;
    // The empty test matters because the buttons clear currentWindow: an empty name would
    // otherwise match an empty ownWindow, and the key would act while no window is settled.
    if (window.empty() || window != ownWindow) return;
    OnButton_Game_Clear_Close();
}

// The part shared by close, retry and next. The register is cleared only if it still points here,
// so a popup that has registered since keeps its entry.
void ClearPopupSetter::PopupClose() {
    PopupList* popups = PopupList::Instance();
    if (popups->currentClearPopupSetter == this) popups->SetCurrentClearPopupSetter(nullptr);
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    if (Popup* p = popup.Get()) p->Close();
}

// Leaves for the window of the current game type. PopupClose runs first, and the report at the end
// uses just the static hooks and the label passed in, not this popup's fields.
void ClearPopupSetter::Close(std::string_view analytics) {
    PopupClose();
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    GameManager* game = GameManager::Instance();
    game->awaitBackToMain = true;
    if (game->cellMaker && game->cellMaker->cellBox) ui->CloseWindow(game->cellMaker->cellBox);
    GameMode* mode = GameMode::Instance();
    mode->OpenWindow_PerGameType();
    if (mode->currentType == GameType::Adventure) AdventureManager::Instance()->RefreshLevelButton();
    game->CloseClearWindow();
    ui->LevelScrollPosSet();
    hooks.sendAnalytics_C_Scene_Clear(analytics);
}

void ClearPopupSetter::OnButton_Game_Clear_Close() {
    // One press closes once: a second press in the same frame, or the back key after a button, does nothing.
    if (closed) return;
    closed = true;
    Close("close");
}

void ClearPopupSetter::OnButton_Game_Clear_Retry() {
    if (closed) return;
    // The flag is shared by the three buttons and never reset, so after a retry neither next,
    // close nor the back key acts on this popup again.
    closed = true;
    PopupClose();
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    ui->OpenWindow(GlobalDefine::window_game_ready);
    GameManager::Instance()->Retry();
    hooks.sendAnalytics_C_Scene_Clear("retry");
}

void ClearPopupSetter::OnButton_Game_Clear_Next() {
    if (closed) return;
    const GameType type = GameMode::Instance()->currentType;
    // Only normal and adventure levels go on to a next one; the rest close instead, and the report
    // then says "close". This has to come before closed is set, because OnButton_Game_Clear_Close
    // returns at once when it finds the flag true.
    if (type != GameType::Normal && type != GameType::Adventure) {
        OnButton_Game_Clear_Close();
        return;
    }
    closed = true;
    PopupClose();
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    ui->OpenWindow(GlobalDefine::window_game_ready);
    GameManager* game = GameManager::Instance();
    if (type == GameType::Adventure) {
        AdventureManager::Instance()->RefreshLevelButton();
        const TutorialManager* tutorials = game->tutorialManager();
        // No tutorial manager counts as tutorials done, which also keeps a null pointer out of the
        // other branch below. Until the tutorials are cleared, the next tutorial level takes the
        // place of the adventure's step.
        const bool tutorialsDone = !tutorials || tutorials->TutorialCleared();
        const int level = tutorialsDone ? NextAdventureLevel() : tutorials->GetNextTutorialLevel();
        game->NextLevelEvent(level);
    } else {
        game->NextLevel();
    }
    hooks.sendAnalytics_C_Scene_Clear("next");
}
