/*
 * Fills the sprite tables from the bubble atlas by lists of names, then answers lookups by index.
 * SpriteOf and CounterSprite both end in Entry, which checks the range and the pointer, so a bad
 * index or an absent sprite gives nullptr and one warning. Initialize has to run first, since
 * until then the tables are empty and each lookup counts as missing.
 */
#include "game/ResourceManager.h"

#include "engine/render/SpriteAtlas.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"

void ResourceManager::Initialize() {
    SetSprites(atlasBubble, cellTexCurrent_Bubble, GlobalDefine::atlasBubble_Default);
    SetSprites(atlasBubble, cellTexCurrent_Duet, GlobalDefine::atlasBubble_Duet);
    SetSprites(atlasBubble, cellTexCurrent_Special_0, GlobalDefine::atlasBubble_Special_0);
    SetSprites(atlasBubble, cellTexCurrent_Special_1, GlobalDefine::atlasBubble_Special_1);
    SetSprites(atlasBubble, cellTexCurrent_Special_2, GlobalDefine::atlasBubble_Special_2);

    std::vector<std::string> counterNames;
    for (int n = 1; n <= kCounterNumbers; ++n) counterNames.push_back(Format(counterSpriteFormat, n));
    // The views point into the strings of counterNames, so they are taken only once that list is
    // complete; growing it afterwards could move the strings.
    const std::vector<std::string_view> counterViews(counterNames.begin(), counterNames.end());
    SetSprites(atlasBubble, cellTexCurrent_Counter, counterViews);
    // Refilled tables may lack other entries, so each gap may be reported afresh.
    reportedMissing.clear();
}

void ResourceManager::SetSprites(const engine::SpriteAtlas* atlas, SpriteTable& array,
                                 std::span<const std::string_view> names) {
    // Assigning first drops the old sprites and fixes the length, so without an atlas the table
    // still has one null entry per name.
    array.assign(names.size(), nullptr);
    if (!atlas) return;
    for (std::size_t i = 0; i < names.size(); ++i) array[i] = atlas->GetSprite(names[i]);
}

std::shared_ptr<engine::Sprite> ResourceManager::SpriteOf(const CellSpriteLayer& layer) const {
    using Table = CellSpriteLayer::Table;
    switch (layer.table) {
        case Table::None: return nullptr;
        case Table::Bubble: return Entry(cellTexCurrent_Bubble, "cellTexCurrent_Bubble", layer.index);
        case Table::Duet: return Entry(cellTexCurrent_Duet, "cellTexCurrent_Duet", layer.index);
        case Table::Base: return Entry(cellTexCurrent_Special_0, "cellTexCurrent_Special_0", layer.index);
        case Table::Overlay: return Entry(cellTexCurrent_Special_1, "cellTexCurrent_Special_1", layer.index);
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::CounterSprite(int number) const {
    // Number 1 is index 0 and 9 is index 8; 0 becomes -1 and 10 becomes 9, both of which Entry
    // turns away.
    return Entry(cellTexCurrent_Counter, "cellTexCurrent_Counter", number - 1);
}

engine::Color ResourceManager::BubbleColorOf(int color) const {
    if (color < 0 || color >= static_cast<int>(bubbleColor.size())) return engine::Color::White();
    return bubbleColor[static_cast<std::size_t>(color)];
}

// The set of reported entries keeps `tableName` as a view, so callers must pass text that outlives
// this object, as the literals above do.
std::shared_ptr<engine::Sprite> ResourceManager::Entry(const SpriteTable& table, std::string_view tableName,
                                                       int index) const {
    if (index >= 0 && index < static_cast<int>(table.size()) && table[static_cast<std::size_t>(index)])
        return table[static_cast<std::size_t>(index)];
    // A kind the tables do not know is drawn without a picture; saying so once keeps the log readable when
    // a whole board of it is shown.
    if (reportedMissing.emplace(tableName, index).second)
        Debug::LogWarning("No sprite : {0}[{1}]", tableName, index);
    return nullptr;
}
