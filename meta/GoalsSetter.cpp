#include "meta/GoalsSetter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventManager.h"
#include "ui/AnimTween.h"
#include "ui/ClearPopupSetter.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

std::string Caption(std::size_t kind) {
    const std::vector<std::string>& captions = GameMode::Instance()->localizedText_Goals;
    return kind < captions.size() ? captions[kind] : std::string();
}

const EventInfo_Goals& Goals() { return EventManager::Instance()->eventInfo_Goals; }

float Clamped(float channel) { return std::clamp(channel, 0.f, 1.f); }

// A step of the counters' fade; every channel stays within 0..1, so twenty steps from an opaque colour
// stay opaque.
engine::Color Step(engine::Color color, engine::Color change, float sign) {
    return {Clamped(color.r + sign * change.r), Clamped(color.g + sign * change.g), Clamped(color.b + sign * change.b),
            Clamped(color.a + sign * change.a)};
}

}  // namespace

void GoalsSetter::Awake() {
    if (isMainSetter) return;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    Initialize();
}

void GoalsSetter::Initialize() {
    RefreshButtons();
    EventManager::Instance()->RefreshCache();
    StartCoroutine(Co_WaitPopup());
}

bool GoalsSetter::PopupStarsIn() const {
    const ClearPopupSetter* popup = clearPopupSetter.Get();
    return !popup || popup->updateComplete;
}

engine::Routine GoalsSetter::Co_WaitPopup() {
    while (!PopupStarsIn()) co_await engine::WaitFrame{};
    if (AnimTween* fade = tween.Get()) fade->FadeIn();
    else OnFadeInComplete();
}

void GoalsSetter::OnFadeInComplete() {
    if (needValueUpdate) {
        needValueUpdate = false;
        NewValueUpdate();
    } else {
        updateComplete = true;
    }
}

std::string GoalsSetter::ColorToStr(engine::Color color) {
    const auto byte = [](float channel) { return static_cast<unsigned>(Clamped(channel) * 255.f); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

void GoalsSetter::RefreshButtons() {
    const EventManager& events = *EventManager::Instance();
    goalType.clear();
    for (const Event_Goal& goal : events.eventInfo_Goals.goals) goalType.push_back(goal.type);
    if (events.cachedClearCount.empty()) return;
    oldClearCount = events.cachedClearCount;
    oldGoalsCleared = events.cachedGoalsCleared;
    oldCanPlaySecret = events.cachedCanPlaySecret;
    SetValues();
    if (oldGoalsCleared || events.clearedGoalsList.empty()) return;
    if (isMainSetter) NewValueUpdate();
    else needValueUpdate = true;
}

void GoalsSetter::WriteCounters(const std::vector<int>& counts) {
    const std::vector<Event_Goal>& goals = Goals().goals;
    for (std::size_t i = 0; i < kGoals && i < goals.size() && i < counts.size(); ++i)
        Write(clearCount[i], std::to_string(counts[i]) + "/" + std::to_string(goals[i].goalCount));
}

void GoalsSetter::ShowOpenSecret() {
    Show(unclearedSecret, true);
    Show(unclearedSecretPlay, isMainSetter);
    Show(clearedSecret, false);
}

void GoalsSetter::SetValues() {
    Write(unclearedSecretText, Caption(kSecretCaption));
    Write(clearedSecretText, Caption(kSecretCaption));
    if (oldGoalsCleared) {
        Show(normalContents, false);
        Show(unclearedSecret, false);
        Show(clearedSecret, true);
        Show(secretContents, true);
        return;
    }
    Show(normalContents, !oldCanPlaySecret);
    ShowOpenSecret();
    Show(secretContents, oldCanPlaySecret);
    const std::vector<Event_Goal>& goals = Goals().goals;
    WriteCounters(oldClearCount);
    for (std::size_t i = 0; i < kGoals && i < goals.size() && i < oldClearCount.size(); ++i) {
        const int kind = goals[i].type;
        const bool met = oldClearCount[i] == goals[i].goalCount;
        Write(goalText[i], Caption(static_cast<std::size_t>(kind)));
        Show(subItem0[i], kind == 2);
        Show(subItem1[i], kind == 3);
        Show(unclearedObject[i], i != 3 && !met);
        Show(clearedObject[i], met);
    }
}

std::vector<int> GoalsSetter::CurrentCounts() {
    std::vector<int> counts;
    for (const Event_Goal& goal : Goals().goals) counts.push_back(goal.clearCount);
    return counts;
}

bool GoalsSetter::Animates() const { return !isMainSetter && gameObject()->activeInHierarchy(); }

void GoalsSetter::NewValueUpdate() {
    const std::vector<int> now = CurrentCounts();
    std::vector<std::size_t> rose;
    for (std::size_t i = 0; i < now.size() && i < oldClearCount.size(); ++i) {
        if (now[i] == oldClearCount[i]) continue;
        rose.push_back(i);
        if (!isMainSetter) Debug::Log("[{0}] : {1} -> {2}", i, oldClearCount[i], now[i]);
    }
    if (rose.empty()) {
        updateComplete = true;
        return;
    }
    if (Animates()) {
        StartCoroutine(Co_CountUp(std::move(rose), now));
        return;
    }
    WriteCounters(now);
    RefreshAgain();
}

void GoalsSetter::WriteFaded(const std::vector<std::size_t>& moved, const std::vector<int>& counts, engine::Color color) {
    const std::vector<Event_Goal>& goals = Goals().goals;
    const std::string tag = ColorToStr(color);
    for (std::size_t i : moved)
        if (i < goals.size() && i < counts.size())
            Write(clearCount[i], "<color=#" + tag + ">" + std::to_string(counts[i]) + "</color>/" + std::to_string(goals[i].goalCount));
}

engine::Routine GoalsSetter::Co_CountUp(std::vector<std::size_t> rose, std::vector<int> now) {
    updateComplete = false;
    while (!PopupStarsIn()) co_await engine::WaitFrame{};
    co_await refreshDelay;
    // The secret level's goal is shown by its own sequence, not by a counter.
    const bool secretWon = std::find(rose.begin(), rose.end(), kSecretGoal) != rose.end();
    engine::Color fadingOut{0, 0, 0, 1};
    for (int step = 0; step < kFadeSteps && !secretWon; ++step) {
        fadingOut = Step(fadingOut, alphaChangeValue, -1);
        WriteFaded(rose, oldClearCount, fadingOut);
        co_await fadeDelay;
    }
    engine::Color fadingIn = updateFontColor;
    for (int step = 0; step < kFadeSteps && !secretWon; ++step) {
        fadingIn = Step(fadingIn, alphaChangeValue, 1);
        WriteFaded(rose, now, fadingIn);
        co_await fadeDelay;
    }
    co_await refreshDelay;
    updateComplete = true;
    RefreshAgain();
}

void GoalsSetter::RefreshAgain() {
    const EventInfo_Goals& goals = Goals();
    if (goals.cleared) {
        SecretClear();
        return;
    }
    Show(normalContents, true);
    ShowOpenSecret();
    Show(secretContents, false);
    for (std::size_t i = 0; i < kGoals && i < goals.goals.size(); ++i) {
        const bool met = goals.goals[i].IsCleared();
        Show(unclearedObject[i], i != 3 && !met);
        Show(clearedObject[i], i != 3 && met);
    }
    CheckSecretOpen();
}

void GoalsSetter::CheckSecretOpen() {
    if (Goals().CanPlaySecret()) {
        if (Animates()) {
            StartCoroutine(Co_SecretOpen());
            return;
        }
        Show(secretUnlock, true);
        Show(secretLock, false);
        Show(normalContents, false);
        ShowOpenSecret();
        Show(secretContents, true);
    } else {
        Show(secretUnlock, false);
        Show(secretLock, true);
    }
    updateComplete = true;
}

engine::Routine GoalsSetter::Co_SecretOpen() {
    Debug::Log("");
    updateComplete = false;
    co_await secretOpenDelay;
    Show(secretUnlock, true);
    Show(secretLock, false);
    co_await engine::WaitRealSeconds{1};
    ShowOpenSecret();
    Show(secretContents, true);
    co_await secretOpenDelay;
    Show(normalContents, false);
    updateComplete = true;
}

engine::Routine GoalsSetter::Co_SecretClear() {
    Debug::Log("");
    updateComplete = false;
    Show(secretUnlock, true);
    Show(secretLock, false);
    Show(normalContents, false);
    Show(clearedSecret, true);
    Show(secretContents, true);
    co_await secretOpenDelay;
    Show(unclearedSecret, false);
    updateComplete = true;
}

void GoalsSetter::SecretClear() {
    if (Animates()) {
        StartCoroutine(Co_SecretClear());
        return;
    }
    Show(secretUnlock, true);
    Show(secretLock, false);
    Show(normalContents, false);
    Show(unclearedSecret, false);
    Show(clearedSecret, true);
    Show(secretContents, true);
    updateComplete = true;
}

void GoalsSetter::RefreshLocalizedText() {
    Write(unclearedSecretText, Caption(kSecretCaption));
    Write(clearedSecretText, Caption(kSecretCaption));
    const std::vector<Event_Goal>& goals = Goals().goals;
    for (std::size_t i = 0; i < kGoals && i < goals.size(); ++i) {
        Write(goalText[i], Caption(static_cast<std::size_t>(goals[i].type)));
        Show(subItem0[i], goals[i].type == 2);
        Show(subItem1[i], goals[i].type == 3);
    }
    WriteCounters(CurrentCounts());
}

void GoalsSetter::OnClick_Play_Secret() {
    if (!isMainSetter || !UserData::Instance()->loadComplete) return;
    const int level = EventManager::Instance()->eventInfo_Secret.level;
    if (level <= 0) return;
    GameMode::Instance()->ChangeMode(GameType::Secret);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(level);
}
