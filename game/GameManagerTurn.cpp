// The turn end: every shot ends in one. The overlay specials act in a fixed order, what lost its link drops,
// the bombs and UFOs the shot popped act, rows are added when the board has reached the bottom of the store,
// the next shot is readied and running out of shots is handled.
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/AchievementThresholds.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/OverlayRules.h"
#include "game/Offers.h"
#include "game/PoolManager.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr int kBombCount = 6;  // bubbles a glue or colour bomb reaches
constexpr int kColorCount = 6;

constexpr AchievementSteps<4> kPopAtOnce{{{5, 45}, {10, 46}, {20, 47}, {30, 48}}};
constexpr AchievementSteps<9> kPopTotal{{{100, 49},
                                         {500, 50},
                                         {1000, 51},
                                         {5000, 52},
                                         {10000, 53},
                                         {50000, 54},
                                         {100000, 55},
                                         {500000, 56},
                                         {1000000, 57}}};

// The scene's manager of that kind when the scene did not hand it over.
template <class T>
T* SceneReference(T*& reference) {
    if (!reference) reference = engine::FindObjectOfType<T>(true);
    return reference;
}

bool InView(const CellControl& cell, const CellManager& board) {
    return cell.cellNumber >= board.topCellIndex && cell.BubbleOn;
}

engine::Vector3 PositionOf(const CellControl& cell) {
    return cell.gameObject() ? cell.gameObject()->transform()->position() : engine::Vector3{};
}

float HeightOf(const CellControl* cell) { return cell && cell->gameObject() ? PositionOf(*cell).y : 0.0f; }

// Webs: the linked web regions are grouped afresh, and when the shot popped nothing each group spreads onto
// one more bubble.
void WebsSpread(GameManager& game, PoolManager& pools, const CellManager& board) {
    game.webCount = 0;
    for (auto& group : pools.webCellControlPool) group.clear();
    for (CellControl* cell : pools.cellControlPool) cell->webGroupChecked = false;
    for (CellControl* cell : pools.cellControlPool) {
        if (!cell->BubbleOn || cell->webGroupChecked || !IsWebBearing(cell->specialBubbleNumber[1])) continue;
        // Beyond the last group the remaining webs rest this turn.
        if (game.webCount >= PoolManager::kWebGroups) break;
        cell->WebGroupCheck(game.webCount);
        ++game.webCount;
    }
    if (game.popCount != 0 || game.webCount == 0) return;
    std::fill_n(game.webTranslated.begin(), game.webCount, false);
    for (int g = 0; g < game.webCount; ++g) {
        const std::vector<CellControl*>& group = pools.webCellControlPool[static_cast<std::size_t>(g)];
        // From the last web added to the first; a group spreads onto one cell at most.
        for (int i = static_cast<int>(group.size()) - 1; i >= 0 && !game.webTranslated[static_cast<std::size_t>(g)]; --i) {
            CellControl* cell = group[static_cast<std::size_t>(i)];
            if (cell->cellNumber >= board.topCellIndex) cell->WebTranslate(g);
        }
    }
}

// Counters in view count down; the last one turns its bubble into iron.
void CountersCountDown(PoolManager& pools, const CellManager& board) {
    // The counter showing 1 is the first counter kind.
    constexpr int kLast = static_cast<int>(OverlaySpecialType::counter);
    for (CellControl* cell : pools.counterCellControlPool) {
        if (!InView(*cell, board)) continue;
        int& overlay = cell->specialBubbleNumber[1];
        if (overlay > kLast && IsCounterOverlay(overlay)) {
            --overlay;
        } else if (overlay == kLast) {
            cell->specialBubbleNumber[0] = static_cast<int>(BaseSpecialType::iron);
            overlay = static_cast<int>(OverlaySpecialType::none);
        } else {
            continue;
        }
        cell->CellSet();
    }
}

// The overlay specials in their order, after the webs and counters: lonely clouds fall, curtains turn,
// finished masks go, morphs and the neighbours of popped morph bombs change colour.
void CoversAndMorphs(PoolManager& pools, const CellManager& board) {
    for (CellControl* cell : pools.cloudCellControlPool) cell->CloudAloneCheck();
    for (CellControl* cell : pools.curtainCellControlPool)
        if (InView(*cell, board) && cell->specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::curtain))
            cell->ChangeCurtain();
    for (CellControl* cell : pools.maskCellControlPool)
        if (InView(*cell, board) && cell->specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::mask) &&
            cell->specialCount == 9)
            cell->RemoveMask();
    for (CellControl* cell : pools.morphCellControlPool)
        if (InView(*cell, board) && cell->specialBubbleNumber[1] == static_cast<int>(OverlaySpecialType::morph))
            cell->ChangeColor(true, cell->colorNumber[1] >= 0, 0, 0);
    for (CellControl* cell : pools.morphBombCellControlPool) cell->ChangeAroundColorsRandom();
    pools.morphBombCellControlPool.clear();
}

// The glue bombs, then the colour bombs, then the UFOs the shot popped act, each kind choosing its targets
// before the next; their flights run on their own. Whether there was a UFO.
bool BombsAndUfos(PoolManager& pools) {
    for (CellControl* bomb : pools.glueBombCellControlPool)
        for (CellControl* target : bomb->SelectRandomNormalBubbles(kBombCount, -1)) target->GlueBomb_Pop(PositionOf(*bomb));
    for (CellControl* bomb : pools.colorBombCellControlPool)
        for (CellControl* target : bomb->SelectRandomNormalBubbles(kBombCount, bomb->colorNumber[0]))
            target->ColorBomb_Pop(bomb->colorNumber[0], bomb->colorNumber[1], PositionOf(*bomb));
    for (CellControl* ufo : pools.ufoCellControlPool) {
        for (CellControl* target : ufo->SelectRandomBlanks(1)) {
            const int color1 = engine::Random::Range(0, kColorCount);
            const int color2 = ufo->colorNumber[1] < 0 ? -1 : CellControl::RandomOtherColor(color1);
            target->UFO_POP(color1, color2, PositionOf(*ufo));
        }
    }
    const bool ufos = !pools.ufoCellControlPool.empty();
    pools.glueBombCellControlPool.clear();
    pools.colorBombCellControlPool.clear();
    pools.ufoCellControlPool.clear();
    return ufos;
}

}  // namespace

void GameManager::NextTurn(bool delay) {
    if (nextTurning) return;
    CellManager* board = SceneReference(cellManager);
    // Clouds popped as the shot landed count with the group it popped.
    const int popped = board ? board->cellPopCount + board->landingCloudPopCount : 0;
    if (board) board->landingCloudPopCount = 0;
    ieNextTurn = StartCoroutine(NextTurnCoroutine(delay));

    ReportAchievement(AchievementFor(popped, kPopAtOnce));
    const int total = UserData::AddCount("TOTAL_POP", popped);
    ReportAchievement(AchievementFor(total, kPopTotal));
}

engine::Routine GameManager::NextTurnCoroutine(bool delay) {
    nextTurning = true;
    CellManager* board = SceneReference(cellManager);
    PoolManager* pools = poolManager ? poolManager : (board ? board->poolManager : nullptr);
    if (!board || !pools) {
        Debug::LogWarning("Unexpected : no board");
        nextTurning = false;
        co_return;
    }
    BubbleShooter* shooter = SceneReference(bubbleShooter);

    WebsSpread(*this, *pools, *board);
    popCount = 0;
    // A bomb or a laser shot gives the counters a turn off.
    const int booster = shooter ? shooter->specialBubbleNumber : -1;
    if (booster != static_cast<int>(ItemType::bomb) && booster != static_cast<int>(ItemType::laser))
        CountersCountDown(*pools, *board);
    CoversAndMorphs(*pools, *board);

    if (delay) co_await nextTurnStartDelay;
    co_await nextTurnDelay;

    board->UnconnectedCellCheck();
    board->CellBoxPositionSet(false);
    // A cleared board is done: its last bombs and UFOs do nothing, and the level is not counted again.
    if (clear) {
        pools->glueBombCellControlPool.clear();
        pools->colorBombCellControlPool.clear();
        pools->ufoCellControlPool.clear();
    } else if (BombsAndUfos(*pools)) {
        board->UnconnectedCellCheck();
        board->CellBoxPositionSet(false);
    }

    co_await nextTurnDelay;
    const std::vector<CellControl*>& cells = pools->cellControlPool;
    if (CellMaker* maker = SceneReference(cellMaker); maker && !cells.empty() && board->bottomBubbleTransform &&
                                                      std::fabs(HeightOf(board->bottomBubbleTransform) - HeightOf(cells.back())) < 0.01f)
        maker->AddCells();
    while (board->cellMove) co_await engine::WaitFrame{};

    if (shooter) {
        shooter->specialBubbleNumber = -1;
        shooter->ShootReady();
        shooter->ShootAbleTrue();
        shooter->ShootingFalse();
        // Out of shots. A clearing last shot has won the level: there is nothing to offer or fail.
        if (shooter->leftBubbleCount < 1 && !clear) {
            if (plusBubble)
                OutOfShotsFail();
            else
                PlusBubbleWindowOpen();
        }
    }
    nextTurning = false;
}

void GameManager::PlusBubbleWindowOpen() {
    if (clear) return;
    if (moveMoreCount < Offers::continueOffers) {
        MainButtonManager::Instance()->OpenPopup_OutOfShots(moveMoreCount);
        return;
    }
    OutOfShotsFail();
}

void GameManager::OutOfShotsFail() {
    inGame = false;
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Small(popups->small_Fail);
    Shell()->OpenWindow(GlobalDefine::window_fail);
}
