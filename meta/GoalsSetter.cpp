/*
 * Draws the panel in two passes, first the event manager's cached snapshot and then the live
 * counts. RefreshButtons copies the snapshot into the old... fields and SetValues draws it. If
 * clearedGoalsList then holds anything, the main panel runs NewValueUpdate at once, while another
 * panel only gets needValueUpdate raised. NewValueUpdate leaves updateComplete true on each of its
 * paths, whether nothing moved, the secret was won or CheckSecretOpen settled the lock.
 */
#include "meta/GoalsSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/EventManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

// An index past the list gives an empty text. A negative goal type also ends here, because the
// callers' cast to size_t turns it into a huge index.
std::string Caption(std::size_t kind) {
    const std::vector<std::string>& captions = GameMode::Instance()->localizedText_Goals;
    return kind < captions.size() ? captions[kind] : std::string();
}

const EventInfo_Goals& Goals() { return EventManager::Instance()->eventInfo_Goals; }

}  // namespace

void GoalsSetter::RefreshButtons() {
    const EventManager& events = *EventManager::Instance();
    goalType.clear();
    for (const Event_Goal& goal : events.eventInfo_Goals.goals) goalType.push_back(goal.type);
    // Without a snapshot the panel stays as it stands; only goalType has been renewed.
    if (events.cachedClearCount.empty()) return;
    oldClearCount = events.cachedClearCount;
    oldGoalsCleared = events.cachedGoalsCleared;
    oldCanPlaySecret = events.cachedCanPlaySecret;
    SetValues();
    if (oldGoalsCleared || events.clearedGoalsList.empty()) return;
    if (isMainSetter) NewValueUpdate();
    else needValueUpdate = true;
}

// The loop stops at the shortest of slots, goals and counts, so a short list leaves the remaining
// labels unchanged. A count of 3 towards a goal of 10 reads "3/10".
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
    // With everything won normalContents is hidden, so the counters and marks inside the loop
    // below need no update.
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
        // Goal type 2 shows subItem0, type 3 shows subItem1, and other types show neither.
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

void GoalsSetter::NewValueUpdate() {
    const std::vector<int> now = CurrentCounts();
    // The comparison is with the snapshot, which this pass leaves unchanged; a second call would
    // simply draw the same live state again.
    if (now == oldClearCount) {
        updateComplete = true;
        return;
    }
    WriteCounters(now);
    RefreshAgain();
}

void GoalsSetter::RefreshAgain() {
    const EventInfo_Goals& goals = Goals();
    if (goals.cleared) {
        SecretClear();
        return;
    }
    // This sets the locked layout first. CheckSecretOpen swaps to secretContents when the secret
    // can be played, and its other branch relies on normalContents having been shown here.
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

void GoalsSetter::SecretClear() {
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
    // The live counts are written here, not the snapshot, so counters may move on when the texts
    // are refreshed.
    WriteCounters(CurrentCounts());
}

void GoalsSetter::OnClick_Play_Secret() {
    if (!isMainSetter || !UserData::Instance()->loadComplete) return;
    const int level = EventManager::Instance()->eventInfo_Secret.level;
    // A level of 0 or less ends the click before the game mode is changed.
    if (level <= 0) return;
    GameMode::Instance()->ChangeMode(GameType::Secret);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(level);
}
