#pragma once
// A daily-goals panel: the four goals with their counters and met marks, and the secret level, locked
// until the first three goals are met, then offering its play button, and shown as won once the fourth
// goal is met. The main screen's panel (isMainSetter) shows the event manager's last snapshot of the goals
// when the events start and on each return to the main screen, and then the current counts.
//
// The level-clear popup's panel fades in once the popup's stars are in, shows the counts from before the
// won game, and counts the goals that game moved up: the old number fades out and the new one fades in
// (a colour tag on the counter), then it opens or shows as won the secret level with a short sequence.
// The popup waits for the panel's updateComplete before it fades its own contents in.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class AnimTween;
class ClearPopupSetter;

class GoalsSetter final : public engine::Component {
public:
    static constexpr std::size_t kGoals = 4;
    static constexpr std::size_t kSecretCaption = 6;

    bool isMainSetter = true;
    bool updateComplete = false;
    bool needValueUpdate = false;
    std::vector<int> goalType;
    std::vector<int> oldClearCount;
    bool oldGoalsCleared = false;
    bool oldCanPlaySecret = false;

    engine::Ref<engine::GameObject> normalContents;
    std::array<engine::Ref<engine::GameObject>, kGoals> unclearedObject, clearedObject, subItem0, subItem1;
    std::array<engine::Ref<engine::Text>, kGoals> clearCount, goalText;
    engine::Ref<engine::GameObject> secretLock, secretUnlock;
    engine::Ref<engine::GameObject> secretContents, unclearedSecret, unclearedSecretPlay, clearedSecret;
    engine::Ref<engine::Text> unclearedSecretText, clearedSecretText;

    // The clear popup's panel.
    engine::Ref<ClearPopupSetter> clearPopupSetter;  // whose stars the panel waits for
    engine::Ref<AnimTween> tween;                    // the panel's fade-in, whose end is OnFadeInComplete
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Color updateFontColor{0, 0, 0, 1};           // the new counts fade in from this colour
    engine::Color alphaChangeValue{0, 0, 0, 0.05f};      // one step of the counters' fade
    engine::WaitRealSeconds fadeDelay{0.01};
    engine::WaitRealSeconds refreshDelay{0.3};
    engine::WaitRealSeconds secretOpenDelay{0.5};

    void Awake() override;

    void Initialize();
    void OnFadeInComplete();
    // RRGGBBAA in upper-case hex, each channel held to 0..1 first (a colour tag has exactly eight digits).
    static std::string ColorToStr(engine::Color color);

    void RefreshButtons();
    void SetValues();
    void NewValueUpdate();
    void RefreshAgain();
    void CheckSecretOpen();
    void SecretClear();
    void RefreshLocalizedText();
    void OnClick_Play_Secret();

private:
    static constexpr std::size_t kSecretGoal = 3;
    static constexpr int kFadeSteps = 20;

    engine::Routine Co_WaitPopup();
    engine::Routine Co_CountUp(std::vector<std::size_t> rose, std::vector<int> now);
    engine::Routine Co_SecretOpen();
    engine::Routine Co_SecretClear();
    bool Animates() const;
    bool PopupStarsIn() const;
    void WriteFaded(const std::vector<std::size_t>& goals, const std::vector<int>& counts, engine::Color color);
    static std::vector<int> CurrentCounts();
    void WriteCounters(const std::vector<int>& counts);
    void ShowOpenSecret();
};
