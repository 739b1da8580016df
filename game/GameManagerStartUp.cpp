// The game scene's start-up: the player's test group and level folder, the install date, the managers, the
// coins, the tutorials seen, the level count, the shell and its first load; then the delayed start that
// meets the grid build, the consent step and the first launch straight into level 1; and the play-time
// tick that runs as long as the scene does.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/EditorStatic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "foundation/CSVReader.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "foundation/VersionManager.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "game/PopTimeLog.h"
#include "game/ResourceManager.h"
#include "ui/CoinButtonSetter.h"
#include "ui/LanguageManager.h"
#include "ui/NotchScreen.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kCanvasHeight = 1280;
constexpr int kFullStore = 64;
constexpr int kDefaultCoins = 3;
// Bubble tutorials: the first bubble kinds, and the overlay kinds of the second set. The combined overlays
// 15 to 22 have no tutorial of their own.
constexpr int kBubbleTutorials0 = 5;
constexpr int kBubbleTutorials1 = 30;
constexpr int kCombinedOverlayFirst = 15;
constexpr int kCombinedOverlayLast = 22;

std::string TodayYyyyMmDd() {
    if (!engine::Engine::HasCurrent()) return "-1";
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", now.year, now.month, now.day);
    return text;
}

void MarkTutorialsSeen(int specialNum, int first, int last) {
    for (int n = first; n <= last; ++n) UserData::SaveData(GameManager::BubbleTutorialKey(specialNum, n), true);
}

}  // namespace

void GameManager::Start() {
    if (!runStartUp) return;
    Debug::Log("Game Name : {0} / Identifier : {1}", engine::Application::productName(), engine::Application::identifier());
    // Popups left open in the scene would cover the first screen.
    DeactiveChildren(topPopupCanvas, 0, topPopupCanvas ? topPopupCanvas->childCount() - 1 : -1);
    DeactiveChildren(bottomPopupCanvas, 0, bottomPopupCanvas ? bottomPopupCanvas->childCount() - 1 : -1);
    Initialize();

    if (TestUIObj) TestUIObj->SetActive(false);
    if (adAreaBlack) adAreaBlack->color = engine::Color::Black();
    if (TestUIObj && showDebugUI) TestUIObj->SetActive(true);
    if (popTimeLog && showPopTimeUI) popTimeLog->gameObject()->SetActive(true);
    engine::Time::SetTargetFrameRate(kFrameRate);

    // A test play in the editor stops for tutorials only when the author switched them on.
    if ((CSVReader::isLevelEditor && !EditorStatic::editorTutorialOn) || itemUnlimited) {
        for (std::string_view key : itemTutorialKeys) UserData::SaveData(key, true);
        MarkTutorialsSeen(0, 0, kBubbleTutorials0 - 1);
        MarkTutorialsSeen(1, 0, kBubbleTutorials1 - 1);
    } else {
        MarkTutorialsSeen(1, kCombinedOverlayFirst, kCombinedOverlayLast);
    }

    UserData::AddCount("SESSION_TIME", 1);
    CoinButtonSetter::RefreshTopBar();

    if (poolManager)
        for (auto& group : poolManager->webCellControlPool) group.clear();

    SetLevelCount();
    SetLevelSummary();
    // The level-map buttons are refreshed once the level count and summary are known: before, every level
    // would show locked.
    RefreshLevelButtons();

    if (resourceManager) resourceManager->Initialize();
    if (uiManager) {
        uiManager->Initialize();
        uiManager->DrawSplashAndLoad();
    }
    ieDelayStart = StartCoroutine(DelayStart());
    iePlayTimeUpdate = StartCoroutine(PlayTimeUpdate());
}

void GameManager::Initialize() {
    LevelLoader::LevelInitialize();
    if (NotchScreen* notch = NotchScreen::Instance()) notch->Initialize(kCanvasHeight);
    abTestGroup = LevelLoader::ABTestInit({activateABTest, abTestMax, abTestPercentA, abTestPercentB});

    ReadStoredValues();
    Shell()->SetBackgroundImage(currentBgIndex);
    CSVReader::levelFolder = LevelLoader::LevelFolderFor(abTestGroup, activateABTest);
    // One finger aims: a second touch must not move the aim.
    engine::Input::SetMultiTouchEnabled(false);

    firstInstallDate = UserData::LoadData("FIRST_INSTALL_DATE", "-1");
    if (firstInstallDate == "-1") {
        firstInstallDate = TodayYyyyMmDd();
        UserData::SaveData("FIRST_INSTALL_DATE", firstInstallDate);
    }
    startUpHooks.sdkManagerSetInstallDate(firstInstallDate);

    LevelLoader::LevelInitialize();
    useAchievement = startUpHooks.gameServiceUseAchievement();
    if (cellMaker) cellMaker->isLoading = true;
    if (uiManager && uiManager->mainCanvas) uiManager->mainCanvas->SetActive(true);
    gridSizeX = gridSizeY = kFullStore;

    Shell()->ResolutionSet();
    if (cellManager) cellManager->Initialize();

    startUpHooks.basicAnalyticsInitialize();
    startUpHooks.sdkManagerInitialize();
    if (languageManager) languageManager->Initialize();
    startUpHooks.pushManagerInitialize();
}

void GameManager::ReadStoredValues() {
    lastBgIndex = std::max(engine::Templates::CountInFolder(std::string(GlobalDefine::resBackgroundFolder)) - 1, 0);
    // A stored index from a build with more backgrounds, or a damaged one, falls back into the range.
    currentBgIndex = std::clamp(UserData::LoadData("BG_INDEX", 0), 0, lastBgIndex);
    coin = UserData::LoadCount("COIN", kDefaultCoins);
}

void GameManager::DeactiveChildren(engine::GameObject* parent, int startIndex, int endIndex) {
    if (!parent) return;
    const auto& children = parent->children();
    for (int i = std::max(startIndex, 0); i <= endIndex && i < static_cast<int>(children.size()); ++i) {
        engine::GameObject* child = children[static_cast<std::size_t>(i)].get();
        if (!child || !child->activeSelf()) continue;
        Debug::Log("{0}", child->name);
        child->SetActive(false);
    }
}

void GameManager::SetLevelCount() {
    levelCount = LevelLoader::LevelCount();
    LevelLoader::ApplyLevelCountSwitches(levelCount, allLevelOpen, itemUnlimited);
}

void GameManager::SetLevelSummary() {
    levelSummaries.clear();
    LevelLoader::ReadLevelSummary(levelCount, levelSummaries);
}

engine::Routine GameManager::DelayStart() {
    co_await engine::WaitFrame{};
    // The first half of the grid blocks: the title panel goes and the first screen can take input.
    while (cellMaker && cellMaker->isLoading) co_await engine::WaitFrame{};
    Debug::Log("<color=#EC46EB>Level Count : {0}</color>", levelCount);
    Debug::Log("<color=#EC46EB>Background Count : {0}</color>", lastBgIndex);
    if (activateABTest) Debug::Log("<color=#EC46EB>Test Group : {0}</color>", abTestGroup);
    VersionManager::Instance()->LogCurrentVersion();
    DeviceLocaleCheck();
    if (uiManager) uiManager->TimePause(false);
}

void GameManager::DeviceLocaleCheck() {
    if (CSVReader::isLevelEditor) {
        ShowConsentView();
        return;
    }
    const std::string region = engine::Device::Region();
    Debug::Log("{0}", region);
    // Each window change is asked for, not set: the splash's change to "main", still settling, must not land
    // over the consent popup.
    PopupList* popups = PopupList::Instance();
    if (region == "KR" && !UserData::LoadData("AGREEMENT_KO", false) && popups) {
        popups->OpenPopup_Agree(popups->agree_GDPR_KO);
        Shell()->OpenWindow("gdpr_ko");
        return;
    }
    if (region != "KR" && UIManager::GDPRCheck(region) && !UserData::LoadData("AGREEMENT_EU", false) && popups) {
        popups->OpenPopup_Agree(popups->agree_GDPR_EU);
        Shell()->OpenWindow("gdpr_eu");
        return;
    }
    ShowConsentView();
}

void GameManager::ShowConsentView() {
    if (startUpHooks.trackingConsentShowConsentView) startUpHooks.trackingConsentShowConsentView();
    else SDKInit();
}

void GameManager::SDKInit() {
    Shell()->OpenWindow(GlobalDefine::window_main);
    StopCoroutine(ieSDKInit);
    ieSDKInit = StartCoroutine(SDKInitCoroutine());
}

engine::Routine GameManager::SDKInitCoroutine() {
    co_await engine::WaitFrame{};
    if (!CSVReader::isLevelEditor && UserData::LoadData("FIRST_START", true)) {
        level = 1;
        if (UserData::LoadData("AGREEMENT_KO", false) || UserData::LoadData("AGREEMENT_EU", false)) {
            co_await sdkInitDelay2;
        } else if (UIManager::GDPRCheck(engine::Device::Region())) {
            Debug::LogWarning("bIsAgree : {0}", "False");
            co_await sdkInitDelay1;
        } else {
            co_await sdkInitDelay2;
        }
        UserData::SaveData("FIRST_START", false);
        // A new player lands in level 1, not on the main screen.
        GameStart();
    }
    startUpHooks.sdkManagerSDKStart(true);
    startUpHooks.gameServiceActivate();
}

engine::Routine GameManager::PlayTimeUpdate() {
    playTime = UserData::LoadCount("PLAY_TIME");
    while (true) {
        playTime = SaturatingAdd(playTime, 1);
        UserData::SaveData("PLAY_TIME", playTime);
        // The bonus countdowns and the event timer tick with it.
        if (uiManager) uiManager->TimeCount();
        co_await oneSecond;
    }
}

void GameManager::AchievementOpen() { startUpHooks.gameServiceAchievementUI(); }
