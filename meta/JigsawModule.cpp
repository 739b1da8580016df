/*
 * Lays a grid of cover pieces over one picture and keeps the page's progress, lock and selection
 * in step with them. InitializePiece replaces the old pieces and finishes with RefreshClearinfo,
 * which also runs after each win and when the pager settles on the page. The pieces' isClear flags
 * are the source of the progress once pieces exist. Locks depend on the neighbouring pages, so
 * they are set through JigsawManager, which calls back into SetGlobalLock.
 */
#include "meta/JigsawModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventDefine.h"
#include "foundation/Format.h"
#include "game/GameThemes.h"
#include "meta/JigsawManager.h"
#include "meta/JigsawPiece.h"

void JigsawModule::InitializePiece(const std::string& piecePrefab, int index, const std::vector<int>& levels, const std::vector<int>& clears,
                                   int length, int count, int pixelCount) {
    moduleIndex = index;
    levelList = levels;
    clearList = clears;
    pieceLength = length;
    pieceCount = count;
    pixelLevelCount = pixelCount;
    isAllOpen = GetClearCount() >= pieceCount;
    ReleasePiece();
    CreatePiece(piecePrefab);
    piecesInitialized = true;
    RefreshClearinfo();
}

void JigsawModule::ReleasePiece() {
    if (engine::RectTransform* plate = jigsawPlate.Get())
        for (const auto& child : plate->gameObject()->children())
            if (child) engine::GameObject::Destroy(child.get());
    jigsawPiece.clear();
    // Dropping the selection makes RefreshUnclearedIndex choose again among the new pieces.
    selectedPiece = nullptr;
}

void JigsawModule::CreatePiece(const std::string& piecePrefab) {
    engine::RectTransform* area = imageModuleRT.Get();
    engine::RectTransform* plate = jigsawPlate.Get();
    // A length of 0 must stop here, as it divides both the piece size and the grid position below.
    if (!area || !plate || pieceLength <= 0) return;
    const engine::Rect rect = area->rect();
    pieceSize = {rect.width / static_cast<float>(pieceLength), rect.height / static_cast<float>(pieceLength)};
    const std::vector<Theme_JigsawPiece>& colours = GameThemes::Instance()->jigsawPieceColor;
    for (int i = 0; i < pieceCount; ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(piecePrefab, plate->gameObject());
        JigsawPiece* piece = object ? object->GetComponent<JigsawPiece>() : nullptr;
        if (!piece) {
            if (object) engine::GameObject::Destroy(object);
            continue;
        }
        object->transform()->localScale = {1, 1, 1};
        object->name = Format(JigsawPiece::kName, moduleIndex, i);
        // The grid runs row by row from the picture's top-left corner.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(object->transform())) {
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            rt->sizeDelta = pieceSize;
            // Row and column come from the index: with length 4 and an area 600 wide and high,
            // pieces measure 150, and piece 5 is in column 1, row 1, at (150, -150). Y is negative
            // because the rows run down from the top anchor.
            rt->anchoredPosition = {static_cast<float>(i % pieceLength) * pieceSize.x, -static_cast<float>(i / pieceLength) * pieceSize.y};
        }
        const auto at = static_cast<std::size_t>(i);
        // A plate whose lists fall short of its pieces keeps the missing pieces covered and unplayable.
        const int level = at < levelList.size() ? levelList[at] : 0;
        const bool cleared = at < clearList.size() && clearList[at] > 0;
        piece->Initialize(*this, i, level, cleared);
        if (!colours.empty())
            piece->SetTheme(colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))]);
        jigsawPiece.emplace_back(piece);
    }
    // Settled before RefreshClearinfo runs, so a picture that was already complete when built does
    // not stage its reward again.
    isAllOpen = GetClearCount() >= pieceCount;
}

void JigsawModule::RefreshClearinfo() {
    // Before InitializePiece has run, 0 cleared of 0 pieces would pass as a complete picture and
    // stage a reward.
    if (!piecesInitialized) return;
    // The order counts: the locks read isAllOpen, and the selection reads the canPlay that the
    // locks set.
    CheckAllOpen(true);
    JigsawManager::Instance()->RefreshModuleState();
    RefreshJigsawState();
    RefreshUnclearedIndex();
    RefreshClearText();
}

// Reports completion only on the change from unfinished to finished. With 9 pieces, the ninth win
// sets isAllOpen and calls ShowClearPopup, and later calls return early. The flag is set before
// that call because the manager reads it there.
void JigsawModule::CheckAllOpen(bool showClearPopup) {
    if (GetClearCount() < pieceCount) {
        isAllOpen = false;
        return;
    }
    if (isAllOpen) return;
    isAllOpen = true;
    if (showClearPopup) JigsawManager::Instance()->ShowClearPopup(moduleIndex);
}

void JigsawModule::SetGlobalLock(bool active) {
    if (engine::GameObject* lock = globalLock.Get()) lock->SetActive(active);
    canPlay = !active;
    if (engine::GameObject* text = textArea.Get()) text->SetActive(!active);
}

void JigsawModule::RefreshJigsawState() {
    for (const auto& ref : jigsawPiece)
        if (JigsawPiece* piece = ref.Get()) piece->isClear ? piece->HidePiece() : piece->ShowPiece();
}

void JigsawModule::RefreshUnclearedIndex() {
    unclearedIndex = GetUnclearedIndex();
    if (!canPlay || isAllOpen || unclearedIndex < 0) {
        SelectPiece(nullptr);
        return;
    }
    const JigsawPiece* selected = selectedPiece.Get();
    // The player's own choice stands while it is still covered; otherwise the first uncleared
    // piece takes over.
    if (!selected || selected->isClear) SelectPiece(unclearedIndex);
}

// An index outside the list gives null, which clears the selection.
void JigsawModule::SelectPiece(int index) { SelectPiece(Piece(index)); }

void JigsawModule::SelectPiece(JigsawPiece* piece) {
    // Only a piece still to be won can be chosen, and only on a page that can be played.
    if (piece && (piece->isClear || !canPlay)) return;
    if (JigsawPiece* previous = selectedPiece.Get(); previous && previous != piece) previous->UnselectPiece();
    selectedPiece = piece;
    if (piece) piece->SelectPiece();
    JigsawManager& manager = *JigsawManager::Instance();
    // Only the page shown may change what Play starts; another page's selection is picked up by
    // UpdatePlayableState when the pager reaches it.
    if (manager.currentTarget == moduleIndex) manager.UpdateCurrentPiece(piece);
}

int JigsawModule::GetUnclearedIndex() const {
    for (const auto& ref : jigsawPiece)
        if (const JigsawPiece* piece = ref.Get(); piece && !piece->isClear) return piece->index;
    return -1;
}

// Until pieces exist the count comes from the copied clearList. Afterwards it comes from the
// pieces, since a win changes their flags and not that copy.
int JigsawModule::GetClearCount() const {
    if (!jigsawPiece.empty())
        return static_cast<int>(std::count_if(jigsawPiece.begin(), jigsawPiece.end(), [](const engine::Ref<JigsawPiece>& p) { return p && p->isClear; }));
    return static_cast<int>(std::count_if(clearList.begin(), clearList.end(), [](int flag) { return flag > 0; }));
}

void JigsawModule::RefreshClearText() {
    if (engine::Text* text = clearText.Get()) text->text = Format(EventDefine::formatJigsawClearCount, GetClearCount(), pieceCount);
}

JigsawPiece* JigsawModule::Piece(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= jigsawPiece.size()) return nullptr;
    return jigsawPiece[static_cast<std::size_t>(index)].Get();
}
