#pragma once
// A daily-goals panel: the four goals with their counters and met marks, and the secret level, locked
// until the first three goals are met, then offering its play button, and shown as won once the fourth
// goal is met. The main screen's panel (isMainSetter) shows the event manager's last snapshot of the goals
// when the events start and on each return to the main screen, and then the current counts.
//
// The level-clear popup's panel, which counts the moved goals up with a colour fade, comes with the
// meta-game's screens; on such a panel this component shows the counts without the fade.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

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

    void RefreshButtons();
    void SetValues();
    void NewValueUpdate();
    void RefreshAgain();
    void CheckSecretOpen();
    void SecretClear();
    void RefreshLocalizedText();
    void OnClick_Play_Secret();

private:
    static std::vector<int> CurrentCounts();
    void WriteCounters(const std::vector<int>& counts);
    void ShowOpenSecret();
};
