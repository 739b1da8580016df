/*
 * Takes the title from its splash to the game scene in one coroutine, started by Start.
 * StartRoutine puts the stored background in place before it fits the screen, because FitToScreen
 * scales whatever backgroundObject points to at that moment. The splash wait and the fade follow,
 * and the scene load comes last. FitFor keeps the arithmetic apart from the scene objects, so its
 * result depends on width and height alone.
 */
#include "game/TitleManager.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "ui/ScreenPixels.h"
#include "ui/ScreenRatio.h"

namespace {

constexpr int kFrameRate = 60;


}  // namespace

// At 720 x 1680 the ratio is 2.333, so the objects get 1.7778 / 2.333 = 0.762, while the
// background, past the 1600 / 720 = 2.222 limit, gets 2.222 / 2.333 = 0.952. At 1536 x 2048 the
// ratio is 1.333: the background grows to 1.333 and the objects stay at 1.
TitleManager::Fit TitleManager::FitFor(float width, float height) {
    Fit fit;
    if (width <= 0 || height <= 0) return fit;  // nothing to measure (a minimised window): keep scale 1
    const float ratio = height / width;
    // An exact 16:9 screen gives 1.77777..., just under kPhoneRatio, so only the rounded value
    // counts it as a phone.
    const float ratio4 = ScreenRatio::Round4(ratio);
    const float scale = kWideRatio / ratio;
    fit.phone = ratio4 >= kPhoneRatio;
    if (fit.phone) {
        const float tallest = 1600.0f / 720.0f;
        fit.background = ratio4 > tallest ? tallest / ratio : scale;
        fit.objects = scale;
    } else {
        fit.background = scale;
        fit.objects = 1;
    }
    return fit;
}

std::string TitleManager::BackgroundTemplate(int index) { return Format(GlobalDefine::resBackground, index); }

void TitleManager::Awake() {
    if (splash) splash->SetActive(true);
}

void TitleManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine TitleManager::StartRoutine() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    SetBackground();
    FitToScreen();
    co_await engine::WaitSeconds{splashTime};
    co_await FadeOutSplash();
    const std::string gameScene(GlobalDefine::SCENE_GAME);
    if (isAsync) {
        const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(gameScene);
        while (!load->isDone) co_await engine::WaitFrame{};
    } else {
        engine::SceneManager::LoadScene(gameScene);
    }
}

void TitleManager::SetBackground() {
    currentBgIndex = UserData::LoadData("BG_INDEX", 0);
    // Index 0 is the title's own background.
    if (currentBgIndex <= 0 || !backgroundParent) return;
    const std::string path = BackgroundTemplate(currentBgIndex);
    engine::GameObject* stored = engine::Templates::Instantiate(path, backgroundParent);
    if (!stored) {
        Debug::LogWarning("No background {0}: the title keeps its own", path);
        return;
    }
    stored->SetAsFirstSibling();
    stored->transform()->localPosition = {0, 0, 0};
    // The old background goes only once its replacement exists, so a missing template still leaves
    // a picture.
    if (backgroundObject) engine::GameObject::Destroy(backgroundObject);
    backgroundObject = stored;
}

void TitleManager::FitToScreen() {
    const engine::Vector2 screen = ScreenPixels::Current();
    const Fit fit = FitFor(screen.x, screen.y);
    const float ratio = screen.x > 0 ? screen.y / screen.x : 0;
    if (fit.phone) Debug::Log("Screen Ratio : {0} (Phone)", ratio);
    else Debug::Log("Screen Ratio : {0} (Tablet)", ratio);
    if (backgroundObject) backgroundObject->transform()->localScale = {fit.background, fit.background, 1};
    for (engine::RectTransform* object : scaleObject)
        if (object) object->localScale = {fit.objects, fit.objects, 1};
}

engine::Routine TitleManager::FadeOutSplash() {
    engine::CanvasGroup* group = splash ? splash->GetComponent<engine::CanvasGroup>() : nullptr;
    // The fade runs through the wait after it, in scaled time as the wait does.
    float elapsed = 0;
    while (elapsed < fadeOutTime) {
        if (group) group->alpha = 1 - elapsed / fadeOutTime;
        co_await engine::WaitFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame can step past fadeOutTime, and a fadeOutTime of 0 skips the loop, so the end
    // value is set here.
    if (group) group->alpha = 0;
    if (splash) splash->SetActive(false);
}
