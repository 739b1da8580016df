#include "ui/LevelButtonManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* live = image.Get()) live->gameObject()->SetActive(shown);
}

}  // namespace

int LevelButtonManager::GroupColorOf(int level) {
    // The floor of the remainder keeps levels at or below 0 (the empty places of the first row) in range.
    const int inCycle = ((level - 1) % 60 + 60) % 60;
    return inCycle / 10;
}

void LevelButtonManager::FindReference() {
    if (gameManager) return;
    gameManager = GameManager::Instance();
    resourceManager = gameManager->resourceManager;
    uiManager = gameManager->uiManager;
    PoolManager* pools = gameManager->poolManager ? gameManager->poolManager : engine::FindObjectOfType<PoolManager>(true);
    if (pools) pools->levelButtonPool.push_back(this);
    registeredPool = pools;
}

void LevelButtonManager::OnDestroy() {
    // The pool keeps plain pointers and the game refreshes every registered button: a button that goes
    // (a row destroyed by a list reset) must leave it, or the next refresh would reach a dead button.
    // The pools may go first when the whole scene unloads; then there is nothing to leave.
    if (PoolManager* pools = registeredPool.Get()) std::erase(pools->levelButtonPool, this);
    registeredPool = nullptr;
    gameManager = nullptr;
}

std::shared_ptr<engine::Sprite> LevelButtonManager::InterfaceSprite(std::string_view name) const {
    if (resourceManager && resourceManager->atlasUI)
        if (auto sprite = resourceManager->atlasUI->GetSprite(name)) return sprite;
    return engine::AtlasRegistry::Current().FindSprite(name);
}

void LevelButtonManager::ButtonUpdate() {
    const int L = level;
    const int c = UserData::LoadCount("CLEAR_LEVEL");
    const int n = gameManager ? gameManager->levelCount : 0;

    if (engine::Text* label = levelLabel.Get()) label->text = std::to_string(L);

    // Entry k - 1 shows k stars; a stored count beyond the entries (a damaged save) shows none.
    for (const auto& star : starObject) Show(star, false);
    starCount = UserData::LoadData("CLEAR_STAR_COUNT_" + std::to_string(L), 0);
    if (starCount > 0 && starCount <= static_cast<int>(starObject.size()))
        Show(starObject[static_cast<std::size_t>(starCount - 1)], true);

    groupColor = GroupColorOf(L);

    // Only the levels up to the next one to play are open.
    const bool locked = L > n || L > SaturatingAdd(c, 1);
    if (engine::Image* face = levelButtonImage.Get())
        face->sprite = InterfaceSprite(locked ? GlobalDefine::atlasUI_LevelButtonGray
                                              : GlobalDefine::atlasUI_LevelButton[static_cast<std::size_t>(groupColor)]);
    if (engine::Text* label = levelLabel.Get()) label->color = locked ? labelColorLocked : labelColorOpen;

    // The next level to play glows; once every level is cleared the last one keeps the glow.
    const bool next = c < n ? L == SaturatingAdd(c, 1) : L == c;
    Show(currentLevelEffect, next);

    if (L >= 1 && L <= n) ShowSummary(c);
    else HideSummary();
}

void LevelButtonManager::ShowSummary(int clearLevel) {
    const auto& summaries = gameManager->levelSummaries;
    const auto found = std::find_if(summaries.begin(), summaries.end(), [this](const LevelSummary& s) { return s.level == level; });
    if (found == summaries.end()) {
        difficulty = 0;
        levelRewardCoin = 0;
        levelRewardItem = std::string(GlobalDefine::itemDefaultFormat);
        isPixelLevel = false;
    } else {
        difficulty = found->difficulty;
        levelRewardCoin = found->rewardCoin;
        levelRewardItem = found->rewardItem;
        isPixelLevel = found->isPixelLevel;
    }

    // A difficulty the frames do not cover (a summary written by a newer editor) shows no frame.
    const auto& frames = GlobalDefine::atlasUI_LevelOutLine;
    const bool framed = difficulty >= 1 && difficulty <= static_cast<int>(frames.size());
    if (engine::Image* frame = levelOutlineImage.Get(); frame && framed)
        frame->sprite = InterfaceSprite(frames[static_cast<std::size_t>(difficulty - 1)]);
    ShowImage(levelOutlineImage, framed);

    Show(PxLvImage, isPixelLevel);

    // The gift stands for the first-clear reward and goes once the level has been won.
    const bool rewarded = levelRewardCoin != 0 || levelRewardItem != GlobalDefine::itemDefaultFormat;
    Show(gift, rewarded && clearLevel < level);
}

void LevelButtonManager::HideSummary() {
    ShowImage(levelOutlineImage, false);
    Show(gift, false);
    // A recycled button may come from a pixel-art level; a place without a level carries no mark.
    Show(PxLvImage, false);
}
