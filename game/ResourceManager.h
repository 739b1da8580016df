#pragma once
// The board's colours and pictures: the six bubble colours and the sprite tables of bubbles, duet halves,
// base kinds, overlay kinds and the curtain and mask states, looked up by name once at game-scene start so
// that play never searches an atlas. Lookups are guarded: a kind or colour without an entry (beyond a table,
// or a name the atlas lacks) shows nothing, and each such entry is logged once.
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/CellControl.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

class ResourceManager final : public engine::Component {
public:
    using SpriteTable = std::vector<std::shared_ptr<engine::Sprite>>;

    // The counter's number n (1 to 9) is the picture "Bubble_Counter_{n}" of the bubble atlas.
    static constexpr std::string_view counterSpriteFormat = "Bubble_Counter_{0}";
    static constexpr int kCounterNumbers = 9;

    std::array<engine::Color, 6> bubbleColor{};  // by colour: tints of pop effects, score labels, guide dots
    // The board's pictures and the interface's (booster sprites); the atlases belong to the engine's
    // registry for the whole run.
    const engine::SpriteAtlas* atlasBubble = nullptr;
    const engine::SpriteAtlas* atlasUI = nullptr;
    std::string blackHole;  // template path of the marker a black-hole cell shows
    std::string outLine;    // template path of the ring a booster's preview puts on a cell

    SpriteTable cellTexCurrent_Bubble;     // bubbles by colour
    SpriteTable cellTexCurrent_Duet;       // duet halves by colour
    SpriteTable cellTexCurrent_Special_0;  // base kinds
    SpriteTable cellTexCurrent_Special_1;  // overlay kinds
    SpriteTable cellTexCurrent_Special_2;  // curtain and mask states
    SpriteTable cellTexCurrent_Counter;    // the counter's numbers 1 to 9, at index n - 1

    // Fills the sprite tables from `atlasBubble`.
    void Initialize();
    // A table as long as `names`, entry i the atlas's sprite named names[i] (none when missing or without an
    // atlas).
    static void SetSprites(const engine::SpriteAtlas* atlas, SpriteTable& array, std::span<const std::string_view> names);

    // The picture of a cell's sprite layer; nullptr for an empty layer and for an entry the tables lack.
    std::shared_ptr<engine::Sprite> SpriteOf(const CellSpriteLayer& layer) const;
    // The picture of a counter's number (1 to 9); nullptr beyond it.
    std::shared_ptr<engine::Sprite> CounterSprite(int number) const;
    // The tint of a bubble colour; white for a colour without one.
    engine::Color BubbleColorOf(int color) const;

private:
    // Table entry `index`, logging once per table and index when it is missing.
    std::shared_ptr<engine::Sprite> Entry(const SpriteTable& table, std::string_view tableName, int index) const;

    mutable std::set<std::pair<std::string_view, int>> reportedMissing;
};
