/*
 * Queues completion rewards in the player's stored data and keeps the one to show in the manager's
 * fields. SetRewardItem writes a reward at the end of the queue, and shows it if nothing was
 * waiting. When the popup opens, ShowOn fills the panel and the button from the fields and then
 * takes the reward out of the store. Closing the popup loads the next one, and Awake does the same
 * for rewards left from an earlier run.
 */
#include "meta/RewardManager.h"

#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "ui/ButtonRewardSetter.h"
#include "ui/PanelRewardSetter.h"
#include "ui/RewardDisplay.h"

namespace {

// Staged rewards are the entries from "RewardStaged_First" up to, not including, "RewardStaged_Next": a
// reward is staged by writing its entry and then moving the end, and handed over by moving the start, one
// stored write each, so a kill at any point keeps every reward exactly once.
constexpr const char* kFirst = "RewardStaged_First";
constexpr const char* kNext = "RewardStaged_Next";
constexpr const char* kDescription = "RewardStaged_{0}_Description";
constexpr const char* kClear = "RewardStaged_{0}_Clear";
constexpr const char* kVideo = "RewardStaged_{0}_Video";

struct StagedReward {
    std::string description;
    std::vector<RewardRow> clear;
    // No value means there is no video bonus, which differs from a bonus with no rows.
    std::optional<std::vector<RewardRow>> video;
};

// Flattens the rows for the integer list store: {1, 50} and {2, 3} become 1, 50, 2, 3.
std::vector<int> Pairs(const std::vector<RewardRow>& rows) {
    std::vector<int> pairs;
    for (const RewardRow& row : rows) {
        pairs.push_back(row.kind);
        pairs.push_back(row.count);
    }
    return pairs;
}

std::vector<RewardRow> Rows(const std::vector<int>& pairs) {
    std::vector<RewardRow> rows;
    // An odd number left over at the end is dropped, since it has no count to go with it.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) rows.push_back({pairs[i], pairs[i + 1]});
    return rows;
}

int First() { return UserData::LoadData(kFirst, 0); }
// Never falls below First(), so a missing end mark reads as an empty queue.
int Next() { return std::max(First(), UserData::LoadData(kNext, 0)); }

void Store(int index, const StagedReward& reward) {
    UserData::SaveData(Format(kDescription, index), reward.description);
    UserData::SaveList(Format(kClear, index), Pairs(reward.clear));
    // The key's presence alone tells Load that there is a video bonus. Entry numbers are used
    // again, so an old key must be removed here or it would attach its bonus to this reward.
    if (reward.video) UserData::SaveList(Format(kVideo, index), Pairs(*reward.video));
    else UserData::DeleteData(Format(kVideo, index));
}

StagedReward Load(int index) {
    StagedReward reward;
    reward.description = UserData::LoadData(Format(kDescription, index), "");
    reward.clear = Rows(UserData::LoadListInt(Format(kClear, index)));
    if (UserData::HasKey(Format(kVideo, index))) reward.video = Rows(UserData::LoadListInt(Format(kVideo, index)));
    return reward;
}

void Delete(int index) {
    UserData::DeleteData(Format(kDescription, index));
    UserData::DeleteData(Format(kClear, index));
    UserData::DeleteData(Format(kVideo, index));
}

}  // namespace

void RewardManager::Awake() { ShowNextStaged(); }

// The reset clears the description field before the parameter is copied, so _description must not
// refer to that field.
void RewardManager::Show(const std::string& _description, std::vector<RewardRow> clear, std::optional<std::vector<RewardRow>> video) {
    ResetRewardItem();
    description = _description;
    // The rows move into members first because the tables are set from them, and the parameters
    // end with this call.
    clearRows = std::move(clear);
    clearBonus = clearRows;
    const RewardSum clearSum = RewardSum::Of(clearBonus);
    clearCoin = clearSum.coin;
    clearBubble = clearSum.bubble;
    if (video) {
        rewardRows = std::move(*video);
        rewardBonus = RewardTable(rewardRows);
        const RewardSum videoSum = RewardSum::Of(*rewardBonus);
        rewardCoin = videoSum.coin;
        rewardBubble = videoSum.bubble;
    }
}

void RewardManager::SetRewardItem(const std::string& _description, RewardTable _clearBonus, std::optional<RewardTable> _rewardBonus) {
    // The rows are copied before Show resets the fields, so the manager's own tables may be passed
    // in.
    StagedReward reward{_description, {_clearBonus.begin(), _clearBonus.end()}, std::nullopt};
    if (_rewardBonus) reward.video = std::vector<RewardRow>(_rewardBonus->begin(), _rewardBonus->end());
    const int next = Next();
    Store(next, reward);
    UserData::SaveData(kNext, next + 1);
    // Equal numbers mean the queue was empty before this reward. Otherwise the fields stay on the
    // reward already waiting.
    if (next == First()) Show(reward.description, reward.clear, reward.video);
}

void RewardManager::ResetRewardItem() {
    clearCoin = rewardCoin = 0;
    clearBubble = {};
    rewardBubble = {};
    clearBonus = {};
    rewardBonus.reset();
    clearRows.clear();
    rewardRows.clear();
    description.clear();
}

void RewardManager::GetRewardItem() {
    // The button and the panel are tested separately, so the call does nothing when no popup has
    // registered them.
    if (ButtonRewardSetter* button = currentButtonReward.Get()) button->GetRewardItem();
    if (PanelRewardSetter* panel = currentPanelReward.Get()) panel->SetRewardGroup(true);
}

void RewardManager::SerCurrentButtonRewardSetter(ButtonRewardSetter* setter) { currentButtonReward = setter; }
void RewardManager::SetCurrentPanelRewardSetter(PanelRewardSetter* setter) { currentPanelReward = setter; }
void RewardManager::SetCurrentPanelTrophySetter(engine::Component* setter) { currentPanelTrophy = setter; }

void RewardManager::ShowOn(ButtonRewardSetter& button, PanelRewardSetter& panel) {
    SerCurrentButtonRewardSetter(&button);
    SetCurrentPanelRewardSetter(&panel);
    panel.SetDescription(description);
    panel.SetRewardItem(clearBonus, rewardBonus);
    // Noted before the button gets the tables, so the handover depends on what was waiting when
    // the popup opened. The handover itself comes after the button's call, which keeps the reward
    // stored until then.
    const bool staged = HasStagedReward();
    button.SetRewardItem(clearBonus, rewardBonus);
    if (staged) HandOver();
}

void RewardManager::OnRewardPopupClosed() {
    // Drops both references so that a video reward arriving later does not reach the closed popup.
    currentPanelReward = nullptr;
    currentButtonReward = nullptr;
    ShowNextStaged();
}

bool RewardManager::HasStagedReward() const { return Next() > First(); }

void RewardManager::HandOver() {
    const int first = First();
    if (Next() <= first) return;
    // The start moves before the entry is deleted. A stop in between leaves an unused entry
    // behind, not a waiting reward with its contents gone.
    UserData::SaveData(kFirst, first + 1);
    Delete(first);
    // With nothing left the numbering starts again.
    if (Next() == first + 1) {
        // The end mark must go first. After a single reward First is 1, and without an end mark
        // Next() is also 1, so the queue reads empty. Deleting First first would leave 0 and 1,
        // making the deleted entry 0 look staged.
        UserData::DeleteData(kNext);
        UserData::DeleteData(kFirst);
    }
}

void RewardManager::ShowNextStaged() {
    // With nothing waiting, the fields keep the last reward shown.
    if (!HasStagedReward()) return;
    StagedReward next = Load(First());
    Show(next.description, std::move(next.clear), std::move(next.video));
}
